// The content rules of talents, achievements, heirlooms and the sign-in calendar: what the rules read from
// these tables as indices, odds and texts.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "checks.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "foundation/tables/string_to_struct.h"

namespace {

using tablepack::Content;
using tablepack::Report;
using tablepack::Table;

// Missing columns, short rows and text that does not parse all come out as 0. The rules below must
// therefore treat 0 as a value that may mean "unreadable"; the cost and weight rules do so by
// demanding more than 0.
double Number(const Table& table, const tablepack::CsvRecord& row, std::string_view column) {
    return engine::ParseDouble(table.Cell(row, column)).value_or(0);
}
int Whole(const Table& table, const tablepack::CsvRecord& row, std::string_view column) {
    return static_cast<int>(engine::ParseLong(table.Cell(row, column)).value_or(0));
}

// Null means the key is absent. Otherwise the pointer leads into the map that Content fills once
// and keeps, so it stays good while the content lives.
const std::string* Text(Content& content, const std::string& key) {
    const auto& texts = content.Texts();
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

// Tests only that the key exists; a key whose text is empty is reported when the text file is
// read.
void NeedText(Content& content, Report& report, const std::string& file, int line, const std::string& key) {
    if (!Text(content, key)) report.Error(file, line, 0, "缺少文本 " + key);
}

}  // namespace

// Checks each talent row by itself and remembers the first row of each tree, which the tutorial
// rule at the end needs.
TABLEPACK_CHECK(progression_talents) {
    const Table* table = content.FindTable("Talent/TalentData");
    if (!table) return;
    std::set<int> marks;
    std::map<int, const tablepack::CsvRecord*> firstOfTree;
    for (const auto& row : table->rows) {
        const int id = Whole(*table, row, "ID");
        // Rows up to ID 1000 are exempt from all that follows: they take no markID and cannot
        // become the first talent of a tree.
        if (id <= 1000) continue;
        if (!marks.insert(Whole(*table, row, "markID")).second) report.Error(table->file, row.line, 0, "markID 重复");
        const int maxLv = Whole(*table, row, "maxLv");
        if (maxLv < 1 || maxLv > 10) report.Error(table->file, row.line, 0, "maxLv 须在 1 到 10 之间");
        // Starting from 0 makes one comparison cover both rules: the first cost must be above 0
        // and each later one above its forerunner. Costs of 100, 150, 150 are reported at the
        // third level.
        double previous = 0;
        for (int k = 0; k < maxLv; ++k) {
            const double cost = Number(*table, row, "listCost_" + std::to_string(k));
            if (cost <= previous) report.Error(table->file, row.line, 0, "天赋价钱须大于 0 且逐级上涨");
            previous = cost;
        }
        // try_emplace keeps the earliest row in file order. The pointer refers into the table's
        // own rows, which do not change during the check.
        firstOfTree.try_emplace(Whole(*table, row, "treeID"), &row);
        if (const auto* logic = Text(content, table->Cell(row, "logic"))) {
            const bool oneStar = std::count(logic->begin(), logic->end(), '*') == 1;
            // The full-width question mark takes several bytes in UTF-8, so it cannot be counted
            // as a char like the star. The first and last find agreeing on one position shows that
            // it occurs exactly once.
            const bool oneMark = logic->find("？") != std::string::npos && logic->find("？") == logic->rfind("？");
            const bool noBraces = logic->find('{') == std::string::npos && logic->find('}') == std::string::npos;
            if (!oneStar || !oneMark || !noBraces)
                report.Error(table->file, row.line, 0, "说明须有一个“*”和一个“？”，且不含花括号");
        }
    }
    const auto tree = firstOfTree.find(1);
    // The end test must stay first, since the second half follows the iterator. A first cost of
    // 180 passes and 181 does not.
    if (tree == firstOfTree.end() || Number(*table, *tree->second, "listCost_0") > 180)
        report.Error(table->file, 0, 0, "须有第 1 棵天赋树，且其第一门天赋头一级不超过 180 点（新手引导）");
}

// Collects all IDs in one pass, applies the stricter rules to 1001 to 1050, and judges gaps and
// the supply of daily missions only after the loop, when the whole table has been seen.
TABLEPACK_CHECK(progression_achievements) {
    const Table* table = content.FindTable("Achievement/AchievementData");
    if (!table) return;
    std::set<int> ids;
    int easy = 0, third = 0;
    for (const auto& row : table->rows) {
        const int id = Whole(*table, row, "ID");
        ids.insert(id);
        if (Whole(*table, row, "markID") != id) report.Error(table->file, row.line, 0, "ID 与 markID 须相同");
        if (id >= 1001 && id <= 1050) {
            if (table->Cell(row, "tag_singleRound") != "yes")
                report.Error(table->file, row.line, 0, "1001 到 1050 须是单局成就");
            NeedText(content, report, table->file, row.line, "tx_code_achievementName" + std::to_string(id));
            NeedText(content, report, table->file, row.line, "tx_code_achievementLogic" + std::to_string(id));
            const int grade = Whole(*table, row, "grade");
            // Missions a new save can always be given: not tied to locked goods, industries or ranks.
            const bool alwaysOpen = id != 1015 && id != 1036 && (id < 1041 || id > 1043) && (id < 1026 || id > 1031);
            // Eleven of the fifty IDs are left out (1015, 1026 to 1031, 1036, 1041 to 1043), so 39
            // can count. Despite its name, third counts the missions of grade 2.
            if (alwaysOpen && grade == 1) ++easy;
            if (alwaysOpen && grade == 2) ++third;
        }
    }
    for (int id = 1001; id <= 1050; ++id)
        if (!ids.contains(id)) report.Error(table->file, 0, 0, "缺少成就 " + std::to_string(id));
    for (int id = 2001; id <= 2050; ++id)
        if (!ids.contains(id)) report.Error(table->file, 0, 0, "缺少成就档位 " + std::to_string(id));
    if (easy < 2 || third < 1) report.Error(table->file, 0, 0, "新存档须有至少两个一档、一个二档的每日任务可抽");
    // These amounts are kept as texts, so nothing in the tables' column types guards them; each
    // must exist and parse as a whole number.
    for (const char* key :
         {"tx_code_DailyMission_AwardFirst", "tx_code_DailyMission_AwardSecond", "tx_code_DailyMission_AwardThree"}) {
        const auto* amount = Text(content, key);
        if (!amount || !engine::ParseLong(*amount)) report.Error(table->file, 0, 0, std::string(key) + " 须是整数");
    }
}

// For each heirloom in use, rebuilds its parameters from the packed skillParams cell and demands a
// value for each index and star, then counts how many heirlooms each quality can offer.
TABLEPACK_CHECK(progression_heirlooms) {
    const Table* table = content.FindTable("Heirloom/HeirloomData");
    if (!table) return;
    std::map<std::string, int> pools;
    for (const auto& row : table->rows) {
        // An heirloom not in use is skipped entirely, so it cannot fill a quality's pool either.
        if (table->Cell(row, "tag_factUse") != "yes") continue;
        const int id = Whole(*table, row, "ID");
        if (Whole(*table, row, "skillID_self") != id) report.Error(table->file, row.line, 0, "skillID_self 须等于 ID");
        if (Number(*table, row, "weight") <= 0) report.Error(table->file, row.line, 0, "权重须大于 0");
        // These two IDs must give their parameters as Float and all others as Double; a number of
        // the right size but the other type is reported.
        const bool floats = id == 4009 || id == 4010;
        const auto want = floats ? StructType::Float : StructType::Double;
        // Keyed by parameter index and star. A piece's skillID is taken as the index and its
        // levelID as the star, whatever the field names suggest.
        std::map<std::pair<int, int>, StringToStruct> params;
        for (const auto& piece : engine::Split(table->Cell(row, "skillParams"), ";")) {
            StringToStruct entry;
            try {
                entry.Init(piece);
            } catch (const std::exception&) {
                // A piece that fails to parse is left out of the map, so its slot is usually
                // reported a second time below as missing.
                report.Error(table->file, row.line, 0, "参数无法解析：" + piece);
                continue;
            }
            // When two pieces name the same index and star, emplace keeps the first.
            params.emplace(std::pair{entry.skillID, entry.levelID}, entry);
        }
        const int count = Whole(*table, row, "skillParamsCount");
        // Stars run from 0 to starLimit inclusive: a count of 2 with a limit of 3 needs 2 × 4 = 8
        // entries.
        for (int index = 0; index < count; ++index)
            for (int star = 0; star <= Whole(*table, row, "starLimit"); ++star) {
                const auto found = params.find({index, star});
                // The order matters. The lookup guards the uses of found, and a nonzero
                // value_or(0) proves that the text parsed before the last line dereferences the
                // result. So 3 and -2 pass, while 0, 2.5 and plain words fail.
                const bool ok =
                    found != params.end() && found->second.structType == want &&
                    engine::ParseDouble(found->second.value).value_or(0) != 0 &&
                    std::floor(*engine::ParseDouble(found->second.value)) == *engine::ParseDouble(found->second.value);
                if (!ok)
                    report.Error(table->file, row.line, 0,
                                 "缺少第 " + std::to_string(index) + " 个参数在 " + std::to_string(star) +
                                     " 星的值，或类型不对、不是非零整数");
            }
        // Heirloom 4002 is handed out by the sign-in calendar, which progression_signin checks, so
        // neither it nor the rows marked as ranked rewards help to fill a pool.
        if (id != 4002 && table->Cell(row, "tag_quailfyReward") != "yes") ++pools[table->Cell(row, "qualityName")];
    }
    // Indexing creates a count of 0 for a quality no row had, so an absent quality and an empty
    // one are reported alike.
    for (const char* quality : {"N", "R", "SR", "SSR"})
        if (pools[quality] == 0) report.Error(table->file, 0, 0, std::string("品质 ") + quality + " 的抽取池是空的");
}

// Compares the odds told to the player with the real weights: each box's rate text must contain,
// for each of its rows, the quality's name followed by its percentage.
TABLEPACK_CHECK(progression_boxes) {
    const Table* table = content.FindTable("Heirloom/HeirloomBoxTriggerData");
    if (!table) return;
    const std::map<std::string, std::string> names{{"N", "寻常"}, {"R", "稀有"}, {"SR", "珍品"}, {"SSR", "传世"}};
    for (const auto& [first, key] :
         {std::pair{1000, "tx_code_heirloomSilverBoxRate"}, std::pair{2000, "tx_code_heirloomGoldBoxRate"}}) {
        // Rows belong to a box by the thousands of their ID: 2014 / 1000 * 1000 gives 2000 in
        // whole-number division. The total needs a pass of its own, because a row's share cannot
        // be known before all weights are summed.
        double total = 0;
        for (const auto& row : table->rows)
            if (Whole(*table, row, "ID") / 1000 * 1000 == first) total += Number(*table, row, "weight");
        const auto* text = Text(content, key);
        if (!text) {
            report.Error(table->file, 0, 0, std::string("缺少文本 ") + key);
            continue;
        }
        for (const auto& row : table->rows) {
            if (Whole(*table, row, "ID") / 1000 * 1000 != first) continue;
            const auto name = names.find(table->Cell(row, "qualityName"));
            // An R row with weight 50 out of 200 must appear as 稀有 followed by 25 as FormatDouble
            // writes it and a percent sign. An unknown quality name becomes "?", so it shows up as
            // a mismatch.
            const std::string shown = (name == names.end() ? std::string("?") : name->second) +
                                      engine::FormatDouble(Number(*table, row, "weight") / total * 100) + "%";
            if (text->find(shown) == std::string::npos)
                report.Error(table->file, row.line, 0, std::string(key) + " 须写明“" + shown + "”，与此行相符");
        }
    }
}

// Rows with IDs 1000 to 1999 are the daily rewards and are counted in file order; other rows do
// not move the day forward.
TABLEPACK_CHECK(progression_signin) {
    const Table* table = content.FindTable("SignInReward/SignInReward_7_Data");
    if (!table) return;
    // Day to partner ID. The latest day is 28, and the count demanded after the loop makes sure
    // that the daily rows reach it.
    const std::map<int, int> partners{{2, 3005}, {3, 3006}, {5, 3007}, {14, 2004}, {21, 2005}, {28, 2006}};
    int day = 0;
    bool grants4002 = false;
    for (const auto& row : table->rows) {
        const int id = Whole(*table, row, "ID");
        const std::string type = table->Cell(row, "reward_typeName");
        const int value = Whole(*table, row, "value");
        // Stands before the range test so that an extra reward may grant the heirloom as well as a
        // daily one.
        if (type == "Heirloom" && value == 4002) grants4002 = true;
        if (id >= 1000 && id < 2000) {
            ++day;
            // The counter ties order, day and ID together: the third daily row must say day 3 and
            // have ID 1003. A skipped or swapped day is therefore reported from the first row out
            // of step.
            if (Whole(*table, row, "markTimeNum") != day || id != 1000 + day)
                report.Error(table->file, row.line, 0, "每日奖励须从第 1 日起按日排在最前");
            if (type.starts_with("RollHeirloom"))
                report.Error(table->file, row.line, 0, "抽取类奖励只能放在额外奖励里");
            if (type == "Heirloom" && day < 7) report.Error(table->file, row.line, 0, "第 7 日以前不送传家宝");
            const auto partner = partners.find(day);
            if (partner != partners.end() && (type != "Fere" || value != partner->second))
                report.Error(table->file, row.line, 0,
                             "第 " + std::to_string(day) + " 日须是伴侣 " + std::to_string(partner->second));
            // The key of the claiming words ends in the partner's ID, so a new partner on any day
            // needs a text of its own.
            if (type == "Fere")
                NeedText(content, report, table->file, row.line,
                         "tx_code_signIn7RewardWord_GetFere_" + std::to_string(value));
        }
    }
    if (day != 28) report.Error(table->file, 0, 0, "须有 28 个每日奖励");
    if (!grants4002) report.Error(table->file, 0, 0, "传家宝 4002 不在箱子里，须由签到送出");
}
