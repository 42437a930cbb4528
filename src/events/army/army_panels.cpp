/*
 * Lets the player prepare and start an attack on one area. ArmyFightAsk::ShowTab binds the panel
 * and its four general slots to the area; paying the cost sets the area's luck and opens the part
 * where types are chosen and generals rolled, and Battle computes the fight and leaves its record
 * on the area. The choices live on the ArmyArea and the panels hold plain pointers to it, so
 * closing the panel keeps them while escaping resets them. The type tab edits a copy of the chosen
 * ids and writes it back on OK.
 */
#include "events/army/army_panels.h"

#include <algorithm>

#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/global.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "events/army/army_ctrl.h"
#include "events/common/event_types.h"
#include "events/common/events_context.h"
#include "foundation/sound/sound_ctrl.h"

namespace events {

namespace {

// Must equal the slot count that FreshGeneralSlots builds, because slot index i of the panel is
// used as index i of the area's list.
constexpr int kSlots = 4;
// UpdateUI also uses each shown rank as an index into arrOvercomeShowNum, so raising this needs as
// many entries there.
constexpr int kShownRanks = 4;
constexpr const char* kTypeSeparator = "  ";

engine::Random& Rng() { return engine::Runtime::Current().Rng(); }

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// --- A general slot ------------------------------------------------------------------------------------------

ArmyFightAsk_GeneralItem_UI::ArmyFightAsk_GeneralItem_UI(engine::Node* parent, ArmyFightAsk& panel, int slotIndex)
    : engine::Panel(parent, "slot" + std::to_string(slotIndex)), m_panel(panel), index(slotIndex) {
    Caption(btnUnlock, "tx_ui_armyRoll");
    // Unlocking and rerolling share one path; RollGeneral tells them apart by whether the slot
    // already has a general.
    btnUnlock.onClick.Set([this] { BeforeRollGeneral(); });
    btnReroll.onClick.Set([this] { BeforeRollGeneral(); });
}

// Switches the optional parts off first and lets the state turn on what it needs, so nothing stays
// visible from the slot's earlier state or from another area.
void ArmyFightAsk_GeneralItem_UI::UpdateUI() {
    if (!generalItem_Data) return;
    SetActive(true);
    btnUnlock.SetInteractable(false);
    imgPlus.SetActive(false);
    objMsg.SetActive(false);
    const double base = m_panel.m_ctrl.armyConfigurationData.rollGeneralBaseMoney;
    switch (generalItem_Data->state) {
        case ArmyAddGeneralItemState::Added:
            if (generalItem_Data->generalData) {
                const GeneralData& general = *generalItem_Data->generalData;
                icon.SetSprite(Img(general.iconName));
                txName.SetText(Tx(general.name));
                // The price shown is that of the next roll, as round was already raised by the
                // last one: after one roll at a base of 100 it reads 200.
                txQuality.SetText(TxF("tx_ui_armyRerollCost", {Money(generalItem_Data->GetRollCost(base))}));
                objMsg.SetActive(true);
            }
            break;
        case ArmyAddGeneralItemState::WaitAdd:
            imgPlus.SetActive(true);
            btnUnlock.SetInteractable(true);
            icon.SetSprite("");
            break;
        case ArmyAddGeneralItemState::Hide: SetActive(false); break;
        case ArmyAddGeneralItemState::None: break;
    }
    // Colours follow the general and not the state, so a slot without one returns to a transparent
    // background and a white name.
    if (generalItem_Data->generalData) {
        const auto quality = generalItem_Data->generalData->quality;
        bg.SetColor("#" + QualityColor(quality));
        bg.Set("alpha", 1.0);
        txName.SetColor("#" + QualityColor(quality));
    } else {
        bg.SetColor("#" + QualityColor(ArmyGeneralQuality::White));
        bg.Set("alpha", 0.0);
        txName.SetColor("#FFFFFFFF");
    }
}

// Asks for confirmation while tag_rollGeneralAsk is set, otherwise rolls at once. Nothing is
// charged here: RollGeneral works out the price again and checks the money itself.
void ArmyFightAsk_GeneralItem_UI::BeforeRollGeneral() {
    if (!m_panel.m_ctrl.tag_rollGeneralAsk) {
        RollGeneral();
        return;
    }
    Play(SoundType::Click);
    // Remembered because the yes button belongs to the panel, and ActRollGeneral has to know which
    // slot asked.
    m_panel.curArmyFightAsk_GeneralItem_UI = this;
    const double price =
        generalItem_Data ? generalItem_Data->GetRollCost(m_panel.m_ctrl.armyConfigurationData.rollGeneralBaseMoney) : 0;
    m_panel.txRollGenearlAskTitle.SetText(TxF("tx_ui_rollGeneralCost", {Money(price)}));
    m_panel.objRollGenearlAsk.SetActive(true);
}

// The draw runs from 0 to 99 and the area's luck is added to it, so a luck of 20 makes the
// possible values 20 to 119 and puts the grades below that range out of reach.
ArmyGeneralQuality ArmyFightAsk_GeneralItem_UI::RollGeneralQuality() {
    const int r = Rng().Range(0, 100);
    const float luck = m_panel.armyArea ? m_panel.armyArea->luckyValue : 0;
    return QualityOf(ArmyQualityLuckyValueDataDBModel::Instance().GetList(), luck, r);
}

// Pays for and draws a general for this slot. The order matters: the price is taken at the current
// round, the next slot opens on a first roll, the candidates are gathered while the old general's
// id is still listed, and then the id, general, round and state are replaced.
void ArmyFightAsk_GeneralItem_UI::RollGeneral() {
    ArmyArea* area = m_panel.armyArea;
    if (!area || !generalItem_Data) return;
    auto& hero = Hero();
    const double price = generalItem_Data->GetRollCost(m_panel.m_ctrl.armyConfigurationData.rollGeneralBaseMoney);
    // Money exactly equal to the price is enough.
    if (price > hero.money) {
        ShowCashNotEnough();
        ShowHintText();
        return;
    }
    m_panel.chooseGeneralAni.Init(*this);
    Play(SoundType::DateSuccess);
    hero.money = hero.money - price;
    // Must be read before the slot gets its new general. On a reroll the next slot may already be
    // filled, and setting it to WaitAdd again would hide its general.
    const bool first = !generalItem_Data->generalData;
    if (first && index + 1 < kSlots) {
        area->listGeneralItemData[static_cast<std::size_t>(index + 1)].state = ArmyAddGeneralItemState::WaitAdd;
        m_panel.listGeneralItemUI[static_cast<std::size_t>(index + 1)]->UpdateUI();
    }
    const ArmyGeneralQuality quality = RollGeneralQuality();
    const auto& models = GeneralDataDBModel::Instance();
    auto candidatesOf = [&](ArmyGeneralQuality q) {
        std::vector<const GeneralData*> list;
        // Leaves out the generals already serving in this area. The slot's own general is still
        // listed at this point, so a reroll gives a different one.
        for (const GeneralData* general : models.GetGeneralList(q))
            if (!Contains(area->listGeneralItemDataID, general->ID)) list.push_back(general);
        return list;
    };
    std::vector<const GeneralData*> candidates = candidatesOf(quality);
    // The tables hold five or more generals of every quality; should one run out, the next lower
    // quality that has a general left gives it.
    for (int q = static_cast<int>(quality) - 1; candidates.empty() && q >= 1; --q)
        candidates = candidatesOf(static_cast<ArmyGeneralQuality>(q));
    // Frees the old general's id once the candidates are known. The list keeps one id per filled
    // slot, and its size goes into ComputeFight as the number of generals.
    if (generalItem_Data->generalData) std::erase(area->listGeneralItemDataID, generalItem_Data->generalData->ID);
    if (candidates.empty()) {
        UpdateUI();
        return;
    }
    const auto k = static_cast<std::size_t>(Rng().Range(0, static_cast<int>(candidates.size())));
    // The slot stores its own copy of the table row, which lasts until the next reroll or until
    // the area is reset.
    generalItem_Data->generalData = *candidates[k];
    generalItem_Data->round += 1;
    area->listGeneralItemDataID.push_back(candidates[k]->ID);
    generalItem_Data->state = ArmyAddGeneralItemState::Added;
    UpdateUI();
}

// --- The roll animation ---------------------------------------------------------------------------------

ArmyChooseGeneralAni::ArmyChooseGeneralAni(engine::Node* parent) : engine::Panel(parent, "chooseGeneralAni", false) {
    // The animation's own events drive the panel: the first places it at the rolling slot and
    // raises the mask, the last lowers the mask and hides the panel again.
    ani.onEvent.Add(
        [this](const std::string& event) {
            if (event == "Ani_Before") {
                if (item) Set("slot", static_cast<double>(item->index));
                objAniMask.SetActive(true);
            } else if (event == "Ani_After") {
                objAniMask.SetActive(false);
                SetActive(false);
            }
        },
        this);
}

void ArmyChooseGeneralAni::Init(ArmyFightAsk_GeneralItem_UI& slot) {
    item = &slot;
    engine::Runtime::Current().Routines().Start(*this, Start(), "ArmyChooseGeneral");
}

engine::Routine ArmyChooseGeneralAni::Start() {
    // Waits for the end of the frame, so RollGeneral has finished and the slot already holds its
    // result when the animation appears.
    co_await engine::EndOfFrame{};
    SetActive(true);
    ani.Play("ArmyChooseGeneral");
}

// --- The type choice ------------------------------------------------------------------------------------------

ArmyTypeChooseTabItem::ArmyTypeChooseTabItem(engine::Node* parent, ArmyTypeChooseTab& tab, const ArmyTypeData& type)
    : engine::Button(parent, ""), armyTypeChooseTab(tab), armyTypeData(type) {
    txName.SetText(Tx(type.name));
    if (type.armyType != ArmyType::None) icon.SetSprite("army/type_" + std::to_string(static_cast<int>(type.armyType)));
    onClick.Set([this] { Click(); });
}

void ArmyTypeChooseTabItem::UpdateUI() { Set("chosen", tag_chose); }

void ArmyTypeChooseTabItem::Click() {
    // This is the tab's working list; the area's own list stays unchanged until OK.
    auto& chosen = armyTypeChooseTab.listChooseTypeID;
    // The limit stops additions only. A type already chosen passes the test, so the player can
    // drop one and pick another when the list is full.
    if (chosen.size() >= ArmyTypeChooseTab::kMostTypes && !tag_chose) {
        Inform(Tx("tx_ui_armyChooseTypeTip"), SoundType::ClickFail);
        ShowHintText();
        return;
    }
    Play(SoundType::Click);
    tag_chose = !tag_chose;
    // New ids go to the end, so the list keeps the order of the clicks, and the chosen types are
    // later named in that order.
    if (tag_chose)
        chosen.push_back(armyTypeData.ID);
    else
        std::erase(chosen, armyTypeData.ID);
    UpdateUI();
}

ArmyTypeChooseTab::ArmyTypeChooseTab(engine::Node* parent, ArmyFightAsk& panel)
    : engine::Panel(parent, "armyTypeChooseTab", false), m_panel(panel) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_armyChooseType");
    Caption(btnOK, "tx_ui_armyTypeOK");
    btnOK.onClick.Set([this] { OK(); });
    btnClose.onClick.Set([this] { Close(); });
}

void ArmyTypeChooseTab::CreateItems() {
    // Emptied first, so that building the tab again for another life does not double the items.
    tfContent.Clear();
    for (const auto& row : ArmyTypeDataDBModel::Instance().GetList()) tfContent.Add(*this, row);
}

// Starts from a copy of the area's choice and sets every item's mark from it, because the same
// items serve all areas and may still carry the marks of the last one.
void ArmyTypeChooseTab::ShowTab(ArmyArea& area) {
    armyArea = &area;
    listChooseTypeID = area.listChooseTypeID;
    for (auto& item : tfContent) {
        item->tag_chose = Contains(listChooseTypeID, item->armyTypeData.ID);
        item->UpdateUI();
    }
    SetActive(true);
}

void ArmyTypeChooseTab::OK() {
    Play(SoundType::Click);
    // The area must get the list before the panel refreshes, since UpdateUI_TypeChoose reads it
    // from there.
    if (armyArea) armyArea->listChooseTypeID = listChooseTypeID;
    m_panel.UpdateUI_TypeChoose();
    SetActive(false);
}

// Drops the working list without writing it back, so the area keeps the choice it had when the tab
// was opened.
void ArmyTypeChooseTab::Close() {
    Play(SoundType::Close);
    SetActive(false);
    listChooseTypeID.clear();
}

// --- The weakness list ------------------------------------------------------------------------------------

ArmyOvercomeMsgItem::ArmyOvercomeMsgItem(engine::Node* parent) : engine::Panel(parent, "") {}

ArmyOvercomeMsg::ArmyOvercomeMsg(engine::Node* parent) : engine::Panel(parent, "armyOvercomeMsg", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_armyWeakList");
    btnClose.onClick.Set([this] { Close(); });
}

void ArmyOvercomeMsg::CreateItem() {
    tfContent.Clear();
    for (int i = 0; i < kRows; ++i) tfContent.Add();
}

// Fills a fixed set of rows from the ranking, which is already in rank order. With fewer types
// than rows the spare rows are hidden; types beyond the last row are not listed.
void ArmyOvercomeMsg::ShowTab(ArmyArea& area) {
    txTitle.SetText(TxF("tx_code_armyOvercomeTitle", {Tx(area.enemyData.name)}));
    std::size_t i = 0;
    for (auto& row : tfContent) {
        const bool has = i < area.listOvercomeType.size();
        row->SetActive(has);
        if (has) {
            const ArmyTypeData& type = area.listOvercomeType[i];
            row->txIndex.SetText(std::to_string(type.index) + ".");
            row->txName.SetText(Tx(type.name));
        }
        ++i;
    }
    SetActive(true);
}

void ArmyOvercomeMsg::Close() {
    Play(SoundType::Close);
    SetActive(false);
}

// --- The fight panel ---------------------------------------------------------------------------------------

ArmyFightAsk::ArmyFightAsk(engine::Node* parent, ArmyCtrl& ctrl)
    : engine::Panel(parent, "armyFightAsk", false), m_ctrl(ctrl) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    objRollGenearlAsk.SetModal(true);
    Caption(btnPay, "tx_ui_armyPay");
    Caption(btnTypeChoose, "tx_ui_armyChooseType");
    Caption(btnWeak, "tx_ui_armyWeakList");
    Caption(btnBattle, "tx_ui_armyBattle");
    Caption(btnEscape, "tx_ui_armyEscape");
    Caption(btnRollYes, "tx_ui_armyYes");
    Caption(btnRollCancel, "tx_ui_armyNo");
    Caption(captionFightValue, "tx_ui_armyFightValue");
    Caption(captionEnemyAsset, "tx_ui_armyEnemyAsset");
    Caption(captionCost, "tx_ui_armyCost");
    WantUpdates();
    btnPay.onClick.Set([this] { PayFightCost(); });
    btnTypeChoose.onClick.Set([this] { ShowTypeChoose(); });
    btnWeak.onClick.Set([this] { ShowOvercomeListMsg(); });
    btnBattle.onClick.Set([this] { Battle(); });
    btnEscape.onClick.Set([this] { Escape(); });
    btnClose.onClick.Set([this] { Close(); });
    btnRollYes.onClick.Set([this] { ActRollGeneral(); });
    btnRollCancel.onClick.Set([this] {
        Play(SoundType::Close);
        objRollGenearlAsk.SetActive(false);
    });
}

