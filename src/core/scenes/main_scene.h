// The "Main" scene: the menu and the meta game between lives. It holds the menu's hub and core's own
// panels, and the panels that each feature adds to it (core/links/).
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/menu/main_ctrl.h"
#include "core/menu/main_loading.h"
#include "core/menu/main_menu_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/summary/self_summary.h"
#include "engine/scene.h"

namespace core {

class MainScene : public engine::Scene {
public:
    MainScene();

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto part = std::make_unique<T>(std::forward<Args>(args)...);
        T& made = *part;
        m_parts.push_back(std::move(part));
        return made;
    }

    MainCtrl hub{this};
    // Core's popups are moved after every feature's panels, so that they draw above them.
    MainMenuCtrl settings;
    SelfSummary selfSummary;
    MainHintCtrl hints;
    MainLoading loading;

private:
    std::vector<std::unique_ptr<engine::Node>> m_parts;
};

}  // namespace core
