/*
 * Runs the houses of one life: Init copies the loaded rows, and curHouse points at one of those
 * copies. A purchase goes from a row of the upgrade list to the question in HouseBuyAsk and, on a
 * yes, to HouseUpdate::Upgrade, which charges the hero. A sale in HouseSeal leads back to the
 * front of the list. Both change house through MoveInto, which keeps the skills in step, and
 * redraw through ShowCurHouse. HouseCtrl remembers the money spent and the reputation granted,
 * because a sale has to settle both.
 */
#include "economy/house/house_ctrl.h"

#include <algorithm>

#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "economy/common/economy_context.h"
#include "economy/links/links.h"
#include "engine/text.h"
#include "foundation/format/common_tools_text.h"

namespace economy {

namespace {

constexpr const char* kModifierColour = "#EE6D3AFF";

void MakePopup(engine::Panel& panel) {
    panel.SetLayer(engine::layer::kPopup);
    panel.SetModal(true);
}

/// A base limit with the heirloom modifier after it in colour, when there is one.
std::string LimitWithModifier(std::string_view key, int base, int modifier) {
    std::string text = TxF(key, {Digits(base)});
    // The modifier stands beside the base and is not added to it: a base of 3 with a modifier of 2
    // reads "3+2", the 2 in colour. At zero or below the base stands alone.
    if (modifier > 0) text += "+<color=" + std::string(kModifierColour) + ">" + Digits(modifier) + "</color>";
    return text;
}

}  // namespace

// --- The house panel ---------------------------------------------------------------------------------

HouseMsg::HouseMsg(engine::Node* parent, HouseCtrl& houses) : engine::Panel(parent, "HouseMsg"), m_houses(houses) {
    // Both limits may carry a colour tag from LimitWithModifier, which a plain label would show as
    // text.
    txFereLimit.SetRich(true);
    txChildLimit.SetRich(true);
}

void HouseMsg::SetMsg(const HouseData& house) {
    const auto& hero = Hero();
    txName.SetText(Tx(house.name));
    icon.SetSprite(Img(house.iconName));
    txDescribe.SetText(Tx(house.houseDiscribe));
    txValue.SetText(TxF("tx_code_houseValue", {Grouped(house.price)}));
    txReputation.SetText(TxF("tx_code_houseReputation", {Digits(house.HouseReputation(hero.adjHouseReputationUp))}));
    txGrowUp.SetText(TxF("tx_code_houseGrowUp", {Digits(house.childMul)}));
    txFereLimit.SetText(LimitWithModifier("tx_code_houseFereLimit", house.fereLimit, hero.adjFereLimit));
    txChildLimit.SetText(LimitWithModifier("tx_code_houseChildLimit", house.childLimit, hero.adjChildLimit));
    txSkill.SetText(GetSkillWord());
}

std::string HouseMsg::GetSkillWord() const {
    // The skill text follows curHouse and not the house given to SetMsg; ShowCurHouse passes
    // curHouse, so the two agree.
    const HouseData* house = m_houses.curHouse;
    if (!house) return {};
    std::string text = Tx(house->skillDiscribe);
    for (std::size_t i = 0; i < house->listStringToStruct.size(); ++i) {
        const auto value = house->ParamText(static_cast<int>(i));
        // Parameter i fills the placeholder with its own number, so a value of 10 at index 0
        // replaces "{0}". A parameter without a value leaves its placeholder in the text.
        if (value) text = engine::ReplaceAll(text, "{" + std::to_string(i) + "}", *value);
    }
    return text;
}

void HouseMsg::ShowUpdateTab() {
    if (m_houses.curHouse) m_houses.houseUpdate.Init(*m_houses.curHouse);
    ContinueTutorial();
}

// --- The upgrade list --------------------------------------------------------------------------------------

HouseUpGradeItem::HouseUpGradeItem(engine::Node* parent, HouseCtrl& houses)
    : engine::Panel(parent, kRowName), m_houses(houses) {
    Caption(btnUpgrade, "tx_ui_buyHouse");
    btnUpgrade.onClick.Add([this] { UpGrade(); }, this);
}

void HouseUpGradeItem::Init(const HouseData& house, int arrange) {
    const auto& hero = Hero();
    // The row keeps the id and not the house, and the buying steps look it up again through Find.
    houseId = house.ID;
    arrangeNum = arrange;
    const double price = HouseCtrl::GetDiscountPrice(house);
    txPrice.SetText(TxF("tx_code_houseUpgradeMoney", {CommonTools::NumToChinese(price)}));
    txName.SetText(Tx(house.name));
    icon.SetSprite(Img(house.iconName));
    txMsg.SetText(TxF("tx_code_houseMsgTemp2", {Digits(house.fereLimit), Digits(house.childLimit),
                                                Digits(house.HouseReputation(hero.adjHouseReputationUp))}));
    Tint(btnUpgrade, hero.money >= price);
}

void HouseUpGradeItem::UpGrade() {
    Play(SoundType::Click);
    // A tap on a row buys nothing yet; it opens the question, whose yes calls Upgrade.
    m_houses.houseUpdate.ask.Ask(*this);
}

HouseUpdate::HouseUpdate(engine::Node* parent, HouseCtrl& houses)
    : engine::Panel(parent, "HouseUpdate", false), ask(this, houses), m_houses(houses) {
    MakePopup(*this);
    Title(*this, "tx_ui_houseUpgrade");
    btnClose.onClick.Add([this] { OnClickClose(); }, this);
    carousel.btnLeft = &btnLeft;
    carousel.btnRight = &btnRight;
}

HouseUpGradeItem& HouseUpdate::AddItem(const HouseData& house, int arrange) {
    auto& item = tfContent.Add(m_houses);
    item.Init(house, arrange);
    return item;
}

void HouseUpdate::Init(const HouseData& house) {
    if (!house.HasSons()) return;
    // An open question would still name a row that is about to be cleared.
    ask.SetActive(false);
    tfContent.Clear();
    int arrange = 0;
    for (const std::int32_t sonId : house.sonIds) {
        const HouseData* son = m_houses.Find(sonId);
        if (!son) continue;
        if (son->tag_hookLock && !m_houses.tag_showAllHouse) continue;
        if (links::S4BanHouse(sonId)) continue;
        // The number rises only for houses that pass the filters, so positions have no gaps: of
        // three sons with the second locked, the others get 0 and 1. It also serves below as the
        // count of houses on offer.
        AddItem(*son, arrange++);
    }
    std::vector<engine::Ref<engine::Node>> cards;
    for (std::size_t i = 0; i < tfContent.Size(); ++i) cards.emplace_back(&tfContent[i]);
    carousel.SetItems(std::move(cards));
    if (arrange > 0) {
        SetActive(true);
    } else {
        Inform(Tx("tx_code_needUnlockHouse"));
        ShowHintText();
    }
}

void HouseUpdate::Upgrade(HouseUpGradeItem& item, bool tag_sound) {
    HouseData* house = m_houses.Find(item.houseId);
    if (!house) return;
    auto& hero = Hero();
    // The price is worked out again and not taken from the row's label, so the charge follows the
    // discount in force now.
    const double price = HouseCtrl::GetDiscountPrice(*house);
    if (hero.money < price) {
        ShowCashNotEnough();
        ShowHintText();
        Play(SoundType::ClickFail);
        if (auto* hints = Hints()) hints->checkGuid = true;
        SetActive(false);
        return;
    }
    hero.money -= price;
    // The reputation of the old house is taken back by the amount that was granted, not by a fresh
    // calculation, since the hero's modifier may have changed meanwhile. With 10 granted before
    // and 25 for the new house, the hero ends 15 higher.
    hero.ChangeReputation(-m_houses.curHouseReputation);
    m_houses.curHouseReputation = house->HouseReputation(hero.adjHouseReputationUp);
    hero.ChangeReputation(m_houses.curHouseReputation);
    // The discounted price is what counts, as it is what the hero paid; asset value and sale
    // proceeds both build on this sum.
    m_houses.totalCost += price;
    // The move comes before the redraw and the refreshes, because the panel and the limits read
    // curHouse.
    m_houses.MoveInto(*house);
    m_houses.ShowCurHouse();
    links::FereCreateSlots();
    core::GameDataController::Instance().upGradeHouse += 1;
    links::ChildShowRefresh();
    if (tag_sound) Play(SoundType::UpHouse);
    SetActive(false);
    ContinueTutorial();
}

void HouseUpdate::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
}

