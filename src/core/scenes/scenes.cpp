#include <initializer_list>

#include "core/boot.h"
#include "core/links/links.h"
#include "core/scenes/game_scene.h"
#include "core/scenes/main_scene.h"

namespace core {

GameScene::GameScene()
    : engine::Scene(kGameScene),
      summary(this),
      offer(this),
      ensure(this),
      menu(this),
      gameOver(this),
      modEventTip(this),
      talentPoints(this),
      hints(this) {
    hub.hintCtrl = &hints;
    hub.msgSummaryCtrl = &summary;
    hub.hintForScienceTreePoint = &talentPoints;
    hub.m_GameOverUIController = &gameOver;
    hub.m_SysBtnCtrl = &sysBtn;
    hub.m_GameMenuCtrl = &menu;
    hub.beforeGameOver_UI = &offer;
    hub.objEnsureGameoverTab = &ensure;
    hub.btnMenu.onClick.Add([this] { menu.Show(); });
    hints.m_MsgSummaryCtrl = &summary;
    hints.modEventTip = &modEventTip;
    hints.m_HintForScienceTreePoint = &talentPoints;
    AddGameSceneParts(*this);
    for (engine::Node* popup :
         std::initializer_list<engine::Node*>{&summary, &offer, &ensure, &menu, &menu.help_obj, &menu.about_obj,
                                              &menu.retire_obj, &gameOver, &modEventTip, &talentPoints, &hints})
        popup->SetAsLastSibling();
}

MainScene::MainScene() : engine::Scene(kMainScene), settings(this), selfSummary(this), hints(this), loading(this) {
    hub.mainLoading = &loading;
    hub.objMenu = &settings;
    hub.mainHintCtrl = &hints;
    hub.selfSummary = &selfSummary;
    AddMainSceneParts(*this);
    for (engine::Node* popup :
         std::initializer_list<engine::Node*>{&settings, &settings.about_obj, &selfSummary, &hints, &loading})
        popup->SetAsLastSibling();
}

}  // namespace core
