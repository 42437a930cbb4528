// The hub of the menu, the "Main" scene: the load that happens once per process, the thirteen init steps
// that run on every entry, the menu's buttons with their unlock gates, the heirloom free-box countdown
// and the three ways of starting a life. Its fields point to every menu panel.
//
// The calls it makes into other features are members listed under "Steps into other features"; their
// bodies live in core/links/, one file per feature.
#pragma once

#include <string>

#include "core/game/game_ctrl.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "foundation/language/replace.h"

namespace economy {
class StoreCtrl;
}
namespace family {
class FereChooseSex;
}
namespace events {
class DramaShow_Main;
}
namespace progression {
class AchievementShow;
class TalentShow;
class TalentUpGradeTab;
class HeirloomShow;
class HeirloomLottery;
class HeirloomEquip;
class HeirloomUpStar;
class HeirloomEquipItemMsg;
class Guid_Talent;
class Guid_Heirloom;
class Guid_Heirloom_Before;
class SignInRewardShow_7;
class SignInRewardGetHint_7;
class DailyMissionCtrl;
}  // namespace progression
namespace online {
class RanklistCtrl;
class QualifyEnter;
class Guid_Qualify;
}  // namespace online
namespace services {
class WatchADGetDiamond;
class WriteName;
}  // namespace services

namespace core {

class MainLoading;
class MainMenuCtrl;
class MainHintCtrl;
class SelfSummary;
class ArchiveCtrl;

class MainCtrl : public engine::Panel {
public:
    explicit MainCtrl(engine::Node* parent);
    ~MainCtrl() override;

    /// The hub of the menu; null outside the "Main" scene.
    static inline engine::Ref<MainCtrl> instance;

    /// State of the process that outlives the menu scene.
    struct ProcessState {
        /// The once-per-process load has run.
        bool hasLoad = false;
        /// From the start of the first load until the last init step.
        bool duringLoad = false;
    };
    static ProcessState& Process();

    // --- Panels of the menu (set when the scene is built) ---------------------------------------------------
    MainLoading* mainLoading = nullptr;
    MainMenuCtrl* objMenu = nullptr;
    MainHintCtrl* mainHintCtrl = nullptr;
    SelfSummary* selfSummary = nullptr;
    ArchiveCtrl* archiveCtrl = nullptr;
    progression::AchievementShow* achievementShow = nullptr;
    progression::TalentShow* talentShow = nullptr;
    progression::TalentUpGradeTab* talentUpGradeTab = nullptr;
    progression::HeirloomShow* heirloomShow = nullptr;
    progression::HeirloomLottery* heirloomLottery = nullptr;
    progression::HeirloomEquip* heirloomEquip = nullptr;
    progression::HeirloomUpStar* heirloomUpStar = nullptr;
    progression::HeirloomEquipItemMsg* heirloomEquipItemMsg = nullptr;
    progression::Guid_Talent* guid_Talent = nullptr;
    progression::Guid_Heirloom* guid_Heirloom = nullptr;
    progression::Guid_Heirloom_Before* guid_Heirloom_Before = nullptr;
    progression::SignInRewardShow_7* signInRewardShow_7 = nullptr;
    progression::SignInRewardGetHint_7* signInRewardGetHint_7 = nullptr;
    progression::DailyMissionCtrl* dailyMissionCtrl = nullptr;
    economy::StoreCtrl* storeCtrl = nullptr;
    services::WatchADGetDiamond* watchADGetDiamond = nullptr;
    services::WatchADGetDiamond* watchADGetDiamond2 = nullptr;
    services::WriteName* writeName = nullptr;
    online::RanklistCtrl* ranklistCtrl = nullptr;
    online::QualifyEnter* qualifyEnter = nullptr;
    online::Guid_Qualify* guid_Qualify = nullptr;
    family::FereChooseSex* fereChooseSex = nullptr;
    events::DramaShow_Main* dramaShow_Main = nullptr;

    // --- The menu screen ------------------------------------------------------------------------------------------
    engine::Image imgScene{this, "imgScene"};
    TextReplace tx_ui_talentPoint{this, "tx_ui_talentPoint"};
    TextReplace tx_ui_diamond{this, "tx_ui_diamond"};
    engine::Label txName{this, "txName"};
    engine::Label txTalentPoint{this, "txTalentPoint"};
    engine::Label txDiamond{this, "txDiamond"};
    engine::Label txTalentPoint_heirloom{this, "txTalentPoint_heirloom"};
    engine::Label txDiamond_heirloom{this, "txDiamond_heirloom"};
    engine::Button btnStart{this, "btnStart"};
    engine::Button btnQualify{this, "btnQualify"};
    engine::Button btnDrama{this, "btnDrama"};
    engine::Button btnSignIn{this, "btnSignIn"};
    engine::Button btnClan{this, "btnClan"};
    engine::Button btnAchievement{this, "btnAchievement"};
    engine::Button btnRanklist{this, "btnRanklist"};
    engine::Button btnHeirloom{this, "btnHeirloom"};
    engine::Button btnHook{this, "btnHook"};
    engine::Button btnArchive{this, "btnArchive"};
    engine::Button btnSelfSummary{this, "btnSelfSummary"};
    engine::Button btnMenu{this, "btnMenu"};
    engine::Panel objRedPoint_hook{&btnHook, "objRedPoint_hook", false};
    engine::Panel objRedPoint_qualify{&btnQualify, "objRedPoint_qualify", false};
    engine::Panel objRedPoint_Achieve{&btnAchievement, "objRedPoint_Achieve", false};
    engine::Panel objRedPoint_drama{&btnDrama, "objRedPoint_drama", false};
    engine::Panel objDramaBtnRedPoint{&btnDrama, "objDramaBtnRedPoint", false};
    engine::Image imgHookBtnLock{&btnHook, "imgHookBtnLock", false};
    engine::Image imgHeirloomBtnLock{&btnHeirloom, "imgHeirloomBtnLock", false};
    engine::Image imgQualifyBtnLock{&btnQualify, "imgQualifyBtnLock", false};
    engine::Image imgDramaBtnLock{&btnDrama, "imgDramaBtnLock", false};
    engine::Panel objQualify{&btnQualify, "objQualify", false};
    engine::Image iconBigLv{&objQualify, "iconBigLv"};
    engine::Image iconSmallLv{&objQualify, "iconSmallLv"};
    /// The clan panel, which holds the talent screen.
    engine::Panel objClan{this, "objClan", false};
    engine::Button btnCloseClan{&objClan, "btnCloseClan"};
    /// Blocks every tap while an animation of the menu plays.
    engine::Panel objAniMask{this, "objAniMask", false};
    Material mt_gray = Material::Gray;
    Material mt_cucoloris = Material::Silhouette;
    std::string cl_gray = "#8A8480FF";
    std::string cl_brown = "#6B4A3AFF";

