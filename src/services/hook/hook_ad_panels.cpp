/*
 * Runs four port windows and the button that opens the wheel, and reaches the port itself through
 * services::links, whose calls do nothing while no port is set up. Each constructor puts its
 * object in a static instance, through which code elsewhere finds the panel. A spin draws its
 * result first, lets the wheel turn to it, and then DealReward hands the minutes to the port. The
 * income window holds an amount from Init until GetADIncome pays it. The offline window pays
 * nothing: it shows an amount and flies coins when closed.
 */
#include "services/hook/hook_ad_panels.h"

#include <cmath>

#include "core/run/game_data_controller.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "fmt/format.h"
#include "foundation/format/money_format.h"
#include "foundation/save/local_self_json_data.h"
#include "services/ads/ad_manager.h"
#include "services/common/context.h"
#include "services/links/links.h"

namespace services {

namespace {

constexpr float kBoostSeconds = 3600;
// The boost slider's scale is seconds, so a 3600 s boost takes 3600 / 240 = 15 steps, about 0.3 s
// at 0.02 s a step.
constexpr float kSliderStep = 240;
constexpr double kSliderStepWait = 0.02;
constexpr const char* kCoinClip = "HookCoins";

/// Whole seconds of a time, none below 0.
long long WholeSeconds(double seconds) { return std::max(0LL, static_cast<long long>(std::trunc(seconds))); }

/// The coins fly from the middle of the screen to the port's money, or to its door of the menu.
void FlyCoins(engine::Animator* ani, double income) {
    if (!ani) return;
    // Empty when no port is set up, and then no coins fly. Otherwise the flag picks the target of
    // the flight.
    const auto toScreen = links::HookCoinsToScreen();
    if (!toScreen) return;
    // The parameters are set before Play so that the clip starts with this flight's count and
    // target.
    ani->Set("count", static_cast<double>(HookGetADIncome::GetAniCount(income)));
    ani->Set("toScreen", *toScreen);
    ani->Play(kCoinClip);
}

}  // namespace

// --- Boost ------------------------------------------------------------------------------------------------------

HookADSpeed::HookADSpeed(engine::Node* parent) : engine::Panel(parent, "HookADSpeed", false) {
    instance = this;
    SetModal(true);
    Set("title", Tx("tx_ui_hookSpeedTitle"));
    SetCaption(ad_Btn, "tx_ui_watchVideo");
    SetCaption(guid_Btn, "tx_ui_hookSpeedFree");
    // Both buttons share one handler. The saved tutorial flag, not the button pressed, decides
    // between a video and a free boost.
    ad_Btn.onClick.Add([this] { OnClickAD(); });
    guid_Btn.onClick.Add([this] { OnClickAD(); });
    btnClose.onClick.Add([this] { OnClickClose(); });
}

void HookADSpeed::Show(idleport::HookUICtrl* ctrl) {
    // Runs at the first opening only: a different ctrl passed later is ignored. The range has to
    // be set before UpdateUI writes a value to the slider.
    if (!isInit) {
        m_ctrl = ctrl;
        isInit = true;
        m_Slider.SetRange(0, maxTime);
    }
    // True once the port tutorial is done. Exactly one of the two buttons shows, and OnClickAD
    // reads the same flag.
    const bool guideDone = Save().tag_onHookGuid;
    ad_Btn.SetActive(guideDone);
    guid_Btn.SetActive(!guideDone);
    UpdateUI();
    SetActive(true);
}

void HookADSpeed::UpdateUI() {
    // While the fill animation runs, the slider belongs to DoAddAdTime, and writing the real time
    // here would make it jump. The text is not animated and shows the real time at once.
    if (!doAni) {
        m_Slider.SetValueWithoutNotify(static_cast<float>(links::HookBoostRemaining()));
        slider_Handle.SetActive(false);
    }
    adTime_Text.SetText(GetTimeString());
}

std::string HookADSpeed::GetTimeString() const { return TimeText(links::HookBoostRemaining()); }

std::string HookADSpeed::TimeText(double seconds) {
    // Hours are not wrapped into days. 3725.9 s is cut to 3725 and gives "01:02:05"; a negative
    // time gives "00:00:00".
    const long long s = WholeSeconds(seconds);
    return fmt::format("{:02}:{:02}:{:02}", s / 3600, (s % 3600) / 60, s % 60);
}

void HookADSpeed::UpdateAdTime(float addTime) {
    // Set before the routine starts, so that an UpdateUI in between leaves the slider alone.
    doAni = true;
    slider_Handle.SetActive(true);
    engine::Runtime::Current().Routines().Start(*this, DoAddAdTime(addTime), "boost slider");
}

engine::Routine HookADSpeed::DoAddAdTime(float addTime) {
    // Steps are whole, so a time that is no multiple of 240 is overshot: 500 s takes three steps
    // and moves the slider by 720. The next UpdateUI after the animation sets the exact value.
    for (float i = 0; i < addTime;) {
        i += kSliderStep;
        m_Slider.SetValueWithoutNotify(m_Slider.Value() + kSliderStep);
        co_await engine::Seconds{kSliderStepWait};
    }
    doAni = false;
    slider_Handle.SetActive(false);
}

void HookADSpeed::OnClickAD() {
    Play(SoundType::HookAddSpeedTime);
    if (Save().tag_onHookGuid) {
        if (auto* ads = ADManager::Get()) ads->ShowAdOnHookSpeed();
        return;
    }
    // During the port tutorial the boost is free.
    links::HookGuideContinue();
    links::HookAdGetTime(static_cast<int>(kBoostSeconds));
}

void HookADSpeed::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
}

