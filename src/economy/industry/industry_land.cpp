/*
 * Offers the next plot for sale: a tile on the board shows its price, and a modal dialog confirms
 * the purchase. Neither class takes the money itself; each passes the price it holds to the board,
 * the tile through DoBuyLand and the dialog through BuyOneLand. That price is a copy, so it is
 * only as fresh as the last RefeshUI or Init.
 */
#include "economy/industry/industry_land.h"

#include "core/hero/player.h"
#include "economy/common/economy_context.h"
#include "economy/industry/industry_ctrl.h"
#include "engine/numbers.h"

namespace economy {

Industry_Land_pf::Industry_Land_pf(engine::Node* parent, IndustryCtrl& board)
    : engine::Panel(parent, "Industry_Land_pf"), m_IndustryCtrl(board) {
    WantUpdates();
    unlock_btn.onClick.Add([this] { OnClickBuyLand(); }, this);
}

void Industry_Land_pf::Init(IndustryCtrl& /*ctrl*/) { RefeshUI(); }

void Industry_Land_pf::RefeshUI() {
    if (Hero().GetIndustryCount() >= m_IndustryCtrl.maxLands) {
        // RemoveTile may end the tile's life, so the return follows at once and no member is
        // touched after it. With maxLands at 6, a count of 5 still gets a price and a count of 6
        // ends here.
        m_IndustryCtrl.RemoveTile();
        return;
    }
    unlockPrice = m_IndustryCtrl.NextLandPrice();
    unlockPrice_Text.SetText(TxF("tx_ui_Industryprice", {Money(static_cast<double>(unlockPrice))}));
}

void Industry_Land_pf::UpdateBtnState() { Tint(unlock_btn, Hero().money >= static_cast<double>(unlockPrice)); }

void Industry_Land_pf::OnUpdate(double /*deltaTime*/) { UpdateBtnState(); }

void Industry_Land_pf::OnClickBuyLand() {
    Play(SoundType::Click);
    m_IndustryCtrl.DoBuyLand(unlockPrice);
    ContinueTutorial();
}

Industry_BuyLand::Industry_BuyLand(engine::Node* parent) : engine::Panel(parent, "Industry_BuyLand", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_buyLand");
    Caption(btnBuy, "tx_ui_buy");
    Caption(btnClose, "tx_ui_cancel");
    btnBuy.onClick.Add([this] { OnClickBuyLand(); }, this);
    btnClose.onClick.Add([this] { OnClickClose(); }, this);
}

void Industry_BuyLand::Init(IndustryCtrl& ctrl, std::int64_t cost) {
    // The board is bound on the first call only; later calls change just the price.
    if (!hasInit) {
        m_IndustryCtrl = &ctrl;
        hasInit = true;
    }
    costMoney = cost;
    // A dialog that is already up gets its texts redone here, from the price just stored.
    if (IsActiveSelf()) OnShown();
    SetActive(true);
}

void Industry_BuyLand::OnShown() {
    const double cash = Hero().money;
    const bool affordable = cash >= static_cast<double>(costMoney);
    canBuy_Obj.SetActive(affordable);
    cantBuy_Obj.SetActive(!affordable);
    if (affordable) {
        canBuy_text.SetText(TxF("tx_code_canbuyLand", {Money(static_cast<double>(costMoney))}));
    } else {
        const int ordinal = m_IndustryCtrl ? m_IndustryCtrl->industry_count + 1 : 0;
        // A cost of 5000 with 1200.75 in hand leaves 3799.25, shown as 3799.
        const auto shortfall = engine::TruncToLong(static_cast<double>(costMoney) - cash);
        cantBuy_text.SetText(TxF("tx_code_cantbuyLand", {Digits(ordinal), Money(static_cast<double>(shortfall))}));
    }
}

void Industry_BuyLand::OnClickBuyLand() {
    Play(SoundType::Click);
    SetActive(false);
    if (m_IndustryCtrl) m_IndustryCtrl->BuyOneLand(costMoney);
    ContinueTutorial();
}

void Industry_BuyLand::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
}

}  // namespace economy