// --- Buying -----------------------------------------------------------------------------------------------------

HouseBuyAsk::HouseBuyAsk(engine::Node* parent, HouseCtrl& houses)
    : engine::Panel(parent, "ask", false), m_houses(houses) {
    Caption(btnBuy, "tx_ui_buyHouse");
    Caption(btnClose, "tx_ui_cancel");
    btnBuy.onClick.Add([this] { Buy(); }, this);
    ClosesPanel(btnClose, *this);
}

void HouseBuyAsk::Ask(const HouseUpGradeItem& item) {
    const HouseData* house = m_houses.Find(item.houseId);
    if (!house) return;
    m_houseId = item.houseId;
    txContent.SetText(TxF("tx_code_canBuyHouse", {Tx(house->name), Money(HouseCtrl::GetDiscountPrice(*house))}));
    SetActive(true);
}

void HouseBuyAsk::Buy() {
    SetActive(false);
    // The row is searched by id when the answer comes, so nothing is bought if the list no longer
    // holds that house. Upgrade still checks the cash.
    for (auto& row : m_houses.houseUpdate.tfContent)
        if (row->houseId == m_houseId) {
            m_houses.houseUpdate.Upgrade(*row, true);
            return;
        }
}

// --- Selling ---------------------------------------------------------------------------------------------------

HouseSeal::HouseSeal(engine::Node* parent, HouseCtrl& houses)
    : engine::Panel(parent, "HouseSeal", false), m_houses(houses) {
    MakePopup(*this);
    Title(*this, "tx_ui_houseSell");
    Caption(btnSeal, "tx_ui_houseSell");
    Caption(btnClose, "tx_ui_cancel");
    btnSeal.onClick.Add([this] { SealHouse(); }, this);
    btnClose.onClick.Add([this] { OnClickClose(); }, this);
}