void ArmyFightAsk::CreateGeneralItemUI() {
    listGeneralItemUI.clear();
    for (int i = 0; i < kSlots; ++i)
        listGeneralItemUI.push_back(std::make_unique<ArmyFightAsk_GeneralItem_UI>(&tfContentGeneral, *this, i));
}

// Opens the panel on an area. An area that was paid for and then closed comes back at the choosing
// part, with its types and generals still in place.
void ArmyFightAsk::ShowTab(ArmyArea& area) {
    // The fight music: the life's music stops through its own switch, so it comes back through it too.
    SoundCtrl::instance().PlayGameBg(false);
    Play(SoundType::HookDuringSpeed);
    armyArea = &area;
    // Points each slot at the area's current data. This has to come before UpdateUI and on each
    // opening, since Reset replaces the vector these pointers lead into.
    for (std::size_t i = 0; i < listGeneralItemUI.size() && i < area.listGeneralItemData.size(); ++i)
        listGeneralItemUI[i]->generalItem_Data = &area.listGeneralItemData[i];
    UpdateUI();
    SetActive(true);
}

// The counterpart of the music switch in ShowTab. Whatever closes the panel must call it beside
// Hide, as a failed payment, Battle, Escape and Close do, or the fight music plays on.
void ArmyFightAsk::EndFightMusic() {
    Stop(SoundType::HookDuringSpeed);
    SoundCtrl::instance().PlayGameBg(true);
}

