/*
 * Opens the three kinds of box, reveals what they gave and keeps the tab's two countdowns. A tap
 * on silver or gold checks the price, has LotteryRules open the box on the save, starts the
 * reveal, writes the save and refreshes the labels. The ad box takes two steps: ActADBox only asks
 * for the video, and ApplyADBoxReward makes the draw once the global flag is set. Its cooldown
 * lives in two preferences, the seconds left and the moment they were last brought up to date, so
 * time spent with the tab hidden still counts.
 */
#include "progression/heirloom/heirloom_lottery.h"

#include <chrono>
#include <cmath>

#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/format/common_tools_text.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/heirloom/guid_heirloom.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/links/links.h"
#include "progression/mission/daily_mission_state.h"
#include "progression/talent/talent_show.h"

namespace progression {
namespace {

constexpr int kSilver = 0, kGold = 1;
constexpr float kSecondsPerDay = 86400;
constexpr const char* kSurplus = "surplus_openHeirloomBox";
constexpr const char* kStamp = "ADTimeRecord_openHeirloomBox";
constexpr const char* kZeroTime = "00:00:00";

engine::PreferenceStore& Prefs() { return *engine::CurrentRuntime().GetPorts().prefs; }
LocalSelfJsonData& Save() { return PlayerPrfsTools::PlayData(); }

// The menu and its guide may each be absent, and then no guide is running. The answer is handed to
// OpenSilverBox, so a silver draw can tell whether it happens inside the guide.
bool GuideRunning() {
    auto menu = core::MainCtrl::instance;
    return menu && menu->guid_Heirloom && menu->guid_Heirloom->tag_enable;
}

void CountBox() { DailyMissionState::Instance().DailyMissionExecute(1019, 0, false); }

}  // namespace

// --- The reveal ----------------------------------------------------------------------------------------------

HeirloomGetItemAni::HeirloomGetItemAni(engine::Node* parent) : engine::Panel(parent, "HeirloomGetItemAni", false) {
    MakePopup(*this, "HeirloomGetItemAni");
    btnClose.Set("text", LangText("tx_ui_heirloomGetClose"));
    btnClose.onClick.Add([this] { Close(); });
    // The clip reports its moments by name; a name other than this one is ignored.
    ani.onEvent.Add([this](const std::string& event) {
        if (event == "ChangeBoxImage") ChangeBoxImage();
    });
    // The heirloom is taken once it has risen out of the box: until the clip ends there is no button to press.
    ani.onFinished.Add([this](const std::string&) { btnClose.SetActive(true); });
}

// The panel is activated before the clip starts, and the close button is hidden before Play so
// that only the end of the clip, or the check on the last line, brings it back.
void HeirloomGetItemAni::ShowAni(HeirloomEntity& entity, int pBoxIndex) {
    heirloomEntity = &entity;
    boxIndex = pBoxIndex;
    const bool gold = boxIndex == kGold;
    box.SetSprite(gold ? spGold : spSilver);
    box2.SetSprite(gold ? spGoldOpen : spSilverOpen);
    look.Show(entity);
    SetActive(true);
    Play(SoundType::HeirloomOpen);
    btnClose.SetActive(false);
    ani.Play(gold ? "HeirloomAni_OpenBox_Gold" : "HeirloomAni_OpenBox");
    // When no clip is running after Play, there may be no finish event to wait for. Without this
    // line the player could be left in a popup with no way to close it.
    if (!ani.IsPlaying()) btnClose.SetActive(true);
}

void HeirloomGetItemAni::ChangeBoxImage() {
    // The gold box shows itself open; the silver one keeps its closed picture.
    if (boxIndex == kGold) box.SetSprite(spGoldOpen);
}

// The guide is told last, when the panel is already hidden, so its next step does not start under
// the reveal.
void HeirloomGetItemAni::Close() {
    Play(SoundType::Click);
    SetActive(false);
    if (auto menu = core::MainCtrl::instance; menu && menu->guid_Heirloom) menu->guid_Heirloom->OnRevealClosed();
}

// --- The tab ---------------------------------------------------------------------------------------------------

HeirloomLottery::HeirloomLottery(engine::Node* parent, core::MainCtrl& menu)
    : engine::Panel(parent, "HeirloomLottery", false),
      objRedPointOut(&menu.btnHeirloom, "objRedPointOut", false),
      m_menu(menu) {
    Set("view", std::string("HeirloomLottery"));
    btnSilver.Set("text", LangText("tx_ui_heirloomSilverBox"));
    btnGold.Set("text", LangText("tx_ui_heirloomGoldBox"));
    btnAd.Set("text", LangText("tx_ui_heirloomADBox"));
    btnRateSilver.Set("text", LangText("tx_ui_heirloomRate"));
    btnRateGold.Set("text", LangText("tx_ui_heirloomRate"));
    btnSilver.onClick.Add([this] { ActSilverBox(); });
    btnGold.onClick.Add([this] { ActGoldBox(); });
    btnAd.onClick.Add([this] { ActADBox(); });
    btnRateSilver.onClick.Add([] {
        if (auto hints = core::MainHintCtrl::instance) hints->ShowHeirloomBoxRate(kSilver);
    });
    btnRateGold.onClick.Add([] {
        if (auto hints = core::MainHintCtrl::instance) hints->ShowHeirloomBoxRate(kGold);
    });
}

// Nothing is cached: the price comes from the cost table and the saved counter at each call, so
// the label follows a change of the counter only when UpdateUI runs again.
double HeirloomLottery::GetSilverCost() const { return LotteryRules::Cost(openSilverCost, Save().heirloomSilverTime); }
double HeirloomLottery::GetGoldCost() const { return LotteryRules::Cost(openGoldCost, Save().heirloomGoldTime); }

// The draw is already done when this runs, because the callers pass in the result of an Open call.
// It only starts the reveal and hands the same pointer back; a null result shows nothing.
HeirloomEntity* HeirloomLottery::RollHeirloom(HeirloomEntity* granted, int boxIndex) {
    if (granted && heirloomGetItemAni) heirloomGetItemAni->ShowAni(*granted, boxIndex);
    return granted;
}

void HeirloomLottery::ActSilverBox() {
    // Checked before anything is drawn, so a refused tap leaves the save, the counters and the
    // daily mission as they were.
    if (!LotteryRules::CanPaySilver(Save(), openSilverCost)) {
        if (auto hints = core::MainHintCtrl::instance) {
            hints->ShowTalentNotEnough();
            hints->ShowHintText();
        }
        return;
    }
    RollHeirloom(LotteryRules::OpenSilverBox(Save(), openSilverCost, GuideRunning()), kSilver);
    PlayerPrfsTools::SaveUserData(Save());
    m_menu.UpdateTalentPoint();
    AfterBox();
}

void HeirloomLottery::ActGoldBox() {
    if (!LotteryRules::CanPayGold(Save(), openGoldCost)) {
        if (auto hints = core::MainHintCtrl::instance) {
            hints->ShowDiamondNotEnough();
            hints->ShowHintText();
        }
        return;
    }
    RollHeirloom(LotteryRules::OpenGoldBox(Save(), openGoldCost, SSRMustBingo), kGold);
    PlayerPrfsTools::SaveUserData(Save());
    m_menu.UpdateDiamond();
    AfterBox();
}

// Shared by the two paid boxes. The ad box does not come through here, because ActADBox has
// already counted it and CountBox would count it twice.
void HeirloomLottery::AfterBox() {
    StartUpdateHeirloomFreeTime();
    UpdateUI();
    CountBox();
}

void HeirloomLottery::ActADBox() {
    if (Save().heirloomADBoxTime >= core::GameDataController::Instance().heirloomADBoxLimit) return;
    links::ShowHeirloomBoxVideo();
    // The box counts for the daily mission at the request, before the video has been watched.
    CountBox();
}

// The flag works as a one-time ticket: it is cleared before the draw, so a second call for the
// same video returns at once. The save is written before the reveal starts, so the heirloom does
// not depend on the animation.
void HeirloomLottery::ApplyADBoxReward() {
    auto& global = core::Global::Instance();
    if (!global.tag_rollHeirloomADBox) return;
    global.tag_rollHeirloomADBox = false;
    auto* granted = LotteryRules::OpenAdBox(Save());
    PlayerPrfsTools::SaveUserData(Save());
    RollHeirloom(granted, kSilver);
    // Both preferences start the cooldown together. CheckCD subtracts the age of the stamp from
    // the surplus, so a new surplus beside an old stamp would lose time at once.
    Prefs().SetFloat(kSurplus, core::GameDataController::Instance().ADCD_mainGetDiamond);
    Prefs().SetString(kStamp, TimeTool::FormatDateTime(TimeTool::ChinaNow()));
    UpdateUI();
    // Must follow UpdateUI, which enables the ad button from the number of boxes left alone;
    // CheckCD then locks it for the cooldown.
    CheckCD();
}

void HeirloomLottery::UpdateUI() {
    const auto& save = Save();
    const auto& run = core::GameDataController::Instance();
    if (save.tag_freeLottery) {
        // The red points wait until the first run and the talent guide are over and the total
        // talent level has reached the unlock level. The free price below is shown regardless of
        // them.
        const bool lit = !save.tag_FirstTimeIn && !core::Global::Instance().tag_talentGuid &&
                         TalentShow::GetTalentAllLv() >= run.heirloomUnlockLv;
        objRedPointFreeBox.SetActive(lit);
        objRedPointOut.SetActive(lit);
        txSilverCost.SetText(LangText("tx_code_heirloomFreeLottery"));
        txFreeTime.SetText(engine::Format(LangText("tx_code_heirloomFreeLessDay"), {kZeroTime}));
    } else {
        objRedPointFreeBox.SetActive(false);
        objRedPointOut.SetActive(false);
        txSilverCost.SetText(engine::FormatDouble(GetSilverCost()));
    }
    txGoldCost.SetText(engine::FormatDouble(GetGoldCost()));
    txMustBingo.SetText(std::to_string(save.heirloomRamdomSSR) + "/" + std::to_string(SSRMustBingo));
    // The label shows what is left, not what was used: with a limit of 5 and 2 opened it reads
    // 3/5. At 0 the button is locked.
    const int left = run.heirloomADBoxLimit - save.heirloomADBoxTime;
    txADSurplus.SetText(std::to_string(left) + "/" + std::to_string(run.heirloomADBoxLimit));
    btnAd.SetInteractable(left != 0);
}

// The seconds left are recomputed at every call, but the routine is started only when none is
// running. A second one would work on the same menu field alongside the first.
void HeirloomLottery::StartUpdateHeirloomFreeTime() {
    const auto record = Prefs().GetString(PlayerPrfsTools::kRefreshTimeRecord, "");
    m_menu.surplusHeirloomFreeTime = static_cast<float>(LotteryRules::SecondsToNextFreeBox(
        record, TimeTool::ChinaNow(), core::GameDataController::Instance().RefreshTimeHour));
    auto& routines = engine::CurrentRuntime().Routines();
    if (m_menu.c_UpdateHeirloomFreeTime != 0 && routines.IsRunning(m_menu.c_UpdateHeirloomFreeTime)) return;
    m_menu.c_UpdateHeirloomFreeTime = routines.Start(*this, m_menu.UpdateHeirloomFreeTime(), "free heirloom box");
}

void HeirloomLottery::UpdateSilverBoxFreeCostTime(float seconds) {
    if (Save().tag_freeLottery) {
        txFreeTime.SetText(engine::Format(LangText("tx_code_heirloomFreeLessDay"), {kZeroTime}));
    } else if (seconds > kSecondsPerDay) {
        // Rounded up, so a started day counts as a whole one: 90000 seconds are about 1.04 days
        // and show as 2. Exactly 86400 is not above the limit and is shown as a time instead.
        const int days = static_cast<int>(std::ceil(seconds / kSecondsPerDay));
        txFreeTime.SetText(engine::Format(LangText("tx_code_heirloomFreeByDay"), {std::to_string(days)}));
    } else {
        txFreeTime.SetText(
            engine::Format(LangText("tx_code_heirloomFreeLessDay"), {CommonTools::TranslateTimeFormat(seconds)}));
    }
}

void HeirloomLottery::CheckCD() {
    // With the tab hidden or the boxes used up there is nothing to count down, and the button
    // stays as UpdateUI left it.
    if (!IsShown() || Save().heirloomADBoxTime >= core::GameDataController::Instance().heirloomADBoxLimit) return;
    double left = Prefs().GetFloat(kSurplus, 0);
    const auto now = TimeTool::ChinaNow();
    // A missing or unreadable stamp is read as now, which means no time has passed.
    const auto stamp = TimeTool::ParseDateTime(Prefs().GetString(kStamp, "")).value_or(now);
    const double passed = std::chrono::duration<double>(now - stamp).count();
    // With 300 seconds stored and a stamp 120 seconds old, 180 remain. If the clock was set back,
    // the difference is negative and is ignored, so the wait does not grow.
    if (passed > 0) left -= passed;
    if (left <= 0) {
        btnAd.SetInteractable(true);
        txADCD.SetActive(false);
        return;
    }
    btnAd.SetInteractable(false);
    Prefs().SetFloat(kSurplus, left);
    txADCD.SetActive(true);
    txADCD.SetText(CommonTools::TranslateTimeFormat(static_cast<float>(left)));
    auto& routines = engine::CurrentRuntime().Routines();
    // Started only when none is running; two countdowns would each take a second off the same
    // preference.
    if (c_openBox == 0 || !routines.IsRunning(c_openBox))
        c_openBox = routines.Start(*this, CooldownCountdown(), "ad box");
}

// The remaining time is read from the preferences on each pass instead of being held in a local,
// so a value written elsewhere is picked up at the next tick.
engine::Routine HeirloomLottery::CooldownCountdown() {
    while (true) {
        co_await engine::Seconds{1.0};
        const double left = Prefs().GetFloat(kSurplus, 0) - 1;
        txADCD.SetText(CommonTools::TranslateTimeFormat(static_cast<float>(std::max(left, 0.0))));
        // Refreshed with every tick, so after the tab is hidden or the game is closed CheckCD
        // subtracts only the time this routine has not yet counted.
        Prefs().SetString(kStamp, TimeTool::FormatDateTime(TimeTool::ChinaNow()));
        if (left <= 0) {
            Prefs().SetFloat(kSurplus, 0);
            btnAd.SetInteractable(true);
            txADCD.SetActive(false);
            // Comes after the button is enabled, so that it is locked again when no ad boxes are
            // left.
            UpdateUI();
            c_openBox = 0;
            co_return;
        }
        Prefs().SetFloat(kSurplus, left);
    }
}

// The old free-time routine is stopped first; otherwise StartUpdateHeirloomFreeTime would find it
// running and keep it. CheckCD comes last because it overrides the ad button that UpdateUI sets.
void HeirloomLottery::OnShown() {
    auto& routines = engine::CurrentRuntime().Routines();
    if (m_menu.c_UpdateHeirloomFreeTime != 0) routines.Stop(m_menu.c_UpdateHeirloomFreeTime);
    m_menu.c_UpdateHeirloomFreeTime = 0;
    StartUpdateHeirloomFreeTime();
    UpdateUI();
    CheckCD();
}

// Both ids are reset to 0, which means no routine. Nothing is lost by stopping: the next OnShown
// works out both times again from the stored records.
void HeirloomLottery::OnHidden() {
    auto& routines = engine::CurrentRuntime().Routines();
    if (m_menu.c_UpdateHeirloomFreeTime != 0) routines.Stop(m_menu.c_UpdateHeirloomFreeTime);
    m_menu.c_UpdateHeirloomFreeTime = 0;
    if (c_openBox != 0) routines.Stop(c_openBox);
    c_openBox = 0;
}

}  // namespace progression
