// The "Game" scene: one life. It holds the hub and core's own panels, and the controllers that each
// feature adds to it (core/links/), in the order they are drawn.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/ending/game_over_ui_controller.h"
#include "core/game/game_ctrl.h"
#include "core/game/game_menu_ctrl.h"
#include "core/game/game_sys_btn_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/hint_for_science_tree_point.h"
#include "core/messages/mod_event_tip.h"
#include "core/retire/before_game_over.h"
#include "core/retire/ensure_game_over.h"
#include "core/summary/msg_summary_ctrl.h"
#include "engine/scene.h"

namespace core {

class GameScene : public engine::Scene {
public:
    GameScene();

    /// A feature's controller, drawn above what came before it.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto part = std::make_unique<T>(std::forward<Args>(args)...);
        T& made = *part;
        m_parts.push_back(std::move(part));
        return made;
    }

    GameCtrl hub{this};
    GameSysBtnCtrl sysBtn{this};
    // Core's popups are moved after every feature's controllers, so that they draw above them.
    MsgSummaryCtrl summary;
    BeforeGameOver offer;
    EnsureGameOver ensure;
    GameMenuCtrl menu;
    GameOverUIController gameOver;
    ModEventTip modEventTip;
    HintForScienceTreePoint talentPoints;
    GameHintCtrl hints;

private:
    std::vector<std::unique_ptr<engine::Node>> m_parts;
};

}  // namespace core
