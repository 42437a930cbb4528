// The message chain of the menu: a queue of plain messages, a queue of messages spoken by a partner's
// portrait, and one-shot flags that open the announcement, the store, the partner-sex choice, the
// seven-day sign-in and the start tutorial. The popups of the chain call ShowHintText when they close.
#pragma once

#include <string>
#include <vector>

#include "core/messages/hint_event.h"
#include "core/messages/message_box.h"
#include "engine/object.h"
#include "engine/widgets.h"

namespace family {
class HintWithFere_Main;
}
namespace online {
class AnnouncementManager;
}
namespace idleport {
class HookOfflineTip;
class HookGetRewardTip;
class HookReward;
}  // namespace idleport
namespace services {
class HookOfflineForAD;
class Hook30ForAD;
}  // namespace services
namespace progression {
class HeirloomData;
class Archive_Heirloom_Hint;
class Archive_Challenge_Hint;
class DailyMissionHint;
}  // namespace progression
namespace economy {
class Archive_MarketCtrl;
class Archive_Market_Hint;
}  // namespace economy

namespace core {

class MainHintCtrl : public engine::Panel {
public:
    explicit MainHintCtrl(engine::Node* parent);
    ~MainHintCtrl() override;

    /// The chain of the menu; null outside the "Main" scene.
    static inline engine::Ref<MainHintCtrl> instance;

    /// The chain is busy with its message steps. Kept across scenes until a call passes its end.
    static bool& duringShow();

    // --- Queueing entries ------------------------------------------------------------------------------------
    /// The common call of the meta game.
    void ShowMainOtherHint(const std::string& text, SoundType sound, bool ifPlaySound, HintType_MainOther type);
    /// A message spoken by partner `id`, its portrait mirrored when `turnOver`.
    void ShowFereHint(int id, const std::string& text, SoundType sound, bool turnOver);
    void ShowTalentNotEnough();
    void ShowDiamondNotEnough();
    /// The offline income of the idle port; `times` goes to the popup.
    void ShowHookIncome(const std::string& text, double times);
    /// The offline income with the video offer.
    void ShowHookIncome(const std::string& text);
    /// An idle-port reward; nothing is queued for a reward without a picture.
    void ShowHookReward(const std::string& text, idleport::HookReward& reward);
    void ShowAnnounce() { tag_showAnnounce = true; }

    // --- Detail popups opened at once --------------------------------------------------------------------------
    /// The rate text of heirloom box 0 (silver) or 1 (gold).
    void ShowHeirloomBoxRate(int box);
    void ShowArchive_Heirloom_Hint(progression::HeirloomData& heirloom, const std::string& rankSprite);
    void ShowArchive_Challenge_Hint(int id);
    void ShowArchive_Market_Hint(economy::Archive_MarketCtrl& panel);
    void ShowDailyMissionHint();

    // --- The chain ------------------------------------------------------------------------------------------------
    void ShowHintText();

    bool tag_showStore = false;
    bool tag_showAnnounce = false;
    bool tag_showSiginIn = false;
    bool tag_showWatchADGetDiaTab = false;
    bool tag_showFereSexChange = false;
    bool tag_showStartGuid = false;
    std::vector<HintEvent> listOtherMsg;
    std::vector<HintWithFereEvent> listHintWithFere;

    // --- Boxes and popups of the chain ------------------------------------------------------------------------
    MessageBox objHint;
    MessageBox objTalentNotEnough;
    MessageBox objDiamondNotEnough;
    MessageBox objDiamongNotEnoughAskAD;
    MessageBox objGetDiamondTab;
    MessageBox objHeirloomRate;
    MessageBox objHintForBuyDiamond;
    MessageBox objHintForGetPoint;

    family::HintWithFere_Main* hintWithFere = nullptr;
    online::AnnouncementManager* m_announceTip = nullptr;
    idleport::HookOfflineTip* m_HookOfflineTip = nullptr;
    services::HookOfflineForAD* m_HookOfflineForAD = nullptr;
    services::Hook30ForAD* m_Hook30ForAD = nullptr;
    idleport::HookGetRewardTip* m_HookRewardTip = nullptr;
    progression::Archive_Heirloom_Hint* archive_Heirloom_Hint = nullptr;
    progression::Archive_Challenge_Hint* archive_Challenge_Hint = nullptr;
    economy::Archive_Market_Hint* archive_Market_Hint = nullptr;
    progression::DailyMissionHint* dailyMissionHint = nullptr;

private:
    HintEvent MakeEvent(const std::string& text, SoundType sound, bool ifPlaySound, HintType_MainOther type) const;
    void ShuntOtherHintMsg(const HintEvent& item);
    bool BoxOpen() const;

    // Popups of other features (bodies in core/links/); an opener gives false when its popup is absent.
    void OpenAnnouncement();
    bool OpenFereHint(const HintWithFereEvent& item);
    bool OpenStore();
    bool OpenFereSexChoice();
    void OpenSignInTab();
    void BeginStartGuide();
    bool OpenHookPopup(const HintEvent& item);
    void SetHookOfflineTimes(double times);
};

}  // namespace core
