// What core calls of the foundation: its sound table, the life screen's tab groups, the first-run
// tutorial, the profile archive and the shift of the life screen's figures on tall screens.
#include "core/game/game_ctrl.h"
#include "core/game/game_sys_btn_ctrl.h"
#include "core/game/life_tabs.h"
#include "core/game/life_tutorial.h"
#include "core/links/links.h"
#include "core/menu/archive_ctrl.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/scenes/game_scene.h"
#include "core/scenes/main_scene.h"
#include "foundation/guide/guid_ctrl.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/loading/file_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"
#include "foundation/sound/sound_db_model.h"
#include "foundation/tabs/tab_ctrl_normal.h"
#include "foundation/widgets/adapt_device.h"

namespace core {
namespace {

/// The menu's start step points at the start button.
void AddStartGuide(MainScene& scene) {
    auto& start = scene.Add<StartGuidCtrl>(&scene);
    start.OpenGuid = true;
    start.TestGuid = false;
    start.txWord.SetText(Util::ToLanguageText("tx_guide_start"));
    start.start_Item.target_par.canvas_list.emplace_back([&scene]() -> engine::Node* { return &scene.hub.btnStart; });
}

}  // namespace

namespace links {
void AddFoundationGameParts(GameScene& scene) {
    // On a screen taller than 2 : 1 the life screen's figures sit under the notch: they move down.
    scene.Add<AdaptDevice>(&scene, "headerShift");
    AddLifeTabs(scene);
    AddLifeTutorial(scene);
}
void AddFoundationMainParts(MainScene& scene) {
    scene.hub.archiveCtrl = &scene.Add<ArchiveCtrl>(&scene);
    AddStartGuide(scene);
}
void AddFoundationLoadSteps(FileCtrlSteps& steps) {
    steps.Sound = [] { SoundDBModel::Instance().Init(); };
}
}  // namespace links

void GameSysBtnCtrl::HideTabs(TabCtrl_Normal& tabs) { tabs.HideAll(); }

void GameSysBtnCtrl::OpenFirstTab(TabCtrl_Normal& tabs, bool normalBar) {
    auto game = GameCtrl::instance;
    if (normalBar && game && game->ScenarioBansIndustries()) {
        tabs.ShowTargetTab(TabType_Normal::Martket);
    } else {
        tabs.ShowFirstTab();
    }
}

// The tutorial of the first life.
void GameCtrl::ContinueTutorial() {
    if (m_GuidCtrl) m_GuidCtrl->CheckContinue();
}
void GameCtrl::TutorialMarketStep() {
    // The first year turn of the tutorial life opens on the market.
    if (GameDataController::Instance().yearNum != 1) return;
    HideFamilyPanel();
    if (m_systemController) m_systemController->ShowTargetTab(TabType_Normal::Martket);
    ContinueTutorial();
}
void GameCtrl::TutorialShowMaskMessage() {
    if (m_GuidCtrl) m_GuidCtrl->GuidShowMaskMessage();
}
void GameHintCtrl::TutorialContinueAtChainEnd() {
    if (auto* guide = GuidCtrl::instance.get()) guide->CheckContinue();
}

// The menu's start step.
void MainCtrl::StartGuide() {
    if (auto* start = StartGuidCtrl::instance.get()) start->BeginGuid(StartGuidType::start);
}
void MainCtrl::CloseStartGuide() {
    if (auto* start = StartGuidCtrl::instance.get()) start->closeGuid();
}
void MainHintCtrl::BeginStartGuide() {
    if (auto* start = StartGuidCtrl::instance.get()) start->BeginGuid(StartGuidType::start);
}

// The profile archive.
void MainCtrl::ArchiveInit() {
    if (archiveCtrl) archiveCtrl->Init();
}
void MainCtrl::OpenArchive() {
    SoundCtrl::instance().Play(SoundType::Click);
    if (archiveCtrl) archiveCtrl->ShowCtrl();
}

}  // namespace core

namespace economy::links {
void ArchiveCloseMaskPoint() {
    if (auto* menu = core::MainCtrl::instance.get(); menu && menu->archiveCtrl) menu->archiveCtrl->CloseMaskPoint();
}
}  // namespace economy::links