// Closes the roll confirmation as well, so that it is not still open when the panel is next shown.
void ArmyFightAsk::Hide() {
    objRollGenearlAsk.SetActive(false);
    SetActive(false);
}

void ArmyFightAsk::UpdateUI() {
    if (!armyArea) return;
    const EnemyData& enemy = armyArea->enemyData;
    // The payment question and the choosing part exclude each other, and tag_hasPaid decides
    // between them.
    objPayCostAsk.SetActive(!armyArea->tag_hasPaid);
    objPart_Choose.SetActive(armyArea->tag_hasPaid);
    if (!armyArea->tag_hasPaid)
        txPayCostAsk.SetText(TxF("tx_code_armyPayCostAsk", {Tx(enemy.name), Money(enemy.cost)}));
    icon.SetSprite(Img(enemy.iconName_building));
    txName.SetText(Tx(enemy.name));
    txFightValue.SetText(std::to_string(static_cast<long long>(enemy.fightValue)));
    const std::string assetWord = enemy.GetAssetWordKey();
    txEnemyAsset.SetText(assetWord.empty() ? std::string() : Tx(assetWord));
    txFightCost.SetText(Money(enemy.cost));
    UpdateUI_TypeChoose();
    for (auto& slot : listGeneralItemUI) slot->UpdateUI();
    std::string weak = Tx("tx_ui_armyWeakTitle");
    // Bounded by the ranking's length too, for a type table with fewer than four rows.
    for (int rank = 0; rank < kShownRanks && rank < static_cast<int>(armyArea->listOvercomeType.size()); ++rank) {
        const ArmyTypeData& type = armyArea->listOvercomeType[static_cast<std::size_t>(rank)];
        weak += "\n" + TxF("tx_ui_armyWeak",
                           {Tx(type.name), engine::FormatFloat(arrOvercomeShowNum[static_cast<std::size_t>(rank)])});
    }
    txWeak.SetText(weak);
}

