// Moves the program between its two scenes, "Main" and "Game". It lives for the whole process, on the top
// layer that outlives scenes, and owns a full-screen loading overlay. A switch shows the overlay, swaps
// the music, loads the scene with its activation held until the load reaches 90 %, frees the language
// pictures, lets the scene activate, waits for the scene's hub and starts it. The overlay stays until the
// hub reports that its start-up is done.
#pragma once

#include <memory>

#include "core/shared_enums.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "foundation/language/replace.h"

namespace core {

class SceneLoadingCtrl : public engine::Panel {
public:
    /// The switcher of this runtime, made on first use.
    static SceneLoadingCtrl& Instance();
    SceneLoadingCtrl();

    /// Starts a switch to Main or Game; any other value loads nothing.
    void LoadScene(SceneType type);
    /// The hub's start-up is done: the bar runs to 100 and the overlay hides at the next step.
    void FinishLoading() { targetProgress = kFinished; }
    SceneType GetCurSceneType() const { return curScene; }

    engine::Panel objLoading{this, "objLoading", false};
    engine::Slider sd{&objLoading, "sd"};
    engine::Label txProcess{&objLoading, "txProcess"};
    TextReplace tx_ui_loading{&objLoading, "tx_ui_loading"};
    int currentProgress = 0;
    int targetProgress = kHeld;
    std::shared_ptr<engine::SceneLoad> async;
    SceneType curScene = SceneType::Main;

    static constexpr int kHeld = 95;
    static constexpr int kFinished = 100;
    static constexpr int kStep = 2;

private:
    engine::Routine ILoadScene(std::string name);
    engine::Routine LoadProgress();
    engine::Routine WaitForHub();
};

}  // namespace core
