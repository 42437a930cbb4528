/*
 * Lets the player upgrade, downgrade, sell or subsidise the industry on a land slot. Each dialog's
 * Init remembers the board and the slot, fills the widgets and opens, though the upgrade may
 * refuse first. A confirmed choice goes to the board by slot number, and the dialog then hides;
 * money and industry state are not changed here. The board is stored on the first Init only, so a
 * dialog has to serve the same board for its whole life.
 */
#include "economy/industry/industry_dialogs.h"

#include <algorithm>
#include <cmath>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/global.h"
#include "economy/common/economy_context.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/links/links.h"
#include "foundation/format/num_conver_fun_tool.h"
#include "foundation/tables/util_convert.h"

namespace economy {

namespace {

constexpr double kTenThousand = 10000;

std::string ShortMoney(double amount) { return NumConverFunTool::UnitConverM(amount, kTenThousand, kTenThousand); }

void MakePopup(engine::Panel& panel) {
    panel.SetLayer(engine::layer::kPopup);
    panel.SetModal(true);
}

/// The detail view follows the slot it shows, or closes when the slot is emptied.
void RefreshDetail(IndustryCtrl& board, const Industry_Type_pf& slot) {
    // Slots are compared by address, so a detail view open on another plot is left alone.
    IndustryDetail& detail = board.industryDetail;
    if (!detail.IsActiveSelf() || detail.GetData() != &slot) return;
    if (slot.GetData()) {
        detail.UpdateUI();
    } else {
        detail.SetActive(false);
    }
}

}  // namespace

// --- Upgrade ---------------------------------------------------------------------------------------------

Industry_UpLevel::Industry_UpLevel(engine::Node* parent) : engine::Panel(parent, "Industry_UpLevel", false) {
    MakePopup(*this);
    Title(*this, "tx_ui_upIndustry");
    Caption(up_Button, "tx_ui_upIndustry");
    up_Button.onClick.Add([this] { OnClickUp(); }, this);
    btnClose.onClick.Add([this] { OnClickClose(); }, this);
}

void Industry_UpLevel::Init(IndustryCtrl& ctrl, Industry_Type_pf& slot) {
    if (!hasInit) {
        m_IndustryCtrl = &ctrl;
        hasInit = true;
    }
    m_slot = slot;
    industry_No = slot.GetIndustry_No();
    // The slot must hold an industry here, as its data is used without a check.
    const IndustryData& data = *slot.GetData();
    // The limit is kept in a member because the click tests it again. With 3 from the table and an
    // extension of 1, a fourth upgrade in the year is allowed and a fifth refused.
    maxUp = data.levelMax_Round + core::Global::Instance().industryYearUp_ext;
    if (data.cur_Upleve_Round >= maxUp) {
        ShowError(TxF("tx_code_UpMaxRound", {Digits(maxUp)}));
        return;
    }
    // From level 10 the cost is 0, so the cash test does not stop a player with money at 0 or
    // above; the dialog opens and InitUI shows the maximum-level text without the button.
    up_Money = data.GetUpCost();
    if (up_Money > Hero().money) {
        // The cost alone would not say why nothing happened.
        ShowError(TxF("tx_code_UpCostTip", {ShortMoney(up_Money)}) + Tx("tx_code_UpCostShort"));
        return;
    }
    // InitUI prints up_Money, so the cost has to be set before it runs.
    InitUI();
    SetActive(true);
}

void Industry_UpLevel::InitUI() {
    const Industry_Type_pf* slot = m_slot.get();
    if (!slot || !slot->GetData()) return;
    const IndustryData& data = *slot->GetData();
    icon_Image.SetSprite(Img(data.iconPath));
    level_Text.SetText(Digits(data.cur_level));
    if (data.cur_level > IndustryData::kPricedLevels - 1) {
        cost_Tip.SetText(Tx("tx_code_UpMaxTip"));
        up_Button.SetActive(false);
    } else {
        cost_Tip.SetText(TxF("tx_code_UpCostTip", {Money(up_Money)}));
        up_Button.SetActive(true);
    }
}

void Industry_UpLevel::OnClickUp() {
    Industry_Type_pf* slot = m_slot.get();
    if (!slot || !slot->GetData() || !m_IndustryCtrl) return;
    // The year's count and the cash are read afresh at the click, since either may have changed
    // while the dialog stood open. The limit and the price are still those taken by Init.
    if (slot->GetData()->cur_Upleve_Round >= maxUp) {
        ShowError(TxF("tx_code_UpMaxRound", {Digits(maxUp)}));
        SetActive(false);
    } else if (up_Money <= Hero().money) {
        m_IndustryCtrl->UpIndustry(industry_No, true);
        SetActive(false);
        // A waiting video button takes the place of the usual hint, so the player gets one or the
        // other after an upgrade.
        if (m_IndustryCtrl->tag_needToShowADAni) {
            Play(SoundType::IndustryADAppear);
            m_IndustryCtrl->PlayAni_AD();
        } else {
            links::Fere2002CheckAppear();
            ShowHintText();
        }
        // This comes after the board's change so that the detail view shows the new value.
        RefreshDetail(*m_IndustryCtrl, *slot);
    } else {
        SetActive(false);
        ShowError(Tx("tx_code_NotEnoughMoney_tip"));
    }
    Play(SoundType::Click);
}

void Industry_UpLevel::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
}

