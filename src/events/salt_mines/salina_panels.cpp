/*
 * Fills the detail panel, the deal dialog and the tip of the salt-mine page. The detail panel
 * points at one mine's button and redraws everything from that mine's record in UpdateUI, which
 * Init calls and also hangs on the mine as its detailEvent. The redraw splits by ownership, and an
 * owned mine that is not working goes on to SalinaAbnormalState. A speed choice is written
 * straight to the record, while buying and selling are passed to the controller. The dialog and
 * the tip compose their text from what Init is given and then show themselves.
 */
#include "events/salt_mines/salina_panels.h"

#include "core/hero/player.h"
#include "engine/numbers.h"
#include "events/common/events_context.h"
#include "events/salt_mines/bbc_salina_ctrl.h"
#include "foundation/format/num_conver_fun_tool.h"

namespace events {

namespace {

constexpr double kIncomeUnit = 1e7;
constexpr double kPriceUnit = 1e4;
constexpr int kPercent = 100;

/// The band of a risk: below 6, 6 to 11, 12 to 17, 18 to 23, 24 and above.
int RiskBand(int risk) {
    if (risk < 6) return 0;
    if (risk < 12) return 1;
    if (risk < 18) return 2;
    if (risk < 24) return 3;
    return 4;
}

std::string PriceText(double amount) { return NumConverFunTool::UnitConverM(amount, kPriceUnit, kPriceUnit); }

}  // namespace

// Bands count from 0 and keys from 1: a risk of 13 is band 2 and gives tx_code_Risk_03.
std::string OwnRiskKey(int risk) { return "tx_code_Risk_0" + std::to_string(RiskBand(risk) + 1); }

std::string CommonRiskKey(int risk) { return "tx_code_Risk_no_0" + std::to_string(RiskBand(risk) + 1); }

// Shares its band with CommonRiskKey, so the label and the colour for one risk change at the same
// limits.
int CommonRiskLevel(int risk) { return RiskBand(risk); }

// The limits are inclusive here, unlike those of RiskBand: a total of 15 still has the second
// label, 16 the third. The first label is for 0 and below, which the panel also passes for mines
// with no risk to show.
std::string TotalRiskKey(int total) {
    if (total <= 0) return "tx_code_TotalRisk_01";
    if (total <= 15) return "tx_code_TotalRisk_02";
    if (total <= 30) return "tx_code_TotalRisk_03";
    if (total <= 45) return "tx_code_TotalRisk_04";
    return "tx_code_TotalRisk_05";
}

// --- The detail panel ---------------------------------------------------------------------------------------

Salina_Detail::Salina_Detail(engine::Node* parent, BBC_SalinaCtrl& ctrl)
    : engine::Panel(parent, "salina_Detail", false), m_controller(ctrl) {
    Caption(buy_Obj, "tx_ui_salinaBuy");
    Caption(buy_Obj_drama_s3, "tx_ui_salinaBuyBack");
    Caption(sale_Obj, "tx_ui_salinaSale");
    Caption(ownRisk_Caption, "tx_ui_salinaOwnRisk");
    Caption(income_Caption, "tx_ui_salinaIncome");
    Caption(years_Caption, "tx_ui_salinaYears");
    Caption(reserves_Caption, "tx_ui_salinaReserves");
    // The handlers keep this panel's address, so it must stay where it was built. Both buy buttons
    // share one path.
    buy_Obj.onClick.Set([this] { BuyEvent(); });
    buy_Obj_drama_s3.onClick.Set([this] { BuyEvent(); });
    sale_Obj.onClick.Set([this] { SaleEvent(); });
    // The slider only displays what is left; dragging it must not suggest that reserves can be
    // changed.
    reserves_slider.SetInteractable(false);
    for (std::size_t i = 0; i < stateButtons.size(); ++i) {
        // None is 0, so speeds start one above the index: button 0 sets state_01 and button 4
        // state_05. The array must not grow past the speeds of the enum.
        const auto speed = static_cast<SalinaExploitStats>(i + 1);
        stateButtons[i] = std::make_unique<engine::Button>(this, "state_0" + std::to_string(i + 1) + "_button");
        Caption(*stateButtons[i], "tx_ui_salinaSpeed_" + std::to_string(i + 1));
        stateButtons[i]->onClick.Set([this, speed] {
            SalinaStateChange(speed);
            Play(SoundType::Click);
        });
    }
}

// Selects the mine without owning it, so its button must outlive the panel's use of it. The
// callback redraws whichever mine m_Salina points to when it runs, which need not be the mine it
// was hung on.
void Salina_Detail::Init(BBC_SalinaCtrl&, BBC_Salina& mine) {
    isInit = true;
    m_Salina = &mine;
    UpdateUI();
    SetActive(true);
    mine.detailEvent = [this] { UpdateUI(); };
}

void Salina_Detail::SetSpeedButtons(bool enabled) {
    for (auto& button : stateButtons)
        if (button) button->SetInteractable(enabled);
}

void Salina_Detail::ShowTotalRisk(int total) {
    riskState_text.SetText(TxF(TotalRiskKey(total), {std::to_string(total <= 0 ? 0 : total)}));
}

// Reads m_Salina unchecked, so a mine must be selected first. With speed None no index matches and
// all the buttons lose their mark.
void Salina_Detail::InitStateButton() {
    const SalinaExploitStats speed = m_Salina->GetData().m_SalinaExploitStats;
    for (std::size_t i = 0; i < stateButtons.size(); ++i)
        if (stateButtons[i]) stateButtons[i]->Set("selected", static_cast<int>(speed) == static_cast<int>(i) + 1);
    desc_Object.Set("speed", static_cast<double>(static_cast<int>(speed)));
}

// Does nothing until a mine is selected. The parts common to all mines are set first, and a later
// branch may replace them, as the spent state does with the reserves text.
void Salina_Detail::UpdateUI() {
    if (!m_Salina) return;
    SalinaData& mine = m_Salina->GetData();
    reserves_slider.SetRange(0, static_cast<float>(mine.reserves));
    name_text.SetText(mine.name);
    // Multiplied before dividing and cut to a whole percent: 999 of 1000 shows 99%, and 5 of 1000
    // shows 0% though something is left. Reserves of 0 would otherwise divide by zero.
    const std::int64_t percent = mine.reserves > 0 ? mine.reserves_real * kPercent / mine.reserves : 0;
    reserves_text.SetText(std::to_string(percent) + "%");
    reserves_slider.SetValueWithoutNotify(static_cast<float>(mine.reserves_real));
    risk_text.SetText(Tx(OwnRiskKey(mine.risk)));
    if (mine.ifhasBuy)
        UpdateOwned(mine);
    else
        UpdateNotOwned(mine);
}

// Sets the look of an owned mine first, then lets the state add to it or take away, so a new state
// needs to change just what differs.
void Salina_Detail::UpdateOwned(SalinaData& mine) {
    saleValue_text.SetText(Grouped(static_cast<double>(mine.coalMine_value)));
    default_bg.SetActive(false);
    buy_Obj.SetActive(false);
    buy_Obj_drama_s3.SetActive(false);
    sale_Obj.SetActive(true);
    risk_Object.SetActive(false);
    desc_Object.SetActive(false);
    InitStateButton();
    SetSpeedButtons(true);
    if (mine.m_state == SalinaStats::normal) {
        risk_Object.SetActive(true);
        desc_Object.SetActive(true);
        Closetate(false);
        BannerState(false);
        const auto& rules = m_controller.rules;
        // Must run before the two fields are read: they depend on the speed and the year's price,
        // and are not kept up to date between redraws.
        mine.UpdateEstimatedData(m_controller.price, rules);
        // Stays 0 when the chosen speed extracts nothing, so such a mine shows the first risk
        // label.
        int total = 0;
        if (mine.costYear != 0) {
            incom_text.SetText(NumConverFunTool::UnitConver(static_cast<double>(mine.incomeYear), kIncomeUnit));
            year_text.SetText(std::to_string(mine.costYear) + Tx("tx_code_year"));
            // Common 10, speed 5 and own 8 make 23, the third label. This is the plain sum,
            // without the riskRate that RiskEvent multiplies in.
            total = m_controller.risk + rules.Speed(mine.m_SalinaExploitStats).risk_K + mine.risk;
        } else {
            incom_text.SetText(Tx("tx_code_noincomeYear"));
            year_text.SetText(Tx("tx_code_stopcostYesr"));
        }
        ShowTotalRisk(total);
    } else {
        SalinaAbnormalState(mine.m_state);
    }
    // Comes last because the code above, and the banned case of SalinaAbnormalState, switch the
    // sale button on.
    if (BBC_SalinaCtrl::KeepsMines()) sale_Obj.SetActive(false);
}

void Salina_Detail::UpdateNotOwned(SalinaData& mine) {
    Closetate(false);
    BannerState(false);
    // With false the factor is not read, so the 0 has no effect; a mine bought before shows 1.5
    // times its value.
    buyValue_text.SetText(PriceText(static_cast<double>(mine.PurchasePrice(false, 0))));
    // This changes the record and not just the display: the speed goes to None, which leaves the
    // speed buttons unmarked in the call below.
    mine.ChangeState(SalinaExploitStats::None);
    InitStateButton();
    default_bg.SetActive(true);
    buy_Obj.SetActive(true);
    // Only a sealed owned mine offers the scenario's buy-back.
    buy_Obj_drama_s3.SetActive(false);
    sale_Obj.SetActive(false);
    risk_Object.SetActive(false);
    desc_Object.SetActive(false);
    SetSpeedButtons(false);
    incom_text.SetText(Tx("tx_code_noincomeYear"));
    year_text.SetText(Tx("tx_code_stopcostYesr"));
    ShowTotalRisk(0);
}

// Each case switches on what it needs after the common part has hidden the rest. Speed buttons are
// disabled for all of these states, so a stopped mine cannot be given a speed.
void Salina_Detail::SalinaAbnormalState(SalinaStats state) {
    SalinaData& mine = m_Salina->GetData();
    default_bg.SetActive(false);
    buy_Obj.SetActive(false);
    sale_Obj.SetActive(false);
    Closetate(false);
    BannerState(false);
    SetSpeedButtons(false);
    switch (state) {
        case SalinaStats::close:
            incom_text.SetText(Tx("tx_code_noincome"));
            year_text.SetText(Tx("tx_code_stopForever"));
            ShowTotalRisk(0);
            saleValue_text.SetText("0");
            Closetate(true);
            BannerState(true);
            if (BBC_SalinaCtrl::KeepsMines()) {
                buy_Obj_drama_s3.SetActive(true);
                // The same product and rounding as PurchasePrice for a scenario mine bought
                // before, so the button and the dialog rest on one sum: 1000 with factor 2 and two
                // closures is 4000.
                buyValue_text_drama_s3.SetText(PriceText(static_cast<double>(engine::RoundToLong(
                    mine.RebuyFactor(BBC_SalinaCtrl::RebuyFactor()) * static_cast<double>(mine.coalMine_value)))));
            }
            break;
        case SalinaStats::banned: {
            sale_Obj.SetActive(true);
            incom_text.SetText(Tx("tx_code_noincome"));
            // A ban without an event shows 0 years, in line with NextYear, which ends it on its
            // next call.
            const int left = mine.m_SalinaEvent ? mine.m_SalinaEvent->year : 0;
            year_text.SetText(TxF("tx_code_stopyears", {std::to_string(left)}));
            // The ban has set the speed to None, so state_01 is named outright; it is the speed
            // NextYear gives the mine when the ban ends.
            ShowTotalRisk(m_controller.risk + m_controller.rules.Speed(SalinaExploitStats::state_01).risk_K +
                          mine.risk);
            BannerState(true);
            break;
        }
        case SalinaStats::over:
            incom_text.SetText(Tx("tx_code_noincome"));
            year_text.SetText(Tx("tx_code_overcostYesr"));
            ShowTotalRisk(0);
            reserves_slider.SetValueWithoutNotify(static_cast<float>(mine.reserves_real));
            reserves_text.SetText("0%");
            // Fixed at 0, even where the record still holds a kept value.
            saleValue_text.SetText("0");
            break;
        case SalinaStats::normal: break;
    }
}

// Checks ownership and state itself instead of relying on the disabled buttons, because a speed
// set on a banned or sealed mine would break the rule that it stands at None. The redraw then
// renews the estimate for the new speed.
void Salina_Detail::SalinaStateChange(SalinaExploitStats speed) {
    if (!m_Salina) return;
    SalinaData& mine = m_Salina->GetData();
    if (!mine.ifhasBuy || mine.m_state != SalinaStats::normal) return;
    mine.ChangeState(speed);
    UpdateUI();
}

// A refused press returns before the click sound and does not reach the controller.
void Salina_Detail::BuyEvent() {
    if (!m_Salina || RefuseInMoodBoom()) return;
    Play(SoundType::Click);
    m_controller.BuySalinaEvent(*m_Salina);
}

void Salina_Detail::SaleEvent() {
    if (!m_Salina || RefuseInMoodBoom()) return;
    Play(SoundType::Click);
    m_controller.SaleSalinaEvent(*m_Salina);
}

// Keeps m_Salina and the mine's detailEvent, so refreshes go on updating the hidden panel.
void Salina_Detail::Close() { SetActive(false); }

// --- The deal dialog and the tip ----------------------------------------------------------------------------

BBC_SalinaDeal::BBC_SalinaDeal(engine::Node* parent) : engine::Panel(parent, "m_Deal", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_bbcTitle");
    Caption(buyButton, "tx_ui_salinaBuy");
    Caption(saleButton, "tx_ui_salinaSale");
    btnClose.onClick.Set([this] { CloseSelf(); });
}

// Shows one of the two action buttons and hides the other each time, because the same dialog is
// reused for both kinds of deal.
void BBC_SalinaDeal::Init(BBC_Salina& mine, DealType type) {
    // The price is a sum in a sentence, so it reads in 万 and 亿 as every such sum does.
    const SalinaData& data = mine.GetData();
    if (type == DealType::sale) {
        saleButton.SetActive(true);
        buyButton.SetActive(false);
        hint_Str = TxF("tx_code_saleMine", {Money(static_cast<double>(data.coalMine_value)), data.name});
    } else {
        buyButton.SetActive(true);
        saleButton.SetActive(false);
        const bool keeps = BBC_SalinaCtrl::KeepsMines();
        const double factor = BBC_SalinaCtrl::RebuyFactor();
        const std::string price = Money(static_cast<double>(data.PurchasePrice(keeps, factor)));
        // Tested before the plain tag_buy case, which would match as well but leaves out the
        // factor. A factor of 2 after one closure is passed to the text as 100 x 2 = 200.
        if (keeps && data.tag_buy)
            hint_Str = TxF("tx_code_hasbuyMine_drama_s3",
                           {data.name, engine::FormatDouble(100 * data.RebuyFactor(factor)), price});
        else if (data.tag_buy)
            hint_Str = TxF("tx_code_hasbuyMine", {data.name, price});
        else
            hint_Str = TxF("tx_code_FirstbuyMine", {data.name, Money(static_cast<double>(data.coalMine_value))});
    }
    HintText.SetText(hint_Str);
    SetActive(true);
}

// Hides the dialog without destroying it; the next Init fills it again.
void BBC_SalinaDeal::CloseSelf() {
    SetActive(false);
    Play(SoundType::Close);
}

BBC_SalinaTip::BBC_SalinaTip(engine::Node* parent) : engine::Panel(parent, "m_Tip", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_bbcTitle");
    btnClose.onClick.Set([this] { CloseSelf(); });
}

void BBC_SalinaTip::Init(TipType type) {
    // The enum skips 1 and 3. A number cast to either would match no case and show the previous
    // tip's text, so a new tip type needs its own case here.
    switch (type) {
        case TipType::NotEnoughMoney: hint_Str = Tx("tx_code_NotEnoughMoney_tip"); break;
        case TipType::DontHave: hint_Str = Tx("tx_code_DontHaveMine_tip"); break;
        case TipType::Cocal_HasBuy: hint_Str = Tx("tx_code_Cocal_HasBuy_tip"); break;
    }
    HintText.SetText(hint_Str);
    SetActive(true);
}

void BBC_SalinaTip::CloseSelf() {
    SetActive(false);
    Play(SoundType::Close);
}

}  // namespace events
