// What core calls of the idle port: its parts of the menu scene, the menu's port steps and buttons, and
// the port's popups in the menu's message chain.
#include "core/links/links.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/scenes/main_scene.h"
#include "engine/numbers.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_type.h"
#include "idleport/hook_ctrl.h"
#include "idleport/links/links.h"
#include "idleport/rewards/hook_get_reward_tip.h"
#include "idleport/rewards/hook_reward.h"
#include "idleport/screen/hook_offline_tip.h"
#include "idleport/screen/hook_screen.h"

namespace core {

namespace links {
// Hands the two popups to the scene's message chain. The chain keeps plain pointers to parts added
// to the same scene, and the functions below test them for null before use.
void AddIdlePortMainParts(MainScene& scene) {
    scene.Add<idleport::HookScreen>(&scene);
    scene.hints.m_HookOfflineTip = &scene.Add<idleport::HookOfflineTip>(&scene);
    scene.hints.m_HookRewardTip = &scene.Add<idleport::HookGetRewardTip>(&scene);
}
}  // namespace links

void MainCtrl::HookInitRender() { idleport::HookCtrl::Instance().InitRender(); }
void MainCtrl::HookInit() { idleport::HookCtrl::Instance().Init(); }
void MainCtrl::OpenHook() { idleport::HookCtrl::Instance().OnClickShow(); }
bool MainCtrl::HookTutorialDone() const { return PlayerPrfsTools::PlayData().tag_onHookGuid; }
// Reads the static flag instead of going through Instance(), so asking does not need a controller.
bool MainCtrl::HookNeedsAttention() const { return idleport::HookCtrl::ifNeedRedTip(); }

// Returns whether a popup was opened: false for a type that is not the port's and for a popup that
// is absent. A reward's text need not be a number; the parsed amount is then unused, because that
// case passes the text itself.
bool MainHintCtrl::OpenHookPopup(const HintEvent& item) {
    // The amounts come back from the texts they were queued with, whole digits that read back exactly.
    const double amount = engine::ParseDouble(item.text).value_or(0);
    switch (item.type_mainOther) {
        case HintType_MainOther::HookOffIncomeTip:
            if (!m_HookOfflineTip) return false;
            m_HookOfflineTip->Init(amount);
            return true;
        case HintType_MainOther::HookOffIncomeTipAD: return idleport::links::OpenTripledOfflinePopup(amount);
        case HintType_MainOther::HookReward:
            if (!m_HookRewardTip) return false;
            m_HookRewardTip->Init(item.text);
            return true;
        default: return false;
    }
}

// The factor is stored on the popup itself and does not travel with a queued message; without the
// popup it is dropped.
void MainHintCtrl::SetHookOfflineTimes(double times) {
    if (m_HookOfflineTip) m_HookOfflineTip->times = static_cast<float>(times);
}

// Queues nothing when the reward has no picture key or the popup is absent. A "fere" reward uses
// the key just for that check and takes its portrait by the sex in the save record; other types
// look their picture up by the key.
void MainHintCtrl::ShowHookReward(const std::string& text, idleport::HookReward& reward) {
    const std::string key = reward.GetRewardSprite();
    if (key.empty() || !m_HookRewardTip) return;
    m_HookRewardTip->type = reward.rewardType;
    m_HookRewardTip->icon_Sprite =
        reward.rewardType == "fere" ? idleport::links::FerePortrait(reward.fereId, PlayerPrfsTools::PlayData().fereSex)
                                    : Util::ToLanguageImg(key);
    ShowMainOtherHint(text, SoundType::PopTab, true, HintType_MainOther::HookReward);
}

}  // namespace core
