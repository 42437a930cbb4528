// The army campaign of a life: a war map of enemy areas, one per enemy row, attacked one at a time.
// An attack pays the area's cost, picks up to three army types and rolls up to four generals; the
// battle's result comes after the area's campaign period, and its asset is paid won or lost.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "events/army/army_fight.h"
#include "events/army/army_panels.h"
#include "events/army/army_records.h"

namespace events {

class ArmyCtrl;

enum class ArmyAreaState : std::int32_t { None = 0, Waiting = 1, Fighting = 2, Defeated = 3 };

/// One area of the map: the enemy with its rolled values, its weakness ranking, the general slots and
/// its fights.
class ArmyArea : public engine::Button {
public:
    ArmyArea(engine::Node* parent, ArmyCtrl& ctrl, int slot);

    ArmyCtrl& m_ctrl;
    int slot;
    EnemyData enemyData;
    ArmyAreaState state = ArmyAreaState::Waiting;
    /// Every army type, in weakness-rank order; each `index` is its rank from 1.
    std::vector<ArmyTypeData> listOvercomeType;
    std::vector<ArmyFightAsk_GeneralItem_Data> listGeneralItemData;
    std::vector<int> listGeneralItemDataID;
    std::vector<std::shared_ptr<ArmyFightRecordData>> listFightRecord;
    std::vector<int> listChooseTypeID;
    bool tag_hasPaid = false;
    float luckyValue = 0;

    engine::Image icon{this, "icon"};
    engine::Label txName{this, "txName"};
    engine::Image imgFlag{this, "imgFlag"};
    engine::Panel objAttackWord{this, "objAttackWord", false};
    /// The attack line from home to this area, shown from the battle until its result.
    engine::Panel objAttackLine{this, "objAttackLine", false};

    void Init(const EnemyData& enemy);
    void NextYear();
    void Reset();
    void UpdateUI();
    void SetLuckyValue();
    void Click();
    /// The type of an id in this area's ranking, or null.
    ArmyTypeData* OvercomeType(int typeID);

private:
    void RollRanking();
    void CampaignStep();
    void AddMsgSummary(int years);
};

/// The home marker: opens the record panel.
class ArmyArea_Local : public engine::Button {
public:
    ArmyArea_Local(engine::Node* parent, ArmyCtrl& ctrl);
    ArmyCtrl& m_ctrl;
    engine::Label txName{this, "txName"};
    void Click();
};

class ArmyCtrl : public engine::Panel {
public:
    explicit ArmyCtrl(engine::Node* parent);

    static inline engine::Ref<ArmyCtrl> instance;

    ArmyConfigurationData armyConfigurationData;
    ArmyFightAsk armyFightAsk{this, *this};
    ArmyRecordShow armyRecordShow{this};
    /// Ask before each general roll; nothing clears it.
    bool tag_rollGeneralAsk = true;
    ArmyArea_Local armyArea_Local{this, *this};
    std::vector<std::unique_ptr<ArmyArea>> listAreas;
    std::string spFlag_0 = "army/flag_waiting", spFlag_1 = "army/flag_fighting", spFlag_2 = "army/flag_defeated";

    /// Builds the map for the life (begin-game step 2).
    void Init();
    /// Every area's yearly step.
    void NextYear();
    bool CheckBattling() const;
    /// A quality's colour as RRGGBBAA; opaque white outside White to Orange.
    static std::string GetQualityColor(ArmyGeneralQuality quality) { return QualityColor(quality); }
    /// The fights whose result has come, in record order (the rows of the record panel).
    std::vector<const ArmyFightRecordData*> FinishedFights() const { return armyRecordShow.Records(); }

    /// The map is the business bar's army tab, which shows and hides it; these are for callers outside it.
    void Show();
    void Close();
};

}  // namespace events
