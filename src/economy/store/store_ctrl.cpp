/*
 * Runs the menu's store, where diamonds are exchanged for talent points. StoreCtrl::Init builds
 * one row per talent offer; a tap on a row passes its offer through the page to the exchange
 * panel, whose confirm button does the trade. Rows and panel refer to the offers in the loaded
 * table and do not copy them, so the table must stay in place while the store exists.
 */
#include "economy/store/store_ctrl.h"

#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "economy/common/economy_context.h"
#include "economy/links/links.h"
#include "economy/store/store_data.h"
#include "engine/numbers.h"
#include "foundation/save/player_prfs_tools.h"

namespace economy {

namespace {
void MakePopup(engine::Panel& panel) {
    panel.SetLayer(engine::layer::kPopup);
    panel.SetModal(true);
}
}  // namespace

std::string StoreNumber(double value) { return engine::FormatDouble(value); }

StoreExchangeTalent::StoreExchangeTalent(engine::Node* parent) : engine::Panel(parent, "StoreExchangeTalent", false) {
    MakePopup(*this);
    Title(*this, "tx_ui_exchange");
    Caption(btnExchange, "tx_ui_exchange");
    btnExchange.onClick.Add([this] { Exchange(); }, this);
    ClosesPanel(btnClose, *this);
}

// Remembers the offer for Exchange and shows the total with the extra points included: 10 points
// plus 2 extra are shown as 12.
void StoreExchangeTalent::ShowTab(const StoreData& offer) {
    data = &offer;
    txCost.SetText(StoreNumber(offer.cost));
    txGet.SetText(StoreNumber(offer.TotalPoints()));
    txAsk.SetText(TxF("tx_ui_storeExchangeAsk", {StoreNumber(offer.cost), StoreNumber(offer.TotalPoints())}));
    SetActive(true);
}

// Without an offer from ShowTab nothing happens. A balance equal to the cost is enough: 100
// diamonds buy an offer costing 100 and leave 0.
void StoreExchangeTalent::Exchange() {
    if (!data) return;
    auto& save = PlayerPrfsTools::PlayData();
    if (save.diamond >= data->cost) {
        Play(SoundType::CostMoney);
        save.diamond -= data->cost;
        save.talentPoint += data->TotalPoints();
        // Both balances are changed before the save, so the record never holds the payment without
        // the points. The menu is refreshed afterwards, if there is one.
        PlayerPrfsTools::SaveUserData(save);
        if (auto* menu = core::MainCtrl::instance.get()) {
            menu->UpdateTalentPoint();
            menu->UpdateDiamond();
        }
        links::TalentRedPoint();
    } else if (auto* hints = core::MainHintCtrl::instance.get()) {
        // The shortage message offers a rewarded video for diamonds.
        hints->tag_showWatchADGetDiaTab = true;
        hints->ShowDiamondNotEnough();
        hints->ShowHintText();
    }
    // The panel closes after a purchase and after a shortage alike, so another try starts from a
    // row.
    SetActive(false);
}

StoreItemTalent::StoreItemTalent(engine::Node* parent, StoreTalent& page, const StoreData& offer)
    : engine::Button(parent, kRowName), data(offer), m_page(page) {
    onClick.Add([this] { Click(); }, this);
    Init();
}

void StoreItemTalent::Init() {
    imgCorner.SetActive(false);
    icon.SetSprite(Img(data.icon));
    txGet.SetText(StoreNumber(data.getValue));
    // An offer without extra points gets an empty label instead of "+0".
    txExGet.SetText(data.exGetValue != 0 ? "+" + StoreNumber(data.exGetValue) : std::string());
    txCost.SetText(StoreNumber(data.cost));
}

void StoreItemTalent::Click() {
    Play(SoundType::Click);
    m_page.ShowExChangeTab(data);
}

StoreTalent::StoreTalent(engine::Node* parent) : engine::Panel(parent, "StoreTalent") {}

// The list is emptied first, so calling Init again rebuilds the rows instead of doubling them.
// Null entries are skipped.
void StoreTalent::Init() {
    tfContent.Clear();
    for (const auto& [id, offer] : core::GameDataController::Instance().dicStoreData_talent)
        if (offer) tfContent.Add(*this, *offer);
}

void StoreTalent::ShowExChangeTab(const StoreData& offer) { storeExchangeTalent.ShowTab(offer); }

StoreDiamond::StoreDiamond(engine::Node* parent) : engine::Panel(parent, "StoreDiamond", false) {
    txTip.SetText(Tx("tx_ui_storeDiamondTip"));
}

StoreCtrl::StoreCtrl(engine::Node* parent) : engine::Panel(parent, "StoreCtrl", false) {
    MakePopup(*this);
    Title(*this, "tx_ui_store");
    Caption(tabTalent, "tx_ui_storeTalent");
    Caption(tabDiamond, "tx_ui_storeDiamond");
    tabTalent.onClick.Add([this] { ShowPage(true); }, this);
    tabDiamond.onClick.Add([this] { ShowPage(false); }, this);
    // The menu's message chain may have opened the store; closing it lets the chain go on.
    btnClose.onClick.Add(
        [this] {
            Play(SoundType::Close);
            SetActive(false);
            if (auto* hints = core::MainHintCtrl::instance.get()) hints->ShowHintText();
        },
        this);
}

void StoreCtrl::Init() { storeTalent.Init(); }

void StoreCtrl::ShowPage(bool talent) {
    storeTalent.SetActive(talent);
    storeDiamond.SetActive(!talent);
}

// The page is chosen before the panel appears, so the store opens on the talent tab whichever tab
// was used last.
void StoreCtrl::ShowStore() {
    Play(SoundType::Click);
    ShowPage(true);
    SetActive(true);
}

}  // namespace economy
