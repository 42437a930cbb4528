/*
 * Wires the four buttons of the spending hub to the links layer: each tap plays the click sound
 * and then asks links to open the matching panel, so the hub holds no state of those panels.
 */
#include "economy/spend/spend_ctrl.h"

#include "economy/common/economy_context.h"
#include "economy/links/links.h"

namespace economy {

SpendCtrl::SpendCtrl(engine::Node* parent) : engine::Panel(parent, "SpendCtrl") {
    Title(*this, "tx_ui_spend");
    Caption(btnTalkWill, "tx_ui_talkWill");
    Caption(btnDrinksanhua, "tx_ui_drinksanhua");
    Caption(btnBet, "tx_ui_bet");
    Caption(btnBanquet, "tx_ui_banquet");
    btnTalkWill.onClick.Add([this] { OnClickTalkWill(); }, this);
    btnDrinksanhua.onClick.Add([this] { OnClickDrinksanhua(); }, this);
    btnBet.onClick.Add([this] { OnClickBet(); }, this);
    btnBanquet.onClick.Add([this] { ShowBanquet(); }, this);
}

// Keeps a plain pointer to the screen without owning it, so the screen has to outlive any use of
// m_EnterCtrl.
void SpendCtrl::Init(family::EntertainCtrl& t_EnterCtrl) {
    m_EnterCtrl = &t_EnterCtrl;
    links::SpendInit(*this);
}

void SpendCtrl::OnClickTalkWill() {
    Play(SoundType::Click);
    links::ShowTalkWill();
}

void SpendCtrl::OnClickDrinksanhua() {
    Play(SoundType::Click);
    links::ShowDrinksanhua();
}

void SpendCtrl::OnClickBet() {
    Play(SoundType::Click);
    links::ShowBet();
}

void SpendCtrl::ShowBanquet() {
    Play(SoundType::Click);
    links::ShowBanquet();
}

void SpendCtrl::CloseSelf() { links::CloseSpendPanels(); }

}  // namespace economy