// --- Floating button --------------------------------------------------------------------------------------------

Ad30_MoveHook::Ad30_MoveHook(engine::Node* parent, Hook30ADAsk& wheel)
    : engine::Panel(parent, "Ad30_MoveHook", false), ad_Ctrl(wheel) {
    instance = this;
    SetCaption(ad_btn, "tx_ui_hookWheelBtn");
    ad_btn.onClick.Add([this] { OnClickAD(); });
}

void Ad30_MoveHook::Show(bool ifShow) {
    // Showing it again while shown changes nothing. Hiding clears ifInit, so the next Show(true)
    // goes through Init and makes the button tappable again.
    if (ifShow) {
        if (!ifInit) Init();
        return;
    }
    ifInit = false;
    ad_btn.SetInteractable(false);
    SetActive(false);
}

void Ad30_MoveHook::Init() {
    ifInit = true;
    ad_btn.SetInteractable(true);
    SetActive(true);
}

void Ad30_MoveHook::OnClickAD() {
    Play(SoundType::Click);
    ad_Ctrl.Init();
}

// --- Wheel ------------------------------------------------------------------------------------------------------

Hook30ADAsk::Hook30ADAsk(engine::Node* parent)
    : engine::Panel(parent, "Hook30ADAsk", false), luckyRollerCtrl(links::MakeHookWheel(*this)) {
    instance = this;
    // The blocker lies over the wheel.
    disableInput.SetAsLastSibling();
    SetModal(true);
    Set("title", Tx("tx_ui_hookWheelTitle"));
    SetCaption(ad_btn, "tx_ui_hookWheelSpin");
    ad_btn.onClick.Add([this] { OnClickAD(); });
    btnClose.onClick.Add([this] { OnClickClose(); });
    disableInput.SetModal(true);
}

void Hook30ADAsk::Init() {
    // One-time setup, put off until the first opening. The panel is shown again on each call, with
    // a fresh count.
    if (!isInit) {
        isInit = true;
        maxADCount = core::GameDataController::Instance().hookADMaxCount;
        links::HookWheelInit(luckyRollerCtrl.get());
        disableInput.SetActive(false);
    }
    SetActive(true);
    UpdateUI();
}

void Hook30ADAsk::UpdateUI() {
    // Before the first Init the maximum is still the default and not the one from the game data,
    // so nothing is written.
    if (!isInit) return;
    tx_AdCount.SetText("(" + Digits(Save().hook_Income_ADCount) + "/" + Digits(maxADCount) + ")");
}

void Hook30ADAsk::OnClickAD() {
    Play(SoundType::Click);
    if (Save().hook_Income_ADCount > 0) {
        DoReward();
        return;
    }
    // With no charge left, the message tells the seconds stored in hook_adTime_remain.
    MenuMessage(TxF("tx_code_hasntADCount", {GetTimeString(static_cast<float>(Save().hook_adTime_remain))}),
                SoundType::PopTab);
}

std::string Hook30ADAsk::GetTimeString(float adTime) {
    const long long s = WholeSeconds(adTime);
    // Minutes are not wrapped into hours: 3725 s gives "62分05秒".
    return fmt::format("{:02}分{:02}秒", s / 60, s % 60);
}

void Hook30ADAsk::DoReward() {
    // The charge is spent by the spin, before any video; the record keeps it with its next save.
    --Save().hook_Income_ADCount;
    // The draw comes before the spin because the wheel is told where to stop. m_RollerRes must
    // then stay unchanged until DealReward reads it.
    CalReward();
    // Must come before the spin: without a real wheel, HookWheelSpin calls back at once and
    // DealReward lifts the blocker. Raised afterwards, it would stay up and block the panel.
    disableInput.SetActive(true);
    // The callback can come later, so it checks that the panel still exists. The result crosses as
    // a plain number, so both Rt_Result enums must use the same order.
    links::HookWheelSpin(luckyRollerCtrl.get(), static_cast<int>(m_RollerRes), [self = engine::Ref<Hook30ADAsk>(this)] {
        if (auto* wheel = self.get()) wheel->DealReward();
    });
    UpdateUI();
}

