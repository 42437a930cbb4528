// The ranked mode's content rules: one ladder from the bottom step of the lowest tier to the king tier's
// open-ended level, with doors that follow the widths; nine places; a rival row for every step; the
// season rows; and a place for every row of the box weights.
#include <map>
#include <set>

#include "checks.h"
#include "foundation/tables/util_convert.h"

namespace {

using tablepack::Content;
using tablepack::CsvRecord;
using tablepack::Report;
using tablepack::Table;

// Cell gives an empty string for a column the table lacks, so a misspelt column name reaches ToInt
// as empty text instead of stopping here.
int Int(const Table& table, const CsvRecord& row, std::string_view column) {
    return Util::ToInt(table.Cell(row, column));
}

constexpr int kPlaces = 9;
// Both ends belong to the band. These four IDs stand for point bands inside the king tier, so they
// occur as season rows; online_ladder refuses them on every ladder row but the last.
constexpr int kKingBandFirst = 1025;
constexpr int kKingBandLast = 1028;

}  // namespace

// Walks the ladder once in file order, carrying the door the next row must state. It gives up
// quietly when a table is absent or the ladder is empty, because front() and back() below need at
// least one row.
TABLEPACK_CHECK(online_ladder) {
    const Table* ladder = content.FindTable("Qualify/QualifyingSmallLevel");
    const Table* tiers = content.FindTable("Qualify/QualifyingBigLevel");
    if (!ladder || !tiers || ladder->rows.empty()) return;
    std::set<std::string> tierNames;
    for (const auto& row : tiers->rows) tierNames.insert(tiers->Cell(row, "enumName"));
    const auto& first = ladder->rows.front();
    if (ladder->Cell(first, "enumName_bigLv") != "Qingtong" || ladder->Cell(first, "enumName_smallLv") != "Level3")
        report.Error(ladder->file, first.line, 0, "阶梯的第一行须是 Qingtong Level3");
    // Also serves as a marker: the loop compares addresses with it to exempt the open-ended last
    // row from the width and ID rules.
    const auto& last = ladder->rows.back();
    if (ladder->Cell(last, "enumName_bigLv") != "Wangzhe" || ladder->Cell(last, "enumName_smallLv") != "Infinite")
        report.Error(ladder->file, last.line, 0, "阶梯的最后一行须是 Wangzhe Infinite");
    // The bottom step opens at 0. With widths 30 and 40 the first three doors must be 0, 30 and
    // 70.
    int door = 0;
    for (const auto& row : ladder->rows) {
        if (!tierNames.contains(ladder->Cell(row, "enumName_bigLv")))
            report.Error(ladder->file, row.line, 0, "段位表里没有这个段位");
        if (Int(*ladder, row, "lvDoor") != door)
            report.Error(ladder->file, row.line, 0, "门槛须等于上一级的门槛加上一级的宽度：" + std::to_string(door));
        // Continues from the door the row states, not from the one expected, so when all doors
        // from some row on are shifted by the same amount only that first row is reported.
        door = Int(*ladder, row, "lvDoor") + Int(*ladder, row, "upgradeIntegral");
        if (&row != &last && Int(*ladder, row, "upgradeIntegral") <= 0)
            report.Error(ladder->file, row.line, 0, "本级宽度须大于 0");
        const int id = Int(*ladder, row, "ID");
        if (&row != &last && id >= kKingBandFirst && id <= kKingBandLast)
            report.Error(ladder->file, row.line, 0, "1025 到 1028 留给王者的点数档");
    }
}

