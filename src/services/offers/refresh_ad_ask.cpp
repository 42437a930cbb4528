/*
 * Runs the two refresh offers, which share the count text and the close button. Init remembers the
 * feature to refresh and opens the panel, the watch button asks the ad service for the matching
 * video, and DoRefeshShop or DoRefeshFere has the feature drawn again and closes the panel. The
 * uses left are read from the game data and not changed here.
 */
#include "services/offers/refresh_ad_ask.h"

#include "core/run/game_data_controller.h"
#include "services/ads/ad_manager.h"
#include "services/common/context.h"
#include "services/links/links.h"

namespace services {

// The watch button gets its click in each derived constructor, as the videos differ. UpdateUI must
// not be called from here: it needs UsesLeft and MostUses, which are pure virtual at this point.
RefreshADAsk::RefreshADAsk(engine::Node* parent, std::string name) : engine::Panel(parent, std::move(name), false) {
    SetModal(true);
    SetCaption(btnWatch, "tx_ui_watchVideo");
    btnClose.onClick.Add([this] { OnClickClose(); });
}

// With 7 market refreshes left, the text is given 7 and 10.
void RefreshADAsk::UpdateUI() {
    txAdTime.SetText(TxF("tx_code_sealDoublePriceADTime", {Digits(UsesLeft()), Digits(MostUses())}));
}

void RefreshADAsk::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
}

GoodRefeshADAsk::GoodRefeshADAsk(engine::Node* parent) : RefreshADAsk(parent, "GoodRefeshADAsk") {
    instance = this;
    Set("title", Tx("tx_ui_refreshShopTitle"));
    btnWatch.onClick.Add([this] { OnClickADRefeshShop(); });
}

int GoodRefeshADAsk::UsesLeft() const { return core::GameDataController::Instance().refeshShopTime; }

void GoodRefeshADAsk::Init(economy::GoodsShop& goodsShop) {
    // Only the first call binds the shop; later ones just update the count and open the panel. The
    // pointer does not own the shop, which has to live as long as it is used here.
    if (!isInit) {
        m_GoodsShop = &goodsShop;
        isInit = true;
    }
    UpdateUI();
    SetActive(true);
}

// The panel stays open after the click; DoRefeshShop closes it.
void GoodRefeshADAsk::OnClickADRefeshShop() {
    Play(SoundType::Click);
    if (auto* ads = ADManager::Get()) ads->ShowADOnRefeshShop();
}

void GoodRefeshADAsk::DoRefeshShop() {
    if (m_GoodsShop) links::MarketRefresh(*m_GoodsShop);
    SetActive(false);
}

FereRefeshADAsk::FereRefeshADAsk(engine::Node* parent) : RefreshADAsk(parent, "FereRefeshADAsk") {
    instance = this;
    Set("title", Tx("tx_ui_refreshFereTitle"));
    btnWatch.onClick.Add([this] { OnClickADRefeshFere(); });
}

int FereRefeshADAsk::UsesLeft() const { return core::GameDataController::Instance().refeshFereTime; }

// Binds the dating list on the first call only, by the same rule as the market's offer.
void FereRefeshADAsk::Init(family::DateCtrl& ctrl) {
    if (!isInit) {
        m_DateCtrl = &ctrl;
        isInit = true;
    }
    UpdateUI();
    SetActive(true);
}

void FereRefeshADAsk::OnClickADRefeshFere() {
    Play(SoundType::Click);
    if (auto* ads = ADManager::Get()) ads->ShowADOnRefeshFere();
}

// The panel closes even when no dating list was bound.
void FereRefeshADAsk::DoRefeshFere() {
    if (m_DateCtrl) links::DatingRefresh(*m_DateCtrl);
    SetActive(false);
}

}  // namespace services