// Kept apart from UpdateUI so that the type tab can refresh this one line on OK. Without an area
// or a choice it shows the not-chosen text.
void ArmyFightAsk::UpdateUI_TypeChoose() {
    if (!armyArea || armyArea->listChooseTypeID.empty()) {
        txTypeChoose.SetText(Tx("tx_ui_armyChooseTypeNotChoose"));
        return;
    }
    std::string text;
    for (std::size_t i = 0; i < armyArea->listChooseTypeID.size(); ++i) {
        const auto* type = ArmyTypeDataDBModel::Instance().Get(armyArea->listChooseTypeID[i]);
        text += (i ? kTypeSeparator : "") + (type ? Tx(type->name) : std::string());
    }
    txTypeChoose.SetText(text);
}

void ArmyFightAsk::OnUpdate(double) {
    // The hero's money can change while the panel is open, so the text is set anew on each update,
    // but not before a game has started.
    if (core::Global::Instance().isGameStart) txMoney.SetText(TxF("tx_code_MoneyTip", {Chinese(Hero().money)}));
}

// Takes the area's cost and moves on to the choosing part. Without enough money the whole panel
// closes and the area stays unpaid; money equal to the cost is accepted.
void ArmyFightAsk::PayFightCost() {
    if (!armyArea) return;
    auto& hero = Hero();
    if (hero.money >= armyArea->enemyData.cost) {
        Play(SoundType::Horse);
        hero.money = hero.money - armyArea->enemyData.cost;
        armyArea->tag_hasPaid = true;
        // Has to happen before the first general roll, because RollGeneralQuality adds this luck
        // to its draw.
        armyArea->SetLuckyValue();
        objPayCostAsk.SetActive(false);
        objPart_Choose.SetActive(true);
        return;
    }
    ShowCashNotEnough();
    ShowHintText();
    Hide();
    EndFightMusic();
}