// Proves the set of places first, then bounds each place's points by the ladder's narrowest level.
TABLEPACK_CHECK(online_places) {
    const Table* places = content.FindTable("Qualify/QualifyingRankingData");
    const Table* ladder = content.FindTable("Qualify/QualifyingSmallLevel");
    if (!places) return;
    std::set<int> seen;
    for (const auto& row : places->rows) seen.insert(Int(*places, row, "rankNum"));
    // The set drops duplicates, so nine rows, nine distinct values, a least of 1 and a greatest of
    // 9 leave only 1 to 9 once each. The size tests come first and keep begin() and rbegin() from
    // being read on an empty set.
    if (places->rows.size() != kPlaces || seen.size() != kPlaces || *seen.begin() != 1 || *seen.rbegin() != kPlaces)
        report.Error(places->file, 0, 0, "名次须是 1 到 9 各一行（9 为逃局）");
    // Stays at this huge value when there is no ladder or no positive width, and then the limit on
    // gains does not bite. Widths of 0 are skipped because the last level is open-ended.
    int narrowest = 1 << 30;
    if (ladder)
        for (const auto& row : ladder->rows)
            if (Int(*ladder, row, "upgradeIntegral") > 0)
                narrowest = std::min(narrowest, Int(*ladder, row, "upgradeIntegral"));
    for (const auto& row : places->rows) {
        const int change = Int(*places, row, "changePoint");
        for (const char* column : {"qingtongProtect", "baiyinProtect"}) {
            const int protect = Int(*places, row, column);
            // A place that loses 20 points may be protected by 0 to 20; 21 would turn the loss
            // into a gain. A place that loses nothing must have 0.
            if (protect < 0 || (change >= 0 && protect != 0) || (change < 0 && protect > -change))
                report.Error(places->file, row.line, 0, std::string(column) + " 须在 0 与该名次的失分之间");
        }
        // The best place with the largest bonus must not pass more than one level.
        if (change + 5 >= narrowest) report.Error(places->file, row.line, 0, "积分变化加大胜奖励须小于最窄的一级");
    }
}

// Compares levels by their position on the ladder, not by the size of their IDs, then looks for
// gaps in the rival and season tables.
TABLEPACK_CHECK(online_rivals_and_seasons) {
    const Table* ladder = content.FindTable("Qualify/QualifyingSmallLevel");
    const Table* rivals = content.FindTable("Qualify/QualifyingRivalCharacter");
    const Table* seasons = content.FindTable("Qualify/QualifyingRewardData");
    if (!ladder || !rivals || !seasons) return;
    std::map<int, int> position;
    // The size is taken before the insertion, so the first row gets 0, the next 1. A repeated ID
    // keeps its first position and uses up no number.
    for (const auto& row : ladder->rows) position.emplace(Int(*ladder, row, "ID"), static_cast<int>(position.size()));
    std::set<int> rivalRows;
    for (const auto& row : rivals->rows) rivalRows.insert(Int(*rivals, row, "ID"));
    for (const auto& row : ladder->rows)
        if (!rivalRows.contains(Int(*ladder, row, "ID")))
            report.Error(rivals->file, 0, 0, "小级 " + ladder->Cell(row, "ID") + " 没有对手行");
    std::set<int> seasonRows;
    for (const auto& row : seasons->rows) {
        const int id = Int(*seasons, row, "ID");
        seasonRows.insert(id);
        const auto drop = position.find(Int(*seasons, row, "dropID_normal"));
        const auto own = position.find(id);
        const bool king = id >= kKingBandFirst && id <= kKingBandLast;
        // A row at position 5 may send the player to position 5 or lower, but not to 6. King bands
        // have no step of their own to compare with, so for them the target only has to exist.
        if (drop == position.end() || (!king && own != position.end() && drop->second > own->second))
            report.Error(seasons->file, row.line, 0, "新赛季所在小级须存在且不高于本行的小级");
    }
    // Ladder IDs from 1025 up need no season row under their own ID; the loop below asks for the
    // four king bands instead.
    for (const auto& [id, at] : position)
        if (id < kKingBandFirst && !seasonRows.contains(id))
            report.Error(seasons->file, 0, 0, "小级 " + std::to_string(id) + " 没有赛季行");
    for (int band = kKingBandFirst; band <= kKingBandLast; ++band)
        if (!seasonRows.contains(band)) report.Error(seasons->file, 0, 0, "缺少王者点数档 " + std::to_string(band));
}

TABLEPACK_CHECK(online_box_weights) {
    const Table* box = content.FindTable("Qualify/QualifyingSettlementReward");
    if (!box) return;
    const std::set<std::string> places{"SettlementRank_1", "SettlementRank_2", "SettlementRank_3"};
    for (const auto& row : box->rows) {
        if (!places.contains(box->Cell(row, "rankEnumName")))
            report.Error(box->file, row.line, 0, "名次须是 SettlementRank_1 到 SettlementRank_3");
        double total = 0;
        // Adds listWeight_0 to listWeight_7. Single weights may be 0; the row fails only when the
        // sum is not positive, which would leave nothing to draw.
        for (int j = 0; j < 8; ++j) total += Util::ToDouble(box->Cell(row, "listWeight_" + std::to_string(j)));
        if (total <= 0) report.Error(box->file, row.line, 0, "这一行没有任何奖励的权重");
    }
}
