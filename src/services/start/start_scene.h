// The start scene, the first of the game: its start object hands the compliance manager the way into
// the game, and the manager runs the consent and the real-name check before the menu is loaded.
#pragma once

#include <string>

#include "engine/scene.h"
#include "engine/widgets.h"

namespace engine {
class Runtime;
}
namespace foundation {
struct Settings;
}

namespace services {

inline constexpr const char* kStartScene = "Start";

/// The start object: it sets the manager's way into the game, then starts the manager.
class VantrelGameInit : public engine::Panel {
public:
    explicit VantrelGameInit(engine::Node* parent);

    /// Loads the next scene, once.
    void EnterGame();

    std::string loadingSceneName = "Main";
    /// Tested by EnterGame; entering happens once because the manager's action is cleared.
    bool hasEnterGame = false;

    void OnStart() override;
};

class StartScene : public engine::Scene {
public:
    StartScene();
    std::string View() const override { return "StartScene"; }

    engine::Image imgScene{this, "imgScene"};
    engine::Label txGameName{this, "txGameName"};
    engine::Label txMotto{this, "txMotto"};
    VantrelGameInit gameInit{this};
};

/// Registers the start scene on a runtime and sets up the compliance manager's configuration: the
/// service's address from the settings, or the local stand-in's when the settings leave it empty.
/// Gives the scene's name, to be loaded first.
std::string RegisterStartScene(engine::Runtime& runtime, const foundation::Settings& settings);

/// Where the local compliance stand-in listens; the app sets it before the game boots.
void SetComplianceStandIn(engine::Runtime& runtime, std::string address);

}  // namespace services
