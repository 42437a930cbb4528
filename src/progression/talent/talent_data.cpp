/*
 * Reads talent rows from the table, then joins them with the player's save. Init copies the
 * current rows into TalentCtrl and sets retired ones aside, refunds a save of another talent
 * version, and then takes the saved levels over into the registry. The price and value helpers
 * serve both the refund and later purchases. The two text functions at the end split one logic
 * text into its condition and its description.
 */
#include "progression/talent/talent_data.h"

#include <algorithm>
#include <string_view>

#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/talent/talent_ctrl.h"

namespace progression {
namespace {

/// The talent version the levels are bought under; a save of another version is refunded.
constexpr std::string_view kTalentVersion = "1.0.0";

std::string Column(std::string_view prefix, int index) { return std::string(prefix) + std::to_string(index); }

}  // namespace

// Copies the table columns but not curLevel, the leaf links or the bound skill; Init fills those
// in afterwards on the registry's copy.
TalentData TalentData::Clone() const {
    TalentData copy;
    copy.ID = ID;
    copy.markID = markID;
    copy.name = name;
    copy.treeID = treeID;
    copy.leafID = leafID;
    copy.logic = logic;
    copy.iconPath = iconPath;
    copy.maxLv = maxLv;
    copy.propertyType = propertyType;
    copy.listProperty = listProperty;
    copy.listCost = listCost;
    return copy;
}

// The index is the level being left: CostFrom(0) is the price of level 1. Outside the list the
// price is 0.
double TalentData::CostFrom(int level) const {
    if (level < 0 || static_cast<std::size_t>(level) >= listCost.size()) return 0;
    return listCost[static_cast<std::size_t>(level)];
}

// Values are stored one place lower than their level, so level 1 reads entry 0. Level 0 has no
// entry and gives 0.
double TalentData::ValueAtLevel(int level) const {
    if (level < 1 || static_cast<std::size_t>(level) > listProperty.size()) return 0;
    return listProperty[static_cast<std::size_t>(level - 1)];
}

// Adds the prices of the steps below the level. With prices 1, 2 and 4, level 3 gives 1 + 2 + 4 =
// 7.
double TalentData::SpentUpTo(int level) const {
    double spent = 0;
    for (int k = 0; k < level; ++k) spent += CostFrom(k);
    return spent;
}

TalentData TalentDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    TalentData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.markID = Util::ToInt(parse.GetFieldValue("markID"));
    row.name = Util::ToText(parse.GetFieldValue("name"));
    row.treeID = Util::ToInt(parse.GetFieldValue("treeID"));
    row.leafID = Util::ToInt(parse.GetFieldValue("leafID"));
    row.logic = Util::ToText(parse.GetFieldValue("logic"));
    row.iconPath = Util::ToText(parse.GetFieldValue("iconPath"));
    // The price and value lists have ten entries: a higher top level would read past them.
    row.maxLv = std::clamp(Util::ToInt(parse.GetFieldValue("maxLv")), 0, TalentData::kLevelColumns);
    row.propertyType = Util::ToText(parse.GetFieldValue("propertyType"));
    for (int i = 0; i < TalentData::kLevelColumns; ++i) {
        const auto index = static_cast<std::size_t>(i);
        row.listProperty[index] = Util::ToDouble(parse.GetFieldValue(Column("listProperty_", i)));
        row.listCost[index] = Util::ToDouble(parse.GetFieldValue(Column("listCost_", i)));
    }
    return row;
}

void TalentDataDBModel::Init() {
    auto& registry = TalentCtrl::Instance();
    registry.Clear();
    listDeleteLeaves.clear();
    listTalentData.clear();
    for (const auto& row : m_lst) {
        if (row.IsRetired()) {
            listDeleteLeaves.push_back(&row);
            continue;
        }
        registry.Add(row.Clone());
        // The registry gets a copy, while this list points at the table's own row, so m_lst must
        // not be rearranged while the lists are in use.
        listTalentData.push_back(&row);
    }
    auto& save = PlayerPrfsTools::PlayData();
    // The refund comes before the levels are matched. It removes the refunded leaves, so the
    // talents then start at level 0; the other way round they would keep levels already paid back.
    ReturnPoint(save);
    MatchSaveData(save);
    registry.RelateLeaf();
    registry.GetSkill();
    registry.tag_init = true;
}

TalentSaveLeaf* TalentDataDBModel::MatchLeaf(std::vector<TalentSaveLeaf>& leaves, std::int32_t markID) {
    for (auto& leaf : leaves)
        if (leaf.leafID == markID) return &leaf;
    return nullptr;
}

// A missing leaf is added at level 0, so the result can be used at once. Adding may move the
// vector's storage, so a reference from an earlier call must not be kept across this one.
TalentSaveLeaf& TalentDataDBModel::FindLeaf(TalentSave& talentSave, std::int32_t markID) {
    if (auto* found = MatchLeaf(talentSave.allLeaves, markID)) return *found;
    return talentSave.allLeaves.emplace_back(TalentSaveLeaf{markID, 0});
}

void TalentDataDBModel::ReturnPoint(LocalSelfJsonData& save) {
    if (save.talentVersion == kTalentVersion) return;
    auto refund = [&save](const TalentData& row) {
        auto& leaves = save.talentSave.allLeaves;
        const TalentSaveLeaf& leaf = FindLeaf(save.talentSave, row.markID);
        // A damaged level must not pay back more than the row's top level cost.
        const int level = std::clamp(leaf.curLevel, 0, row.maxLv);
        save.talentPoint += row.SpentUpTo(level);
        std::erase_if(leaves, [&row](const TalentSaveLeaf& other) { return other.leafID == row.markID; });
    };
    // Retired rows go first. If a current row shares a mark id with one, the leaf is already gone
    // by its turn, so it refunds 0 and the points are not paid twice.
    for (const auto* row : listDeleteLeaves) refund(*row);
    for (const auto* row : listTalentData) refund(*row);
    // The new version is set before saving, so the stored record carries it along with the points
    // and the next load skips the refund.
    save.talentVersion = std::string(kTalentVersion);
    engine::Log().info("天赋版本更替，已退还天赋点");
    PlayerPrfsTools::SaveUserData(save);
}

void TalentDataDBModel::MatchSaveData(LocalSelfJsonData& save) {
    for (auto* talent : TalentCtrl::Instance().listTalentItem) {
        auto& leaf = FindLeaf(save.talentSave, talent->markID);
        const int level = std::clamp(leaf.curLevel, 0, talent->maxLv);
        if (level != leaf.curLevel) {
            engine::Log().warn("天赋 {} 的存档等级 {} 超出范围，按 {} 计", talent->markID, leaf.curLevel, level);
            // The save's leaf is corrected along with the talent so that both agree; this function
            // itself does not write the save out.
            leaf.curLevel = level;
        }
        talent->curLevel = level;
    }
}

// Drops the asterisks but keeps the text around them, then puts the value in place of every
// full-width question mark. An ordinary "?" stays as it is.
std::string TalentDescription(const std::string& logicText, double value) {
    const std::string plain = engine::ReplaceAll(logicText, "*", "");
    return engine::Format(engine::ReplaceAll(plain, "？", engine::FormatDouble(value)), {});
}

// The condition is the part before the first asterisk: "Level 5*Attack" gives "Level 5". Text
// without an asterisk comes back whole.
std::string TalentUnlockCondition(const std::string& logicText) {
    const auto star = logicText.find('*');
    return star == std::string::npos ? logicText : logicText.substr(0, star);
}

}  // namespace progression