    // --- State of this menu ---------------------------------------------------------------------------------------
    bool tag_testWarm = false;
    float surplusHeirloomFreeTime = 0;
    bool tag_allowResetHeirloomFreeTime = true;
    /// The running free-box countdown, 0 when none runs.
    engine::Scheduler::Id c_UpdateHeirloomFreeTime = 0;

    // --- Operations -------------------------------------------------------------------------------------------------
    /// Called by the first table load and by the scene switcher on every later entry.
    void Init();
    /// The once-per-process load.
    void Load();
    /// True when the save has a name; otherwise the naming panel opens.
    bool CheckName();
    void ShowQualify();
    void ShowSignInRewardShow_7();
    void ShowClan();
    void ShowAchievement();
    void ShowRanklist();
    void ShowHeirloom();
    void ShowHook();
    void ShowMenu();
    void ShowArchive();
    void ShowSelfSummary();
    /// Starts a normal life.
    void StartLeisureMode();
    /// Loads the "Game" scene for a life whose mode is set.
    void LoadGameScene();
    void UpdateUI();
    void UpdateTalentPoint();
    void UpdateDiamond();
    void CtrlAchieveRed();
    void CtrlHookRed(bool isShow);
    void CheckHookOpen();
    void CheckHeirloomBtnColor();
    void CheckQualifyBtnColor();
    void CheckDramaBtnColor();
    void CheckGuid();
    void CheckAchievement();
    /// The one-second countdown of the free heirloom box.
    engine::Routine UpdateHeirloomFreeTime();
    std::string GetGuestId();

    // --- Steps into other features (bodies in core/links/)
    // ------------------------------------------------------------
    void NameListsInit();
    void HookInitRender();
    void CareerAchievement(int id, double value);
    void TalentsInit();
    void TalentRedPoint();
    void StoreInit();
    void DiamondVideoWidgetsUpdate();
    void HeirloomPanelsInit();
    void ScenarioPickerInit();
    void RankedGradeInit();
    void HeirloomLotteryUpdate();
    void HookInit();
    void ArchiveInit();
    /// The archive's partner page builds its entries, once the archive has taken its pages.
    void PartnerAlbumInit();
    void DailyMissionsInit();
    void TalentGuide();
    void StartGuide();
    void CloseStartGuide();
    void OpenNamingPanel();
    void OpenQualifyEnter();
    void OpenSignIn();
    void OpenAchievements();
    void OpenRanklist();
    void OpenHeirlooms();
    void OpenHook();
    void OpenArchive();
    void OpenScenarioPicker();
    /// The total talent level.
    int TalentAllLv() const;
    bool QualifyHidden() const;
    int QualifyBigLv() const;
    /// The pictures of the current tier and level, and the level's name.
    std::string QualifyBigIcon() const;
    std::string QualifySmallIcon() const;
    bool HookTutorialDone() const;
    bool HookNeedsAttention() const;
    bool HeirloomMarkedAny() const;
    std::string QualifyLevelName() const;
    /// The announcement opens with the menu's chain; type 1 carries the update button.
    void ArmAnnouncement(int type);
    void OpenAnnouncementPanel();
    void OpenRenamePanel();
    /// After a pause, the free heirloom box's countdown is set again from the clock.
    void ResyncHeirloomFreeTime();
    void ScenarioPanelJumpSeason();
    std::string ScenarioName(int id) const;

    void SetRankedMode(bool ranked);
    void HeirloomFreeTimeShow(float seconds);
    /// Tells the seven-day sign-in that the day has changed.
    void SignInRefreshTime(const std::string& stamp);
    /// The daily reset's refresh of the open menu.
    void RefreshAfterDailyReset();
    void DailyMissionUpdate();

    /// The hub is created: the load of the process, then the achievement dot.
    void OnStart() override;

private:
    engine::Routine StartInit();
    /// Asks the version number of the channel configuration's address, once per process.
    void RequestVersion();
    void RefuseWithMessage(const std::string& text);
};

}  // namespace core