void ArmyFightAsk::ShowTypeChoose() {
    if (armyArea) armyTypeChooseTab.ShowTab(*armyArea);
}

void ArmyFightAsk::ShowOvercomeListMsg() {
    Play(SoundType::Click);
    if (armyArea) armyOvercomeMsg.ShowTab(*armyArea);
}

void ArmyFightAsk::ActRollGeneral() {
    // The confirmation closes on its yes as on its cancel.
    objRollGenearlAsk.SetActive(false);
    if (curArmyFightAsk_GeneralItem_UI) curArmyFightAsk_GeneralItem_UI->RollGeneral();
}

// The same mean that ComputeFight calls G, worked out ahead of the battle. Two types and two
// generals with the values 60, 80, 70 and 90 give 300 / 4 = 75; without types or generals it is 0.
double ArmyFightAsk::GetExpectation_General() const {
    if (!armyArea || armyArea->listChooseTypeID.empty() || armyArea->listGeneralItemDataID.empty()) return 0;
    double sum = 0;
    for (const int typeID : armyArea->listChooseTypeID) {
        const auto* type = ArmyTypeDataDBModel::Instance().Get(typeID);
        for (const auto& slot : armyArea->listGeneralItemData)
            if (slot.generalData && type) sum += slot.generalData->GetPropertyValue(type->armyType);
    }
    return sum / (static_cast<double>(armyArea->listChooseTypeID.size()) *
                  static_cast<double>(armyArea->listGeneralItemDataID.size()));
}

