/*
 * Builds the two scenes out of core's panels and the features' controllers. Each constructor first
 * gives the hub pointers to the panels, then lets the features add their parts, then hands
 * ChainAboveGuide the list of popups, and last moves core's popups to the end of the sibling
 * order. The order matters: the popup lists are found partly by node name, so the features' nodes
 * must exist by then.
 */
#include <initializer_list>
#include <vector>

#include "core/boot.h"
#include "core/game/leave_question.h"
#include "core/links/links.h"
#include "core/scenes/game_scene.h"
#include "core/scenes/main_scene.h"
#include "foundation/guide/chain_above_guide.h"
#include "foundation/language/replace.h"

namespace core {
namespace {

/// The nodes of a scene by their names; those it lacks are left out.
std::vector<engine::Node*> Named(const engine::Scene& scene, std::initializer_list<const char*> names) {
    std::vector<engine::Node*> found;
    // A name that matches no node drops out without an error, so renaming a popup also means
    // changing its name in the lists below.
    for (const char* name : names)
        if (engine::Node* node = scene.Find(name)) found.push_back(node);
    return found;
}

/// What the life's chain shows: its boxes, the popups it opens of core and of the features.
std::vector<engine::Node*> LifeChainBoxes(GameScene& scene) {
    std::vector<engine::Node*> boxes{&scene.hints.hint_UI,          &scene.hints.hint_UI_Left, &scene.hints.objGoodsMsg,
                                     &scene.hints.objBeEngagedFail, &scene.modEventTip,        &scene.talentPoints};
    // These popups are not members of GameScene, so they are reached by name; the ones above are
    // reached through the scene's own fields.
    for (engine::Node* popup : Named(scene, {"AssetLvHint", "BankHint", "AchievementHint", "HeirloomHint_Game",
                                             "EntertainCtrl/EntertainmentHint_FirstIn"}))
        boxes.push_back(popup);
    return boxes;
}

/// What the menu's chain shows: its boxes and the popups it opens.
std::vector<engine::Node*> MenuChainBoxes(MainScene& scene) {
    auto& hints = scene.hints;
    std::vector<engine::Node*> boxes{&hints.objHint,
                                     &hints.objTalentNotEnough,
                                     &hints.objDiamondNotEnough,
                                     &hints.objDiamongNotEnoughAskAD,
                                     &hints.objGetDiamondTab,
                                     &hints.objHeirloomRate,
                                     &hints.objHintForBuyDiamond,
                                     &hints.objHintForGetPoint};
    for (engine::Node* popup :
         Named(scene, {"HintWithFere_Main", "hookOfflineTip", "hookGetRewardTip", "HookOfflineForAD", "Hook30ADAsk"}))
        boxes.push_back(popup);
    return boxes;
}

}  // namespace

// Members are built in the order the class declares them, so hub and sysBtn exist before the
// panels listed here. m_parts is declared last and is therefore destroyed first: the added parts
// go while core's panels, which they may point to, are still alive.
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
    // The hub gets plain addresses of the scene's own members and owns none of them. They are set
    // before AddGameSceneParts, so a feature's controller made there already finds them filled in.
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
    Add<LeaveQuestion>();
    // LifeChainBoxes looks its popups up when it is called, so a popup added after this line would
    // be missing from the chain's list.
    Add<ChainAboveGuide>(this, LifeChainBoxes(*this));
    // Each call moves its node behind all its siblings, so the list runs from lowest to highest:
    // summary is moved first and ends up under the others, and hints is moved last and draws on
    // top.
    for (engine::Node* popup :
         std::initializer_list<engine::Node*>{&summary, &offer, &ensure, &menu, &menu.help_obj, &menu.about_obj,
                                              &menu.retire_obj, &gameOver, &modEventTip, &talentPoints, &hints})
        popup->SetAsLastSibling();
}

MainScene::MainScene() : engine::Scene(kMainScene), settings(this), selfSummary(this), hints(this), loading(this) {
    // As in the life scene, the hub is wired before the features add their panels.
    hub.mainLoading = &loading;
    hub.objMenu = &settings;
    hub.mainHintCtrl = &hints;
    hub.selfSummary = &selfSummary;
    AddMainSceneParts(*this);
    // Under the start: a life is played in one sitting, as nothing of it is kept when the game closes.
    Add<TextReplace>(&hub, "tx_ui_oneSitting");
    Add<ChainAboveGuide>(this, MenuChainBoxes(*this));
    // The same rule from lowest to highest applies here: loading comes last and so covers the
    // settings, the summary and the hints.
    for (engine::Node* popup :
         std::initializer_list<engine::Node*>{&settings, &settings.about_obj, &selfSummary, &hints, &loading})
        popup->SetAsLastSibling();
}

}  // namespace core
