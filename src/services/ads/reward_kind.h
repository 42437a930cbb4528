// The eighteen purposes of a rewarded video, in the order in which a reward is paid out, with what each
// one needs: its pending flag, the label the analytics events carry, its message when no video is ready
// and which scene it belongs to.
#pragma once

#include <array>

namespace core {
class Global;
}

namespace services {

enum class RewardKind : int {
    DelayRetired = 1,
    AddMoney,
    AddMoneyNew,
    Industry,
    RollHeirloomBox,
    Diamond,
    DoubleTalent,
    DoubleTalentQualifying,
    DoubleTalentDrama,
    AddPlayTimeDrama,
    GetPackRoom,
    RefreshFere,
    RefreshShop,
    AvoidMood,
    HookSpeed,
    HookDouble,
    Hook30,
    DailyMissionDouble,
};
inline constexpr int kRewardKindCount = 18;

/// Whose message chain a kind talks to, and whose scene its reward needs.
enum class RewardScene { Life, Menu };

struct RewardKindInfo {
    RewardKind kind;
    bool core::Global::*flag;
    const char* sourceLabel;
    const char* noVideoKey;
    RewardScene scene;
    /// The offer panel that asked is shown again when no video is ready.
    bool showPanelAgain;
};

/// Every kind, in the order of the reward dispatch.
const std::array<RewardKindInfo, kRewardKindCount>& RewardKinds();
const RewardKindInfo& InfoOf(RewardKind kind);
/// The kind's pending flag on the run's flags.
bool& PendingFlag(RewardKind kind);
/// Clears all eighteen pending flags.
void ClearPendingFlags();

}  // namespace services