// The mean weakness rank of the chosen types, where lower is better: ranks 1 and 4 give 2.5. An id
// outside the ranking adds nothing to the sum but still counts in the divisor.
double ArmyFightAsk::GetExpectation_Hot() const {
    if (!armyArea || armyArea->listChooseTypeID.empty()) return 0;
    double sum = 0;
    for (const int typeID : armyArea->listChooseTypeID)
        if (const auto* type = armyArea->OvercomeType(typeID)) sum += type->index;
    return sum / static_cast<double>(armyArea->listChooseTypeID.size());
}

// Starts the fight if the hero's mood allows it and the area has at least one type and one
// general. A refusal leaves the panel open and the choices untouched.
void ArmyFightAsk::Battle() {
    if (!armyArea) return;
    if (Hero().moodState == MoodState::Boom) {
        if (auto* hints = Hints()) hints->ShowMoodBoomTime();
        ShowHintText();
        return;
    }
    const bool noType = armyArea->listChooseTypeID.empty();
    const bool noGeneral = armyArea->listGeneralItemDataID.empty();
    if (noType || noGeneral) {
        // Both checks report separately, so a player who lacks types and generals is told about
        // both at once.
        if (noType) Inform(Tx("tx_code_armyTypeOneAtLess"), SoundType::PopTab);
        if (noGeneral) Inform(Tx("tx_code_armyGeneralOneAtLess"), SoundType::PopTab);
        ShowHintText();
        return;
    }
    Play(SoundType::CreateIndustry);
    // The record is stored before the state turns Fighting, because CampaignStep settles a
    // fighting area from its last record and does nothing without one.
    CalResult();
    armyArea->state = ArmyAreaState::Fighting;
    armyArea->UpdateUI();
    Hide();
    EndFightMusic();
}

