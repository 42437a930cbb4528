/*
 * Holds the fixed table that ties each reward kind to its pending flag, analytics label, no-video
 * message, scene and panel behaviour. The flags themselves live in Global and are reached through
 * member pointers, so the adapter that arms them and the service that takes them share one state.
 */
#include "services/ads/reward_kind.h"

#include "core/run/global.h"

namespace services {

namespace {

using core::Global;
using K = RewardKind;
using S = RewardScene;

constexpr const char* kNoCinema = "tx_code_hasntCinemaTip";
constexpr const char* kNoAd = "tx_code_NoadForShow";

// Rows must stand in the order of the enum's values, because InfoOf finds them by position; the
// reward dispatch also follows this order. Kinds may share a label, as the three talent kinds do,
// and then look alike in the analytics.
constexpr std::array<RewardKindInfo, kRewardKindCount> kKinds{{
    {K::DelayRetired, &Global::tag_delayRetired, "加长年限", kNoCinema, S::Life, true},
    {K::AddMoney, &Global::tag_ADAddMoney, "加钱", kNoCinema, S::Life, true},
    {K::AddMoneyNew, &Global::tag_ADAddMoneyNew, "加钱", kNoCinema, S::Life, true},
    {K::Industry, &Global::tag_ADIndustry, "产业翻倍", kNoCinema, S::Life, true},
    {K::RollHeirloomBox, &Global::tag_rollHeirloomADBox, "抽传家宝", kNoCinema, S::Menu, true},
    {K::Diamond, &Global::tag_diamondADReward, "加钻石", kNoAd, S::Menu, false},
    {K::DoubleTalent, &Global::tag_DoubelSciencePointAD, "双倍天赋点", kNoAd, S::Life, false},
    {K::DoubleTalentQualifying, &Global::tag_DoubelSciencePointAD_Qualifying, "双倍天赋点", kNoAd, S::Life, false},
    {K::DoubleTalentDrama, &Global::tag_DoubelSciencePointAD_Drama, "双倍天赋点", kNoAd, S::Life, false},
    {K::AddPlayTimeDrama, &Global::tag_AddPlayTime_Drama, "剧本加次数", kNoAd, S::Menu, false},
    {K::GetPackRoom, &Global::tag_getPackRoomAD, "增加仓库", kNoCinema, S::Life, false},
    {K::RefreshFere, &Global::tag_refeshFereAD, "刷新伴侣属性", kNoCinema, S::Life, false},
    {K::RefreshShop, &Global::tag_refeshShopAD, "刷新市场行情", kNoCinema, S::Life, false},
    {K::AvoidMood, &Global::tag_avoidAD, "避免心情惩罚", kNoCinema, S::Life, false},
    {K::HookSpeed, &Global::tag_ADHookSpeed, "挂机系统加速", kNoAd, S::Menu, false},
    {K::HookDouble, &Global::tag_ADHookDouble, "离线双倍", kNoAd, S::Menu, false},
    {K::Hook30, &Global::tag_ADHook30, "挂机广告收益", kNoAd, S::Menu, false},
    {K::DailyMissionDouble, &Global::tag_ADDailyMissionDouble, "每日双倍", kNoAd, S::Menu, false},
}};

}  // namespace

const std::array<RewardKindInfo, kRewardKindCount>& RewardKinds() { return kKinds; }

// Kind values start at 1, so value 1 reads row 0. The index is not checked: a value of 0 or above
// kRewardKindCount would read outside the table.
const RewardKindInfo& InfoOf(RewardKind kind) { return kKinds[static_cast<std::size_t>(kind) - 1]; }

// Returns a reference into Global, so callers can arm or clear the flag as well as read it.
bool& PendingFlag(RewardKind kind) { return Global::Instance().*(InfoOf(kind).flag); }

void ClearPendingFlags() {
    for (const auto& info : kKinds) Global::Instance().*(info.flag) = false;
}

}  // namespace services