void Industry_UpLevel::UpgradeForSkill(int industryIndex, bool tag_cost) {
    // This goes straight to the board: the yearly limit and the cash test of the dialog are not
    // applied on this path.
    if (auto* hub = Hub(); hub && hub->industryCtrl) hub->industryCtrl->UpIndustry(industryIndex, tag_cost);
}

// --- Downgrade and sale ----------------------------------------------------------------------------------

Industry_DownLevel::Industry_DownLevel(engine::Node* parent) : engine::Panel(parent, "Industry_DownLevel", false) {
    MakePopup(*this);
    Title(*this, "tx_ui_downIndustry");
    Caption(down_Button, "tx_ui_downIndustry");
    Caption(sale_Button, "tx_ui_sellIndustry");
    down_Button.onClick.Add([this] { OnClickDown(); }, this);
    sale_Button.onClick.Add([this] { OnClickSale(); }, this);
    btnClose.onClick.Add([this] { OnClickClose(); }, this);
}

void Industry_DownLevel::Init(IndustryCtrl& ctrl, Industry_Type_pf& slot) {
    if (!hasInit) {
        m_IndustryCtrl = &ctrl;
        hasInit = true;
    }
    m_slot = slot;
    industry_No = slot.GetIndustry_No();
    InitUI();
    SetActive(true);
}

void Industry_DownLevel::InitUI() {
    const Industry_Type_pf* slot = m_slot.get();
    if (!slot || !slot->GetData()) return;
    const IndustryData& data = *slot->GetData();
    icon_Image.SetSprite(Img(data.iconPath));
    level_Text.SetText(Digits(data.cur_level));
    // The sum is for display; the sale passes only the slot number to the board.
    sale_Money = data.GetSaleMoney();
    sale_Tip.SetText(TxF("tx_code_SaleEarnTip", {Tx(data.name), ShortMoney(sale_Money)}));
}

void Industry_DownLevel::OnClickDown() {
    Industry_Type_pf* slot = m_slot.get();
    if (!slot || !slot->GetData() || !m_IndustryCtrl) return;
    // A level-1 industry has nothing left to give up but itself: this button sells it, mood or not.
    if (slot->GetData()->cur_level < 2) {
        m_IndustryCtrl->SaleIndustry(industry_No);
    } else {
        m_IndustryCtrl->DownIndustry(industry_No);
    }
    SetActive(false);
    // A downgrade leaves an industry to redraw, while a sale that empties the slot makes the
    // detail view close.
    RefreshDetail(*m_IndustryCtrl, *slot);
    Play(SoundType::Click);
}

void Industry_DownLevel::OnClickSale() {
    // A refusal comes before any change and leaves the dialog open.
    if (RefuseInMoodBoom()) return;
    if (!m_IndustryCtrl) return;
    m_IndustryCtrl->SaleIndustry(industry_No);
    SetActive(false);
    m_IndustryCtrl->industryDetail.SetActive(false);
    Play(SoundType::Click);
}

void Industry_DownLevel::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
}

// --- Subsidy -------------------------------------------------------------------------------------------------

Industry_Sup::Industry_Sup(engine::Node* parent) : engine::Panel(parent, "Industry_Sup", false) {
    MakePopup(*this);
    Title(*this, "tx_ui_supIndustry");
    Caption(sup_Button, "tx_ui_supIndustry");
    Caption(txLossCaption, "tx_ui_carriedLoss");
    // The handler ignores the value it is given and reads the slider, which it may also have to
    // move back.
    sup_slider.onValueChanged.Add([this](float) { SlideChange(); }, this);
    sup_Button.onClick.Add([this] { OnClickSup(); }, this);
    btnClose.onClick.Add([this] { OnClickClose(); }, this);
}