// Decides the battle now and only stores the result; CampaignStep reveals and pays it later. It
// relies on Battle having checked that armyArea is set.
void ArmyFightAsk::CalResult() {
    ArmyArea& area = *armyArea;
    FightInput input;
    for (const int typeID : area.listChooseTypeID) {
        // Taken from the area's ranking and not from the type table, because index holds the
        // weakness rank only here.
        const ArmyTypeData* ranked = area.OvercomeType(typeID);
        input.types.push_back({ranked ? ranked->armyType : ArmyType::None, ranked ? ranked->index : 0});
    }
    for (const auto& slot : area.listGeneralItemData)
        if (slot.generalData) input.generals.push_back(&*slot.generalData);
    input.generalIDs = static_cast<int>(area.listGeneralItemDataID.size());
    input.enemyFightValue = area.enemyData.fightValue;
    input.cost = area.enemyData.cost;
    input.winCoefficient = m_ctrl.armyConfigurationData.winCoefficient;
    input.failCoefficient = m_ctrl.armyConfigurationData.failCoefficient;
    const FightOutcome outcome = ComputeFight(input, Rng());

    auto record = std::make_shared<ArmyFightRecordData>();
    record->armyArea = &area;
    record->enemyName = area.enemyData.name;
    // Copied, because after a lost fight Reset empties the area's lists before the record is
    // shown.
    record->listChooseTypeID = area.listChooseTypeID;
    record->listGeneralItemDataID = area.listGeneralItemDataID;
    record->fightValue_self = outcome.fightValue_self;
    record->fightValue_enemy = outcome.fightValue_enemy;
    record->tag_win = outcome.win;
    record->fightAsset = outcome.fightAsset;
    record->coeficient_overcome = outcome.C;
    area.listFightRecord.push_back(record);
    area.objAttackLine.SetActive(true);
    // One is added because the result comes in the yearly step after the countdown reaches 0: a
    // period of 2 is announced as 3.
    Inform(TxF("tx_code_armyGoFighting", {Tx(area.enemyData.name), std::to_string(area.enemyData.fightPeriod + 1)}),
           SoundType::PopTab);
    ShowHintText();
}

// Gives the attack up: Reset drops the types and generals and the paid mark, so the next opening
// asks for the cost again. Money already spent is not returned.
void ArmyFightAsk::Escape() {
    Play(SoundType::Army_FightDefeat);
    EndFightMusic();
    if (armyArea) armyArea->Reset();
    Hide();
}

// Leaves the area as it is, unlike Escape, so that a paid attack can be taken up again later.
void ArmyFightAsk::Close() {
    Play(SoundType::Close);
    EndFightMusic();
    Hide();
}

}  // namespace events
