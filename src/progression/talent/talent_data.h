// The talent table and its records. A talent is one node of a short chain (a tree); each level bought
// with talent points strengthens one effect that every later life starts with. Rows with an ID of 1000
// or less are talents that were taken out of the game: they are kept only so that a version change can
// give back what was spent on them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/tables/abstract_db_model.h"

namespace progression {

class TalentItem;

class TalentData : public AbstractEntity {
public:
    /// Every row has ten value and ten price columns.
    static constexpr int kLevelColumns = 10;
    /// Rows at or below this ID are retired talents.
    static constexpr std::int32_t kLastRetiredID = 1000;

    using Skill = std::function<void(TalentData&)>;

    std::int32_t markID = 0;
    std::string name;
    std::int32_t treeID = 0;
    std::int32_t leafID = 0;
    std::string logic;
    std::string iconPath;
    std::int32_t maxLv = 0;
    std::string propertyType;
    /// Entry k - 1 is the effect value at level k.
    std::vector<double> listProperty = std::vector<double>(kLevelColumns, 0.0);
    /// Entry k is the price of level k + 1, bought from level k.
    std::vector<double> listCost = std::vector<double>(kLevelColumns, 0.0);

    // --- Run-time fields of the registry's copies ---------------------------------------------------------
    std::int32_t curLevel = 0;
    TalentData* formerLeaf = nullptr;
    TalentData* nextLeaf = nullptr;
    engine::Ref<TalentItem> talentItem;
    Skill skill;

    /// A copy of the table fields only: the registry's copies carry levels and links, the rows never do.
    TalentData Clone() const;

    bool IsRetired() const { return ID <= kLastRetiredID; }
    bool IsMaxLevel() const { return curLevel >= maxLv; }
    /// The previous talent of the chain has not been bought yet.
    bool IsLocked() const { return formerLeaf != nullptr && formerLeaf->curLevel == 0; }
    /// A level can be offered: not at the top and not locked.
    bool CanUpgrade() const { return !IsMaxLevel() && !IsLocked(); }
    /// The price of the next level, bought from the current one.
    double NextCost() const { return CostFrom(curLevel); }
    /// Entry `level` of the price list, 0 outside it.
    double CostFrom(int level) const;
    /// The effect value at a level from 1; 0 for level 0 or beyond the table.
    double ValueAtLevel(int level) const;
    /// What the points spent on levels 1 to `level` add up to.
    double SpentUpTo(int level) const;
};

class TalentDataDBModel : public AbstractDBModel<TalentDataDBModel, TalentData> {
public:
    std::string FileName() const override { return "Talent/TalentData.data"; }
    TalentData MakeEntity(ReadExcel::GameDataTableParser& parse) override;

    /// Once the loader has read the table: builds the registry, gives points back after a version change,
    /// restores the saved levels (kept within 0 to the row's top level), links the trees and binds the
    /// effects. Running it again rebuilds the registry from scratch.
    void Init();

    /// The leaf of a talent in a saved tree, made at level 0 when the tree lacks it.
    static TalentSaveLeaf& FindLeaf(TalentSave& talentSave, std::int32_t markID);
    /// The first leaf of that mark id, or null.
    static TalentSaveLeaf* MatchLeaf(std::vector<TalentSaveLeaf>& leaves, std::int32_t markID);
    /// After a version change: every point spent on current and retired talents goes back, and every
    /// level is gone. Nothing happens while the saved version is the current one.
    void ReturnPoint(LocalSelfJsonData& save);

    /// The retired rows and the current rows, each in table order.
    std::vector<const TalentData*> listDeleteLeaves;
    std::vector<const TalentData*> listTalentData;

private:
    void MatchSaveData(LocalSelfJsonData& save);
};

/// The text of a talent's description at a value: every "*" removed and every "？" replaced by the value.
std::string TalentDescription(const std::string& logicText, double value);
/// What a locked talent shows: its description up to the first "*".
std::string TalentUnlockCondition(const std::string& logicText);

}  // namespace progression