void Industry_Sup::Init(IndustryCtrl& ctrl, Industry_Type_pf& slot) {
    if (!hasInit) {
        m_IndustryCtrl = &ctrl;
        hasInit = true;
    }
    m_slot = slot;
    industry_No = slot.GetIndustry_No();
    InitUI();
    SetActive(true);
}

// A loss of 500 with 200 in cash gives 200, and negative cash gives 0. It reads loss_MaxMoney, so
// that has to be set first.
double Industry_Sup::Bound() const { return std::max(0.0, std::min(loss_MaxMoney, static_cast<double>(Hero().money))); }

// The test on Max keeps an empty range from dividing by zero; such a slider is never at its end.
bool Industry_Sup::AtSliderEnd() const { return sup_slider.Max() > 0 && sup_slider.Value() / sup_slider.Max() == 1.0f; }

void Industry_Sup::ShowAmount() { loss_Tip.SetText(TxF("tx_code_curSupMoney", {Util::NumFormat3(cur_SupMoney)})); }

void Industry_Sup::InitUI() {
    const Industry_Type_pf* slot = m_slot.get();
    if (!slot || !slot->GetData()) return;
    const IndustryData& data = *slot->GetData();
    icon_Image.SetSprite(Img(data.iconPath));
    level_Text.SetText(TxF("tx_ui_LevelShow", {Digits(data.cur_level)}));
    // A balance of 0 or a credit needs no subsidy, so the slider, the button and the loss display
    // are hidden and only the text remains.
    const bool owing = data.cur_Incom < 0;
    loss_Obj.SetActive(owing);
    sup_Button.SetActive(owing);
    sup_slider.SetActive(owing);
    if (!owing) {
        loss_Tip.SetText(Tx("tx_code_notNeedSup"));
        return;
    }
    // The loss is set before the range and the starting amount, as both are derived from it.
    loss_MaxMoney = -data.cur_Incom;
    loss_Money_Text.SetText(Util::NumFormat3(loss_MaxMoney));
    sup_slider.SetRange(0, static_cast<float>(std::trunc(loss_MaxMoney)));
    // The subsidy starts at the whole loss, or at the cash when that is less; never below 0.
    cur_SupMoney = Bound();
    // Setting the value without notice keeps SlideChange from running and replacing the exact
    // amount with one read back from a float.
    sup_slider.SetValueWithoutNotify(static_cast<float>(cur_SupMoney));
    ShowAmount();
}

void Industry_Sup::SlideChange() {
    const double cash = Hero().money;
    // Only whole amounts are offered: a slider at 250.7 means 250.
    cur_SupMoney = std::floor(static_cast<double>(sup_slider.Value()));
    if (cur_SupMoney > cash) {
        cur_SupMoney = cash;
        // The handle is pulled back to what the player can pay, without notice so that this
        // handler is not entered again. With 200 in cash, a slide to 300 returns to 200.
        sup_slider.SetValueWithoutNotify(static_cast<float>(std::max(0.0, cash)));
    }
    // The slider's end stands for the exact loss, which a float may not hold.
    if (AtSliderEnd() && cash >= loss_MaxMoney) cur_SupMoney = loss_MaxMoney;
    // Negative cash ends here: cash of -50 first makes the amount -50, and the clamp brings it to
    // 0.
    cur_SupMoney = std::clamp(cur_SupMoney, 0.0, Bound());
    ShowAmount();
}

void Industry_Sup::OnClickSup() {
    const double cash = Hero().money;
    // The amount is worked out again from the slider and the cash at the click, not taken from
    // cur_SupMoney. A loss of 16777219 becomes 16777220 as a float, so at the slider's end the
    // stored loss is used and the balance comes out at exactly 0.
    double amount =
        AtSliderEnd() && cash >= loss_MaxMoney ? loss_MaxMoney : std::floor(static_cast<double>(sup_slider.Value()));
    amount = std::clamp(amount, 0.0, Bound());
    cur_SupMoney = amount;
    // An amount of 0 changes nothing on the board; the dialog just closes.
    if (m_IndustryCtrl && amount > 0) m_IndustryCtrl->SupIndustry(industry_No, amount);
    SetActive(false);
    Play(SoundType::Click);
}

void Industry_Sup::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
}

}  // namespace economy