void HouseSeal::Show() {
    txContent.SetText(TxF("tx_code_houseSealMoney", {Money(m_houses.totalCost)}));
    SetActive(true);
}

void HouseSeal::SealHouse() {
    auto& hero = Hero();
    // The front entry is the first row in file order. Moving there also switches off the skill of
    // the house being sold.
    if (!m_houses.listCurHouse.empty()) m_houses.MoveInto(m_houses.listCurHouse.front());
    m_houses.ShowCurHouse();
    links::DivorceEveryone();
    // The proceeds must be paid before the sum is cleared: with 100,000 spent and the default
    // factor of 0.5, the hero gets 50,000.
    hero.money += m_houses.totalCost * m_houses.sealDiscount;
    m_houses.totalCost = 0;
    hero.ChangeReputation(-m_houses.curHouseReputation);
    // Zero matches the start of a life, so the next purchase has no reputation to take back.
    m_houses.curHouseReputation = 0;
    Play(SoundType::BreakSealHouse);
    SetActive(false);
}

void HouseSeal::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
}

// --- The houses of a life ---------------------------------------------------------------------------------

HouseCtrl::HouseCtrl(engine::Node* parent) : engine::Panel(parent, "HouseCtrl") {
    Title(*this, "tx_ui_house");
    Caption(btnUpgrade_Text, "tx_ui_houseUpgrade");
    Caption(txSeal, "tx_ui_houseSell");
    btnUpgrade.onClick.Add([this] { houseMsg.ShowUpdateTab(); }, this);
    btnSeal.onClick.Add(
        [this] {
            Play(SoundType::Click);
            houseSeal.Show();
        },
        this);
}

void HouseCtrl::Init() {
    const auto& rows = HouseDataDBModel::Instance().GetList();
    listCurHouse.clear();
    // The room is reserved up front because curHouse is set to an element inside the loop. Without
    // it a later push_back could move the elements and leave that pointer dangling. For the same
    // reason the list must not grow after Init.
    listCurHouse.reserve(rows.size());
    dicHouse.clear();
    // The old pointer led into the list just cleared.
    curHouse = nullptr;
    for (const auto& row : rows) {
        listCurHouse.push_back(row);
        if (row.tag_root) {
            curHouse = &listCurHouse.back();
            houseSkill.ActImdSkill(*curHouse, false);
        }
        // This maps to the loaded row, while Find returns the life's own copy; changes made to one
        // do not show in the other.
        dicHouse[row.ID] = &row;
    }
    totalCost = 0;
    curHouseReputation = 0;
    ShowCurHouse();
    links::FereInitForHouse();
    links::ChildShowRefresh();
}

HouseData* HouseCtrl::Find(std::int32_t id) {
    const auto found =
        std::find_if(listCurHouse.begin(), listCurHouse.end(), [id](const HouseData& h) { return h.ID == id; });
    // The pointer leads into listCurHouse and is good until the next Init.
    return found == listCurHouse.end() ? nullptr : &*found;
}

// The discount is a factor on the list price: 1,000 at a factor of 0.8 costs 800.
double HouseCtrl::GetDiscountPrice(const HouseData& house) { return house.price * Hero().Discoun_house(); }

int HouseCtrl::FereLimit() const { return curHouse ? curHouse->fereLimit + Hero().adjFereLimit : 0; }

int HouseCtrl::ChildLimit() const { return curHouse ? curHouse->childLimit + Hero().adjChildLimit : 0; }

void HouseCtrl::MoveInto(HouseData& house) {
    // The old skill is withdrawn while curHouse still names its house; after the assignment it
    // could no longer be reached. Init has no previous house, so it switches the skill on
    // directly.
    if (curHouse) houseSkill.ActImdSkill(*curHouse, true);
    curHouse = &house;
    houseSkill.ActImdSkill(house, false);
}

void HouseCtrl::ShowCurHouse() {
    if (!curHouse) return;
    houseMsg.SetMsg(*curHouse);
    ShowOrHideUpgradeBtn();
}

void HouseCtrl::ShowOrHideUpgradeBtn() {
    // The sell controls are restored first, because an earlier call for the first house may have
    // switched them off.
    btnSeal.SetInteractable(true);
    txSeal.SetActive(true);
    // The caller has to make sure that curHouse is set, as ShowCurHouse does. A house without sons
    // is the end of its branch and loses the upgrade button.
    if (curHouse->HasSons()) {
        btnUpgrade.SetInteractable(true);
        btnUpgrade_Text.SetActive(true);
        // The first house is where a sale leads, so it cannot be sold itself.
        if (curHouse->ID == HouseData::kFirstHouseId) {
            btnSeal.SetInteractable(false);
            txSeal.SetActive(false);
        } else {
            btnSeal.SetActive(true);
        }
    } else {
        btnUpgrade.SetInteractable(false);
        btnUpgrade_Text.SetActive(false);
        btnSeal.SetActive(true);
    }
}

}  // namespace economy
