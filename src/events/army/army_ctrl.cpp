/*
 * Carries the war map through a life. ArmyCtrl::Init builds one ArmyArea from a rolled copy of
 * each enemy row, and a click on an area opens the fight panel for it unless some area is already
 * fighting. The panel writes the choices, the fight record and the Fighting state back into the
 * area. NextYear then moves each area on by its state: a waiting one drifts its weakness ranking,
 * a fighting one counts its period down and finally settles its newest record, pays the asset and
 * turns Defeated or Waiting.
 */
#include "events/army/army_ctrl.h"

#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/summary_records.h"
#include "engine/runtime.h"
#include "events/common/events_context.h"
#include "events/common/neighbours.h"
#include "events/scenarios/drama_ctrl.h"

namespace events {

namespace {

constexpr int kConfigurationRow = 1001;

engine::Random& Rng() { return engine::Runtime::Current().Rng(); }

}  // namespace

// --- An area ------------------------------------------------------------------------------------------------

ArmyArea::ArmyArea(engine::Node* parent, ArmyCtrl& ctrl, int slotIndex)
    : engine::Button(parent, ""), m_ctrl(ctrl), slot(slotIndex) {
    Set("slot", static_cast<double>(slotIndex));
    onClick.Set([this] { Click(); });
}

void ArmyArea::Init(const EnemyData& enemy) {
    enemyData = enemy;
    RollRanking();
    listGeneralItemData = FreshGeneralSlots();
    listGeneralItemDataID.clear();
    UpdateUI();
}

// Shuffles the types by drawing random entries out of a copy of the table until it is empty, so
// each type gets exactly one place. That place then overwrites index: the third type drawn has
// rank 3.
void ArmyArea::RollRanking() {
    std::vector<ArmyTypeData> work = ArmyTypeDataDBModel::Instance().GetList();
    listOvercomeType.clear();
    while (!work.empty()) {
        const auto k = static_cast<std::size_t>(Rng().Range(0, static_cast<int>(work.size())));
        listOvercomeType.push_back(work[k]);
        work.erase(work.begin() + static_cast<std::ptrdiff_t>(k));
    }
    for (std::size_t i = 0; i < listOvercomeType.size(); ++i) listOvercomeType[i].index = static_cast<int>(i) + 1;
}

// The pointer leads into listOvercomeType, so it must not be kept over a year: DriftRanking moves
// the entries, and the same address may then hold another type.
ArmyTypeData* ArmyArea::OvercomeType(int typeID) {
    for (auto& type : listOvercomeType)
        if (type.ID == typeID) return &type;
    return nullptr;
}

// Waiting is tested first, so an area whose lost fight ends this year, and which turns Waiting
// inside CampaignStep, does not also drift its ranking in that year.
void ArmyArea::NextYear() {
    if (state == ArmyAreaState::Waiting) DriftRanking(listOvercomeType, m_ctrl.armyConfigurationData.hotSwing, Rng());
    if (state == ArmyAreaState::Fighting) CampaignStep();
}

void ArmyArea::AddMsgSummary(int years) {
    if (auto* hints = Hints())
        hints->RecordBBC(core::IncomeHintEvent(TxF("tx_ui_armyFightTime", {std::to_string(years)}), 0), BBCState::Army,
                         Tx("tx_ui_armyEarnTip"));
}

// With a period of 2, the first two calls report 2 and then 1, and the third settles the fight. A
// battle therefore lasts fightPeriod + 1 yearly steps.
void ArmyArea::CampaignStep() {
    if (enemyData.fightPeriod != 0) {
        AddMsgSummary(enemyData.fightPeriod);
        enemyData.fightPeriod -= 1;
        return;
    }
    if (listFightRecord.empty()) return;
    std::shared_ptr<ArmyFightRecordData> record = listFightRecord.back();
    if (record->tag_win) {
        state = ArmyAreaState::Defeated;
        if (auto* drama = DramaCtrl::instance.get()) drama->dramaSeason_S1.ActSkill(DramaSeason_S1_Task::task1003);
    } else {
        state = ArmyAreaState::Waiting;
        enemyData.RollValue(Rng());
        Reset();
    }
    // The bonus goes into the record before it is shown, listed and paid, so all three use one
    // amount: 1000 with a multiplier of 0.2 becomes 1200.
    if (const auto* drama = DramaCtrl::instance.get()) record->fightAsset *= 1 + drama->dramaSeason_S2.mul_lastYear;
    m_ctrl.armyRecordShow.CreateItem(record);
    if (auto* hints = Hints()) hints->listArmyResultList.push_back(record);
    auto& hero = Hero();
    hero.money = hero.money + record->fightAsset;
    UpdateUI();
    neighbours::Achievement1050();
    objAttackLine.SetActive(false);
}

// Takes the area back to its unpaid start but keeps the ranking and the fight records. The slot
// vector is replaced, so pointers into the old one end here; ArmyFightAsk::ShowTab takes new ones.
void ArmyArea::Reset() {
    tag_hasPaid = false;
    listChooseTypeID.clear();
    listGeneralItemData = FreshGeneralSlots();
    listGeneralItemDataID.clear();
}

void ArmyArea::SetLuckyValue() {
    luckyValue = InvestLuck(ArmyInvestLuckyValueDataDBModel::Instance().GetList(), enemyData.cost);
}

void ArmyArea::UpdateUI() {
    icon.SetSprite(Img(state == ArmyAreaState::Defeated ? enemyData.iconName_land_1 : enemyData.iconName_land_0));
    txName.SetText(Tx(enemyData.name));
    objAttackWord.SetActive(state == ArmyAreaState::Fighting);
    SetInteractable(state == ArmyAreaState::Waiting);
    switch (state) {
        case ArmyAreaState::Fighting: imgFlag.SetSprite(m_ctrl.spFlag_1); break;
        case ArmyAreaState::Defeated: imgFlag.SetSprite(m_ctrl.spFlag_2); break;
        default: imgFlag.SetSprite(m_ctrl.spFlag_0); break;
    }
    Set("state", static_cast<double>(static_cast<int>(state)));
}

void ArmyArea::Click() {
    if (m_ctrl.CheckBattling()) {
        Inform(Tx("tx_code_armyAttackOnlyOne"), SoundType::ClickFail);
        ShowHintText();
        return;
    }
    Play(SoundType::Click);
    m_ctrl.armyFightAsk.ShowTab(*this);
}

// --- The home marker -------------------------------------------------------------------------------------

ArmyArea_Local::ArmyArea_Local(engine::Node* parent, ArmyCtrl& ctrl)
    : engine::Button(parent, "armyArea_Local"), m_ctrl(ctrl) {
    onClick.Set([this] { Click(); });
}

void ArmyArea_Local::Click() {
    Play(SoundType::Click);
    m_ctrl.armyRecordShow.ShowTab();
}

// --- The map ----------------------------------------------------------------------------------------------

ArmyCtrl::ArmyCtrl(engine::Node* parent) : engine::Panel(parent, "armyCtrl", false) {
    instance = this;
    Title(*this, "tx_ui_armyTitle");
}

void ArmyCtrl::Init() {
    if (const auto* row = ArmyConfigurationDataDBModel::Instance().Get(kConfigurationRow)) armyConfigurationData = *row;
    listAreas.clear();
    int slot = 0;
    for (const auto& row : EnemyDataDBModel::Instance().GetList()) {
        // A copy, so that rolling the values leaves the table row as it is for the next life.
        EnemyData enemy = row;
        enemy.RollValue(Rng());
        // Areas are held by unique_ptr because the fight panel and the records keep plain pointers
        // to them, which must stay good while the list grows.
        auto area = std::make_unique<ArmyArea>(this, *this, slot++);
        area->Init(enemy);
        area->objAttackLine.SetActive(false);
        listAreas.push_back(std::move(area));
    }
    armyArea_Local.txName.SetText(Tx("tx_ui_armyLocalName"));
    armyFightAsk.CreateGeneralItemUI();
    armyFightAsk.armyOvercomeMsg.CreateItem();
    armyFightAsk.armyTypeChooseTab.CreateItems();
    armyRecordShow.Init();
}

void ArmyCtrl::NextYear() {
    for (auto& area : listAreas) area->NextYear();
}

bool ArmyCtrl::CheckBattling() const {
    for (const auto& area : listAreas)
        if (area->state == ArmyAreaState::Fighting) return true;
    return false;
}

void ArmyCtrl::Show() {
    Play(SoundType::Click);
    SetActive(true);
}

void ArmyCtrl::Close() {
    Play(SoundType::Close);
    SetActive(false);
}

}  // namespace events
