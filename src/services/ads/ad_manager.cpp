/*
 * Pays the rewards of watched videos and runs the clock that the video adapter's timeouts depend
 * on. A request passes through a show method to the adapter, which sets the kind's pending flag.
 * When the SDK confirms the reward, the adapter calls Reward for the kinds in turn, and the
 * function whose flag is set takes it, changes the run or the save and refreshes the panel
 * concerned. Taking the flag ties one payment to one request, so a repeated report pays nothing.
 * Scenes and panels are looked up again at payment, because they may have closed since the
 * request.
 */
#include "services/ads/ad_manager.h"

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/hint_for_science_tree_point.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/messages/mod_event_tip.h"
#include "core/run/game_data_controller.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/stream/time_tool.h"
#include "services/analytics/third_plugins_init.h"
#include "services/common/context.h"
#include "services/hook/hook_ad_panels.h"
#include "services/links/links.h"
#include "services/offers/industry_ad_ask.h"
#include "services/offers/refresh_ad_ask.h"
#include "services/offers/watch_ad_add_money.h"
#include "services/offers/watch_ad_add_money_new.h"
#include "services/offers/watch_ad_get_diamond.h"

namespace services {

namespace {

constexpr int kExtraYears = 5;
constexpr std::int64_t kPackRoomPlaces = 20;
constexpr int kHookBoostSeconds = 3600;

/// The five money videos of a life, from the first to the fifth.
constexpr float kMoneyRates[] = {0.1f, 0.08f, 0.06f, 0.04f, 0.02f};
// Runs parallel to kMoneyRates: one turn index reads both arrays, so they must keep the same
// length, and the 0 to 4 range test in WatchMovicADReward must follow them.
constexpr double kMoneyBases[] = {100000, 80000, 60000, 40000, 20000};
/// What a money video pays beyond the fifth (reachable only by asking without the limit test).
constexpr float kMoneyRateBeyond = 0.01f;

core::GameDataController& Run() { return core::GameDataController::Instance(); }

bool SceneLoaded(RewardScene scene) { return scene == RewardScene::Life ? Life() != nullptr : Menu() != nullptr; }

// Stores a cooldown as two preferences, its length and its starting time in China time. Both
// callers store the length held in ADCD_mainGetDiamond; only the keys differ.
void StampCooldown(const char* surplusKey, const char* stampKey) {
    auto& prefs = *engine::Runtime::Current().GetPorts().prefs;
    prefs.SetFloat(surplusKey, Run().ADCD_mainGetDiamond);
    prefs.SetString(stampKey, TimeTool::FormatDateTime(TimeTool::ChinaNow()));
}

}  // namespace

// HasInstance is asked first so that a caller who comes too early gets null and never reaches
// Instance().
ADManager* ADManager::Get() { return HasInstance() ? &Instance() : nullptr; }

void ADManager::OnAwake() {
    // The list must be emptied before Init, because Init adds the adapter's own timeout check to
    // it. In the other order that check would be lost and a stuck load or click lock would not
    // time out.
    CheckEvent.Clear();
    m_Manager.Init(*this);
}

void ADManager::OnStart() {
    ThirdPluginsInit::Instance().Init();
    engine::Runtime::Current().Routines().Start(*this, Tick(), "video service tick");
}

// The first check comes after the extra second plus one dealtime, two seconds with the default of
// 1. The handlers receive dealtime as the elapsed time, so the wait and the argument must stay the
// same value.
engine::Routine ADManager::Tick() {
    co_await engine::Seconds{1.0};
    for (;;) {
        co_await engine::Seconds{dealtime};
        CheckEvent(dealtime);
    }
}

void ADManager::DelayDo(std::function<void(const std::string&)> delayDoEvent, std::string sceneid, float waitTime) {
    if (delatEvent) return;
    delatEvent = std::move(delayDoEvent);
    engine::Runtime::Current().Routines().Start(*this, HoldBack(std::move(sceneid), waitTime), "delay");
}

// The scene id is taken by value because the routine outlives the call to DelayDo; a reference
// could dangle after the wait.
engine::Routine ADManager::HoldBack(std::string sceneid, float waitTime) {
    co_await engine::Seconds{waitTime};
    // The slot is emptied before the action runs, so the action may itself call DelayDo and hold
    // back a new one.
    auto action = std::move(delatEvent);
    delatEvent = nullptr;
    if (action) action(sceneid);
}

// Reads and clears the flag in one step, before any reward work is done, so a second call for the
// same request gets false.
bool ADManager::Take(RewardKind kind) {
    bool& flag = PendingFlag(kind);
    return std::exchange(flag, false);
}

void ADManager::Reward(RewardKind kind) {
    const auto& info = InfoOf(kind);
    if (PendingFlag(kind) && !SceneLoaded(info.scene)) {
        // Its scene is gone: the reward has nothing to act on, and must not be paid later elsewhere.
        PendingFlag(kind) = false;
        MSDKManager::Log(std::string("奖励所属的场景已不在：") + info.sourceLabel);
        return;
    }
    using K = RewardKind;
    // Each function tests its own flag again, so the adapter can call Reward for every kind and
    // the ones not pending return at once.
    switch (kind) {
        case K::DelayRetired: DelayRetiredByAd(); break;
        case K::AddMoney: WatchMovicADReward(); break;
        case K::AddMoneyNew: WatchMovicADRewardNew(); break;
        case K::Industry: WatchMovicADReward_Industry(); break;
        case K::RollHeirloomBox: RollHeirloomADBoxReward(); break;
        case K::Diamond: DiamondADReward(); break;
        case K::DoubleTalent: DoubleSciencePointADReward(); break;
        case K::DoubleTalentQualifying: DoubleSciencePointADReward_Qualifying(); break;
        case K::DoubleTalentDrama: DoubleSciencePointADReward_Drama(); break;
        case K::AddPlayTimeDrama: AddPlayTime_Drama(); break;
        case K::GetPackRoom: GetPackRoomADReward(); break;
        case K::RefreshFere: GetRefeshFereReward(); break;
        case K::RefreshShop: GetRefeshShopReward(); break;
        case K::AvoidMood: GetAvoidReward(); break;
        case K::HookSpeed: GetHookSpeedADReward(); break;
        case K::HookDouble: GetHookDIncomeADReward(); break;
        case K::Hook30: GetHook30Reward(); break;
        case K::DailyMissionDouble: GetDailyMissionReward(); break;
    }
}

void ADManager::DelayRetiredByAd() {
    if (!Take(RewardKind::DelayRetired)) return;
    core::Player::Instance().AddMaxYear(kExtraYears);
    if (auto* life = Life()) life->HasAD();
}

void ADManager::WatchMovicADReward() {
    if (!Take(RewardKind::AddMoney)) return;
    auto& run = Run();
    auto& hero = core::Player::Instance();
    // The turn must be worked out before surplusAddMoney is lowered at the end, or this video
    // would be paid at the next turn's rate.
    const int i = MoneyVideoTurn(run.surplusAddMoney);
    const bool inRange = i >= 0 && i <= 4;
    const float rate = inRange ? kMoneyRates[i] : kMoneyRateBeyond;
    const double base = inRange ? kMoneyBases[i] : 0;
    // The bonus is a share of the total money before this payment, and a negative total counts as
    // 0. With a total of 1,000,000, turn 0 pays 100,000 + 100,000 = 200,000 and turn 4 pays 20,000
    // + 20,000 = 40,000; outside the range the base is 0 and the bonus 10,000.
    const std::int64_t bonus = engine::RoundToLong(std::max(hero.GetTotalMoney(), 0.0) * rate);
    const double amount = base + static_cast<double>(bonus);
    hero.money += amount;
    hero.RecordByTotalMoney();
    if (auto* hints = LifeHints()) {
        hints->ShowOtherInformEventHint(
            TxF("tx_code_addMoneyResult",
                {TenThousands(amount), Digits(engine::RoundToLong(base)), engine::FormatFloat(rate * 100)}),
            SoundType::PopTab, true, core::HintType_GameOther::Common);
        hints->ShowHintText();
    }
    --run.surplusAddMoney;
    // Refreshed after the decrement, so that the offer sees the new count.
    if (auto* offer = WatchADAddMoney::instance.get()) offer->UpdateUI_Count();
}

void ADManager::WatchMovicADRewardNew() {
    if (!Take(RewardKind::AddMoneyNew)) return;
    if (auto* panel = WatchADAddMoneyNew::instance.get()) panel->RewardWithoutAD();
}

void ADManager::WatchMovicADReward_Industry() {
    if (!Take(RewardKind::Industry)) return;
    if (auto* panel = IndustryADAsk::instance.get()) panel->RewardAD();
}

// Looks at the flag without taking it, since the menu's lottery is asked first whether it pays the
// box. The flag is cleared on both paths, so the box is not paid twice.
void ADManager::RollHeirloomADBoxReward() {
    if (!PendingFlag(RewardKind::RollHeirloomBox)) return;
    // The menu's lottery pays its own box, so that the heirloom is shown as it is opened.
    if (links::HeirloomLotteryPaysADBox()) {
        PendingFlag(RewardKind::RollHeirloomBox) = false;
        return;
    }
    Take(RewardKind::RollHeirloomBox);
    ++Save().heirloomADBoxTime;
    // The raised box count is saved before the draw starts.
    SaveRecord();
    links::HeirloomAdBoxDraw();
    StampCooldown(kSurplusOpenHeirloomBox, kADTimeRecordOpenHeirloomBox);
}

void ADManager::DiamondADReward() {
    if (!Take(RewardKind::Diamond)) return;
    const auto& amounts = Run().listDiamondADReward;
    auto& save = Save();
    // A count below 0 (a damaged record) pays the first amount rather than failing.
    const std::size_t n = static_cast<std::size_t>(std::max(save.diamondAdTime, 0));
    // The count picks the amount and the last amount repeats: with three amounts, counts 0, 1 and
    // 2 pay the first, second and third, and 5 still pays the third. The empty test must come
    // first, because size() - 1 would wrap round on an empty list.
    const double amount = amounts.empty() ? 0 : amounts[std::min(n, amounts.size() - 1)];
    save.diamondAdTime = static_cast<std::int32_t>(n) + 1;
    save.diamond += amount;
    SaveRecord();
    // The cooldown is written before the offers below run CheckCD.
    StampCooldown(kSurplusMainGetDiamond, kADTimeRecordMainGetDiamond);
    auto* menu = Menu();
    // Reward gets here only with the menu loaded, so this branch serves a direct call. The
    // diamonds are already saved by then; only the way of telling the player differs.
    if (!menu) {
        NextLifeHint();
        return;
    }
    menu->UpdateDiamond();
    // Both offers of the menu show the day's count.
    for (auto* offer : {menu->watchADGetDiamond, menu->watchADGetDiamond2}) {
        if (!offer) continue;
        offer->UpdateUI();
        offer->CheckCD();
    }
    if (auto* hints = MenuHints()) {
        hints->ShowMainOtherHint(engine::FormatDouble(amount), SoundType::Click, true,
                                 core::HintType_MainOther::GetDiamond);
        hints->ShowHintText();
    }
}

void ADManager::DoubleSciencePointADReward() {
    if (!Take(RewardKind::DoubleTalent)) return;
    auto* life = Life();
    auto* popup = life ? life->hintForScienceTreePoint : nullptr;
    auto& save = Save();
    // Adds twice the points shown in the popup, so 3 points add 6. Without the popup nothing is
    // added, yet the video is still counted and the record saved.
    save.talentPoint += 2 * (popup ? popup->curPoint : 0);
    ++save.doublePointTimes_AD;
    Play(SoundType::AddMoney);
    SaveRecord();
    if (popup) popup->SetMsgAfterShare();
}

// Same payment as DoubleSciencePointADReward, but the points come from the ranked result, and the
// save is written before that screen is told to change.
void ADManager::DoubleSciencePointADReward_Qualifying() {
    if (!Take(RewardKind::DoubleTalentQualifying)) return;
    auto& save = Save();
    save.talentPoint += 2 * links::RankedTalentPoints();
    ++save.doublePointTimes_AD;
    SaveRecord();
    links::RankedTalentAfterShare();
}

void ADManager::DoubleSciencePointADReward_Drama() {
    if (!Take(RewardKind::DoubleTalentDrama)) return;
    auto& save = Save();
    save.talentPoint += 2 * links::ScenarioRanklistTalentPoints();
    ++save.doublePointTimes_AD;
    SaveRecord();
    links::ScenarioTalentPopupAfterShare();
}

void ADManager::AddPlayTime_Drama() {
    if (!Take(RewardKind::AddPlayTimeDrama)) return;
    auto& save = Save();
    // The extra play is given by lowering the count of plays, so a count of 3 becomes 2, while
    // dramaADcount separately counts the videos watched for it.
    --save.dramaPlayCount;
    ++save.dramaADcount;
    SaveRecord();
    links::ScenarioPickerUpdate();
    MenuMessage(Tx("tx_code_dramaADHint"), SoundType::PopTab);
}

void ADManager::GetPackRoomADReward() {
    if (!Take(RewardKind::GetPackRoom)) return;
    core::Player::Instance().BuyPackRoom(kPackRoomPlaces, 0.0);
    links::WarehouseCountUpdate();
    LifeMessage(TxF("tx_code_addPackRoom", {Digits(kPackRoomPlaces)}), SoundType::PopTab);
    // Lowered before the state update below, so that the update sees the remaining number of
    // videos.
    --Run().getPackRoomTime;
    links::PackRoomVideoStateUpdate();
}

void ADManager::GetRefeshFereReward() {
    if (!Take(RewardKind::RefreshFere)) return;
    // The use is counted even when the panel has closed and no refresh follows;
    // GetRefeshShopReward does the same.
    --Run().refeshFereTime;
    if (auto* panel = FereRefeshADAsk::instance.get()) panel->DoRefeshFere();
}

void ADManager::GetRefeshShopReward() {
    if (!Take(RewardKind::RefreshShop)) return;
    --Run().refeshShopTime;
    if (auto* panel = GoodRefeshADAsk::instance.get()) panel->DoRefeshShop();
}

void ADManager::GetAvoidReward() {
    if (!Take(RewardKind::AvoidMood)) return;
    auto* hints = LifeHints();
    // The mood tip is reached through the life scene's hints, and either may be missing; the flag
    // has been taken by then, so the reward is not kept for later.
    if (hints && hints->modEventTip) hints->modEventTip->ModAdReward();
}

void ADManager::GetHookSpeedADReward() {
    if (!Take(RewardKind::HookSpeed)) return;
    links::HookAdGetTime(kHookBoostSeconds);
}

void ADManager::GetHookDIncomeADReward() {
    if (!Take(RewardKind::HookDouble)) return;
    links::HookOfflineDouble();
}

void ADManager::GetHook30Reward() {
    if (!Take(RewardKind::Hook30)) return;
    if (auto* panel = HookGetADIncome::instance.get()) panel->GetADIncome();
}

void ADManager::GetDailyMissionReward() {
    if (!Take(RewardKind::DailyMissionDouble)) return;
    links::DailyMissionDoubleReward();
}

}  // namespace services
