/*
 * Runs the port: it loads the saved state, derives the ships' figures, advances the ships and pays
 * for their trips. Init does its work once and hands over to InitHook, which can also rebuild
 * everything when called with doClear. Figures flow from m_data through RefeshData into fields
 * that DoShipIncome reads, and the income goes back into m_data and the record. The screen's parts
 * are tested before use, so ships sail and earn with no screen bound.
 */
#include "idleport/hook_ctrl.h"

#include "engine/clip.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "foundation/anim/clip_table.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"
#include "foundation/stream/time_tool.h"
#include "idleport/hubs.h"
#include "idleport/rewards/hook_reward.h"
#include "idleport/rewards/hook_reward_ctrl.h"
#include "idleport/screen/guid_hook.h"
#include "idleport/screen/hook_ani_ctrl.h"
#include "idleport/screen/hook_screen.h"
#include "idleport/screen/hook_special_up_ctrl.h"
#include "idleport/screen/hook_ui_ctrl.h"

namespace idleport {
namespace {

/// What the port keeps for the whole process, before and after its controller exists.
struct HookStatics {
    bool showOfflineIncome = true;
    // The boost tests here ask for a value above 0, so -1 stands for no boost running.
    engine::Scrambled<float> adTime_remain = -1;
    bool ifCanAdSpeed = false;
    bool ifADIncomRecordTime = false;
    bool ifNeedRedTip = false;
};

HookStatics& Statics() { return engine::CurrentRuntime().Single<HookStatics>(); }

}  // namespace

bool& HookCtrl::showOfflineIncome() { return Statics().showOfflineIncome; }
engine::Scrambled<float>& HookCtrl::adTime_remain() { return Statics().adTime_remain; }
bool& HookCtrl::ifCanAdSpeed() { return Statics().ifCanAdSpeed; }
bool& HookCtrl::ifADIncomRecordTime() { return Statics().ifADIncomRecordTime; }
bool& HookCtrl::ifNeedRedTip() { return Statics().ifNeedRedTip; }

// Null while no instance exists, so callers must test the result, as the sound callback below
// does.
HookCtrl* HookCtrl::_instance() { return HasInstance() ? &Instance() : nullptr; }

HookCtrl::HookCtrl() {
    auto& runtime = engine::CurrentRuntime();
    // The port's tips and calls play clips of the shipped table; it is read once if nobody has yet.
    if (!runtime.Clips().Find(HookAniCtrl::kClip)) ClipTable::Load(runtime);
    runtime.onPause.Add([this](bool isPause) { OnPause(isPause); }, this, "port");
    runtime.onQuit.Add(
        [this] {
            // Before Init has read the save, m_data does not hold the player's progress, and
            // writing it would overwrite the record.
            if (tag_init) SaveNow();
        },
        this, "port");
    SoundCtrl::instance().hookSpeedUpShowing = [] {
        const HookCtrl* port = _instance();
        return port && port->showState && adTime_remain() > 0;
    };
}

HookCtrl::~HookCtrl() {
    // At shutdown the runtime can be gone first, and then there is nothing to unregister from.
    // Otherwise the handlers must go, since they capture this.
    if (!engine::Runtime::Exists()) return;
    auto& runtime = engine::CurrentRuntime();
    runtime.onPause.Remove(this, "port");
    runtime.onQuit.Remove(this, "port");
    SoundCtrl::instance().hookSpeedUpShowing = nullptr;
}

void HookCtrl::InitRender() {
    // The port screen belongs to the menu and stays closed until its button opens it.
    if (auto* screen = Screen()) screen->SetActive(false);
}

void HookCtrl::Init() {
    if (tag_init) return;
    ReadHookSaveData();
    if (auto* screen = Screen()) screen->guide.ApplySwitches();
    auto& record = PlayerPrfsTools::PlayData();
    if (!record.tag_onHookGuid) {
        // The first visit: no time away is paid, and the port starts anew but keeps its harbours.
        if (auto* screen = Screen()) screen->guide.BeginGuid();
        // Cleared before InitHook runs, which would otherwise pay for the time since incomeTime.
        showOfflineIncome() = false;
        m_data.ResetForFirstVisit();
        adTime_remain() = -1;
        real_Speed_Rate = 1;
        real_Reward_Rate = 1;
    }
    CheckIncomeADState();
    InitHook(false);
    // The tag_init test at the top keeps a second Init from starting a second timer.
    engine::CurrentRuntime().Routines().Start(*this, OneSecondTimer(), "HookCtrl.Timer");
}

void HookCtrl::InitHook(bool doClear) {
    // Comes first because the steps below use the derived figures, such as extraPort_Count for the
    // harbours.
    RefeshData();
    tag_init = true;
    InitScreenParts(doClear);
    if (showOfflineIncome()) {
        const auto& incomeTime = PlayerPrfsTools::PlayData().hookSave.incomeTime;
        if (!incomeTime.empty()) CalOfflineIncome(incomeTime);
        // Cleared even when incomeTime is empty, so a later InitHook does not pay for the same
        // absence again.
        showOfflineIncome() = false;
    }
    if (!m_portCtrl.isInit || doClear) {
        m_portCtrl.Init(m_data.save_PortList, extraPort_Count);
        // The record holds the port's list of harbours: a harbour drawn now is saved with it.
        PlayerPrfsTools::PlayData().hookSave.save_PortList = m_data.save_PortList;
        // Reset before LoadAllLine, so that lines set up for the former harbours do not count as
        // ready for the new ones.
        m_lineCtrl.isInit = false;
    }
    m_lineCtrl.LoadAllLine(m_portCtrl, doClear);
    m_shipCtrl.Init(*this, doClear);
    m_shipCtrl.ShowOrHide(showState);
    CheckDoSpeedBuff();
}

void HookCtrl::InitScreenParts(bool doClear) {
    if (auto* ui = m_UICtrl.get()) ui->Init(*this);
    if (auto* special = m_specialCtrl.get()) special->Init(*this, doClear);
    if (auto* rewards = m_rewardCtrl.get()) {
        rewards->Init(*this, doClear);
    } else {
        // Without a menu the claimed rewards are applied all the same.
        for (const auto& reward : HookRewardDBModel::Instance().GetList())
            if (IsClaimed(reward.ID)) reward.DoReward();
    }
}

void HookCtrl::BindScreen(HookScreen& screen) {
    m_gameObject = &screen;
    m_UICtrl = &screen.ui;
    m_specialCtrl = &screen.specialUp;
    m_rewardCtrl = &screen.rewards;
    showState = false;
    m_shipCtrl.ShowOrHide(false);
    // A screen bound before Init gets its parts set up later by InitHook; one bound afterwards has
    // to be set up here.
    if (tag_init) InitScreenParts(false);
}

void HookCtrl::OnClickShow() {
    SoundCtrl::instance().Play(SoundType::Click);
    Init();
    // Set before RefeshUI, which skips the panel's figures while showState is false.
    showState = true;
    // The root shows first, so that the panel's looping calls start as it is drawn.
    if (auto* screen = Screen()) screen->SetActive(true);
    RefeshUI();
    m_shipCtrl.ShowOrHide(true);
    if (auto* screen = Screen()) screen->tips.ShowAni();
    if (auto* ui = m_UICtrl.get()) {
        ui->RefeshAdBtnSpeed();
        ui->UpdateSpeedAd();
    }
    if (adTime_remain() > 0) SoundCtrl::instance().PlayHookSpeedBg(true);
}

void HookCtrl::OnClickClose() {
    SoundCtrl::instance().Play(SoundType::Close);
    // Closing only hides the port: OnUpdate goes on advancing the ships, and their income is still
    // paid.
    showState = false;
    m_shipCtrl.ShowOrHide(false);
    if (auto* screen = Screen()) {
        screen->SetActive(false);
        screen->tips.HideAni();
    }
    SoundCtrl::instance().PlayHookSpeedBg(false);
}

void HookCtrl::RefeshData() {
    ship_count = m_data.GetShipCount();
    ship_load = m_data.GetShipLoad();
    ship_speedCa = m_data.GetShipSpeedCa();
    // Derived from ship_speedCa, so that has to be refreshed first. These fields are copies and
    // stay stale after a change to m_data until this runs again.
    ship_speed = m_data.GetShipSpeed(ship_speedCa);
    extraPort_Count = m_data.GetExtraPortCount();
    extraAdd = m_data.GetExtraAdd();
}

void HookCtrl::RefeshUI() {
    if (showState) {
        if (auto* ui = m_UICtrl.get()) ui->RefeshUI();
        if (auto* rewards = m_rewardCtrl.get()) rewards->RefeshItemsHigh();
    }
    if (auto* rewards = m_rewardCtrl.get()) {
        rewards->RefeshRewardAni();
    } else {
        // Without a reward list to work out the red tip, the flag is taken straight from the
        // port's level.
        ifNeedRedTip() = HookRewardCtrl::AnyClaimable(m_data.hook_Lv);
    }
}

double HookCtrl::DoShipIncome(std::int32_t line_distance, std::int32_t shipCount) {
    // Sailing time plus the wait, which the speed rate shortens. Distance 100 at real speed 10,
    // with a wait of 2 and a rate of 1, takes 12.
    const double tripTime = static_cast<double>(line_distance) / GetRealSpeed() +
                            static_cast<double>(portWaitTime) / static_cast<double>(real_Speed_Rate);
    // extraAdd is a percentage on top of the base: 0 gives 1 and 100 gives 2.
    const double bonus = (extraAdd + 100) / 100;
    // Rounded once, at the end. A trip of 12 with ship_speedCa 5, load 3, two ships, bonus 2 and
    // reward rate 1 pays 720.
    const double income = static_cast<double>(
        engine::RoundToLong(tripTime * ship_speedCa * ship_load * shipCount * bonus * real_Reward_Rate));
    // Added before the write, so that the record includes this trip.
    m_data.AddIncome(income);
    WriteHookSaveData();
    RefeshUI();
    return income;
}

void HookCtrl::WriteHookSaveData() {
    // Starts from a copy of the record, so fields that nothing here sets keep their saved values.
    HookSaveData save = PlayerPrfsTools::PlayData().hookSave;
    m_data.WriteTo(save);
    save.adTime_remain = adTime_remain();
    save.incomeTime = TimeTool::GetNewTime(TimeTool::ChinaNow(), save.incomeTime);
    PlayerPrfsTools::SaveHookData(save, ifCanWrite);
    // ifCanWrite serves one write: it is passed on above and then lowered until something raises
    // it again.
    if (ifCanWrite) ifCanWrite = false;
}

void HookCtrl::ReadHookSaveData() {
    const auto& save = PlayerPrfsTools::PlayData().hookSave;
    m_data.ReadFrom(save);
    adTime_remain() = save.adTime_remain;
}

void HookCtrl::SaveNow() {
    // Upgrades, claims and paid income would otherwise wait for the throttle, and a quit loses them.
    WriteHookSaveData();
    // Follows WriteHookSaveData, so that the user data saved here is the record as just updated.
    PlayerPrfsTools::SaveUserData(PlayerPrfsTools::PlayData());
}

NodeGeometry::Vec3 HookCtrl::GetAniTargetP() const {
    // The money text is a target only while the port is open; otherwise the hub's red point
    // serves.
    if (showState && m_UICtrl) return NodeGeometry::Position(m_UICtrl->money_text);
    return hubs::HookRedPointPosition();
}

void HookCtrl::OnUpdate() {
    const double deltaTime = engine::CurrentRuntime().DeltaTime();
    // The countdown runs before the ships, so they advance with whatever it changed this frame.
    if (m_countdownRunning) CountDownBoost(deltaTime);
    if (tag_init) m_shipCtrl.Advance(deltaTime);
}

}  // namespace idleport