Rt_Result Hook30ADAsk::ResultOfDraw(int draw) {
    // The limits are running sums of the chances: 15, 15 + 30 = 45, 45 + 35 = 80, and the rest. A
    // draw of 44 gives 30 minutes, 45 gives 60.
    if (draw < 15) return Rt_Result::Rt_Result_x20;
    if (draw < 45) return Rt_Result::Rt_Result_x30;
    if (draw < 80) return Rt_Result::Rt_Result_x60;
    return Rt_Result::Rt_Result_x120;
}

void Hook30ADAsk::CalReward() { m_RollerRes = ResultOfDraw(engine::Runtime::Current().Rng().Range(0, 100)); }

int Hook30ADAsk::GetRewardTime(Rt_Result res) {
    switch (res) {
        case Rt_Result::Rt_Result_x20: return 20;
        case Rt_Result::Rt_Result_x30: return 30;
        case Rt_Result::Rt_Result_x60: return 60;
        case Rt_Result::Rt_Result_x120: return 120;
    }
    // Reached only by a value outside the enum.
    return 0;
}

void Hook30ADAsk::DealReward() {
    disableInput.SetActive(false);
    // Passes minutes, not money; the port works out the income.
    links::HookReward30Income(GetRewardTime(m_RollerRes));
}

void Hook30ADAsk::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
}

// --- Income offer -----------------------------------------------------------------------------------------------

HookGetADIncome::HookGetADIncome(engine::Node* parent) : engine::Panel(parent, "HookGetADIncome", false) {
    instance = this;
    SetModal(true);
    Set("title", Tx("tx_ui_hookIncomeTitle"));
    SetCaption(ad_btn, "tx_ui_watchVideo");
    ad_btn.onClick.Add([this] { OnClickAD(); });
    btnClose.onClick.Add([this] { OnClickClose(); });
}

void HookGetADIncome::Init(double t_income, int mins) {
    income = t_income;
    incomeMin_text.SetText(TxF("tx_code_ADIncomeTip", {Digits(mins)}));
    income_text.SetText(MoneyFormat::Default(income));
    SetActive(true);
}

void HookGetADIncome::OnClickAD() {
    Play(SoundType::Click);
    // Keeps the amount at the tap. GetADIncome pays this copy, so an Init during the video does
    // not change the payment.
    adIncome = income;
    if (auto* ads = ADManager::Get()) ads->ShowAdOnHook30Income();
}

void HookGetADIncome::GetADIncome() {
    links::HookAddIncome(adIncome);
    SetActive(false);
    FlyCoins(ani, income);
    NextMenuHint();
}

int HookGetADIncome::GetAniCount(double amount) {
    // Each limit belongs to the next step: 999999 gives 10 coins, 1e6 gives 12. Zero and negative
    // amounts give 10.
    if (amount < 1e6) return 10;
    if (amount < 1e8) return 12;
    if (amount < 1e10) return 16;
    if (amount < 1e12) return 20;
    return 22;
}

void HookGetADIncome::OnClickClose() {
    // The wheel's income is given up, and its charge with it.
    Play(SoundType::Close);
    // Nothing is added to the port here, but the next menu hint still has to be called for, as
    // after a payment.
    SetActive(false);
    NextMenuHint();
}

// --- Offline result ---------------------------------------------------------------------------------------------

HookOfflineForAD::HookOfflineForAD(engine::Node* parent) : engine::Panel(parent, "HookOfflineForAD", false) {
    instance = this;
    SetModal(true);
    Set("title", Tx("tx_ui_hookOfflineTitle"));
    SetCaption(btnClose, "tx_ui_gotIt");
    btnClose.onClick.Add([this] { OnClickClose(); });
}

void HookOfflineForAD::Init(double t_income) {
    income = t_income;
    income_text.SetText(MoneyFormat::Default(income));
    SetActive(true);
}

void HookOfflineForAD::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
    NextMenuHint();
    // Only the picture of the payment: no income is added here.
    FlyCoins(ani, income);
}

bool ShowHookOfflineForAD(const std::string& text) {
    auto* panel = HookOfflineForAD::instance.get();
    if (!panel) return false;
    // Text that is no number opens the panel with 0 and still returns true. False means only that
    // the panel does not exist.
    panel->Init(engine::ParseDouble(text).value_or(0));
    return true;
}

}  // namespace services
