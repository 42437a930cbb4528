/*
 * Runs the luck scenario, a life from 0 to 20 in which one year's luck becomes the next year's
 * income bonus. LuckLedger collects the points, CurExMul turns them into a percentage from the
 * table, and NextYear stores that as a fraction and starts the count again. BuyDailyEvent sells
 * further events at a doubling price. UpdateUI redraws the panel and the head-up counter from
 * these values, so it follows each change made here.
 */
#include "events/scenarios/drama_season_s2.h"

#include <algorithm>
#include <cmath>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "engine/numbers.h"
#include "events/common/events_context.h"
#include "events/scenarios/closed_tabs.h"
#include "events/scenarios/drama_ctrl.h"
#include "events/yearly_event/daily_event_ctrl.h"

namespace events {

namespace {

constexpr int kStartAge = 0;
constexpr int kRetireAge = 20;
constexpr int kMessageAge = 10;

}  // namespace

void LuckLedger::PlusSumLuck() {
    sumLuckAll += 1;
    // The old value is recorded before the point is added, which lets YearLuckRose compare the
    // two. From 9 the year goes to 10 and counts as risen; the next point records 10, stays at 10
    // and does not, while sumLuckAll still grows.
    sumCurYearLuck_record = sumCurYearLuck;
    sumCurYearLuck = std::min(kYearCap, sumCurYearLuck + 1);
}

double CurExMul(const std::vector<DramaSeasonData_S2>& rows, float luck) {
    // The backward scan finds the highest step reached only if the rows rise by sumCurLuck. With
    // steps at 0, 3 and 6, a luck of 5 would take the row at 3.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (it->sumCurLuck <= luck) return it->mul;
    return 0;
}

DramaSeason_S2::DramaSeason_S2(engine::Node* parent) : DramaSeasonBase(parent, "dramaSeason_S2", Drama_Season::S2) {
    objPanel.SetLayer(engine::layer::kPopup);
    objPanel.SetModal(true);
    Title(objPanel, "tx_ui_dramaLuckTitle");
    Caption(btnBuy, "tx_ui_dramaBuyEvent");
    Caption(captionLuckAll, "tx_ui_dramaLuckAll");
    Caption(captionLastYearMul, "tx_ui_dramaLastYearMul");
    Caption(captionYearLuck, "tx_ui_dramaLuckYear");
    Caption(btnTip, "tx_ui_dramaTip");
    Caption(btnRanklist, "tx_ui_dramaRanklist");
    // The slider is a display: UpdateUI feeds it the year's luck divided by the cap, hence the
    // range 0 to 1 and no input.
    sdCent.SetRange(0, 1);
    sdCent.SetInteractable(false);
    btnBuy.onClick.Set([this] { BuyDailyEvent(); });
    btnTip.onClick.Set([this] { ShowTip(); });
    btnRanklist.onClick.Set([this] { ShowNoRewardRanklist(); });
    btnClose.onClick.Set([this] { ClosePanel(); });
}

double DramaSeason_S2::GetCurExMul(float luckValue) const {
    return CurExMul(DramaSeasonData_S2DBModel::Instance().GetList(), luckValue);
}

// The first event costs 2000, the second 4000, the third 8000; roundCount is not reset by the new
// year.
double DramaSeason_S2::GetCost() const { return costBase * std::pow(2.0, roundCount); }

void DramaSeason_S2::AfterGameInit() {
    DramaSeasonBase::AfterGameInit();
    // The tab groups are set on the scene and may be absent, in which case no tab is closed.
    if (tabCtrl_Normal_RedPoint_family)
        CloseFamilyTabs(*tabCtrl_Normal_RedPoint_family, {TabType_Normal_RedPoint::Fere, TabType_Normal_RedPoint::House,
                                                          TabType_Normal_RedPoint::Child});
    if (tabCtrl_Normal_fere) BanTabs(*tabCtrl_Normal_fere, {TabType_Normal::Fere});
    Run().year = kStartAge;
    Hero().year_Max = kRetireAge;
    if (auto* hub = Hub()) hub->UpdateUI_Age();
    UpdateUI();
    SetIntroduction(true);
    objTopValue.SetActive(true);
}

void DramaSeason_S2::AddIncreseHint() {
    // Relies on PlusSumLuck having run just before; once the year is at its cap a further point
    // brings no hint.
    if (!luck.YearLuckRose()) return;
    Inform(TxF("tx_code_drama_s2_LuckInflHint",
               {engine::FormatFloat(sumCurYearLuck), engine::FormatDouble(GetCurExMul(sumCurYearLuck))}));
}

void DramaSeason_S2::BuyDailyEvent() {
    auto& hero = Hero();
    const double cost = GetCost();
    if (cost > hero.money) {
        ShowCashNotEnough();
        ShowHintText();
        return;
    }
    // The cost was computed above, so raising the count here affects the next purchase and not
    // this one.
    roundCount += 1;
    hero.money = hero.money - cost;
    if (auto* hub = Hub(); hub && hub->dailyEventCtrl) hub->dailyEventCtrl->ActDailyEvent(false);
    ShowHintText();
    UpdateUI();
}

void DramaSeason_S2::NextYear() {
    const auto& run = Run();
    if (!run.tag_actDrama || run.drama_season != Drama_Season::S2) return;
    // The bonus must be taken before the luck is cleared below, or it would be looked up for zero
    // luck in every year. The table holds percent: a value of 20 is stored as 0.2 and shown as
    // +20%.
    mul_lastYear = GetCurExMul(sumCurYearLuck) / 100;
    sumCurYearLuck = 0;
    UpdateUI();
    if (run.year == kMessageAge)
        Inform(Tx("tx_code_drama_s2_ageDes_10"), SoundType::PopTab, core::HintType_GameOther::Default_Left);
}

void DramaSeason_S2::UpdateUI() {
    txSumLuckAll.SetText(engine::FormatFloat(sumLuckAll));
    txLastYearMul.SetText("+" + engine::FormatDouble(mul_lastYear * 100) + "%");
    txCeng.SetText(engine::FormatFloat(sumCurYearLuck));
    // Seven points give 7 / 10 = 0.7, which the smoke picture then takes as its alpha.
    sdCent.SetValueWithoutNotify(sumCurYearLuck / LuckLedger::kYearCap);
    imgSmoke.Set("alpha", static_cast<double>(sdCent.Value()));
    txNextMul.SetText(TxF("tx_code_drama_s2_LuckInfl", {engine::FormatFloat(sumCurYearLuck),
                                                        "+" + engine::FormatDouble(GetCurExMul(sumCurYearLuck))}));
    txCost.SetText(Tx("tx_code_drama_s2_cost") + Money(GetCost()));
    txTopValue.SetText(TxF("tx_code_dramaTopValue_S2", {engine::FormatDouble(mul_lastYear * 100)}));
}

void DramaSeason_S2::ShowPanel() {
    Play(SoundType::Click);
    UpdateUI();
    objPanel.SetActive(true);
}

void DramaSeason_S2::ClosePanel() {
    Play(SoundType::Close);
    objPanel.SetActive(false);
}

}  // namespace events
