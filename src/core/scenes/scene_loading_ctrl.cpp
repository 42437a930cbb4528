/*
 * Runs a scene switch as three routines that share curScene, targetProgress and async. LoadScene
 * records the target in curScene first, because WaitForHub later reads it to know which hub to
 * look for. ILoadScene drives the load and starts the other two: LoadProgress moves the bar and
 * ends the switch by hiding the overlay, and WaitForHub calls the new hub's Init. The bar can
 * finish only after FinishLoading has raised targetProgress to 100.
 */
#include "core/scenes/scene_loading_ctrl.h"

#include "core/boot.h"
#include "core/game/game_ctrl.h"
#include "core/menu/main_ctrl.h"
#include "engine/runtime.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {
namespace {

struct Holder {
    std::unique_ptr<SceneLoadingCtrl> ctrl;
};

}  // namespace

SceneLoadingCtrl& SceneLoadingCtrl::Instance() {
    auto& holder = engine::Runtime::Current().Single<Holder>();
    if (!holder.ctrl) holder.ctrl = std::make_unique<SceneLoadingCtrl>();
    return *holder.ctrl;
}

SceneLoadingCtrl::SceneLoadingCtrl() : engine::Panel(&engine::Runtime::Current().Top(), "SceneLoadingCtrl") {
    // The window draws a top-layer node by the view it names.
    Set("view", std::string("SceneLoading"));
    SetLayer(engine::layer::kOverlay);
    objLoading.SetLayer(engine::layer::kOverlay);
    objLoading.SetModal(true);
    // The slider counts in percent, so currentProgress goes to it unscaled.
    sd.SetRange(0, kFinished);
    sd.SetInteractable(false);
}

void SceneLoadingCtrl::LoadScene(SceneType type) {
    curScene = type;
    objLoading.SetActive(true);
    auto& sound = SoundCtrl::instance();
    auto& routines = engine::Runtime::Current().Routines();
    switch (type) {
        case SceneType::Game:
            // The music of the scene being left is switched off here; WaitForHub switches the
            // menu's on again once that hub exists.
            sound.PlayMainBg(false);
            routines.Start(*this, ILoadScene(kGameScene), "load scene");
            break;
        case SceneType::Main:
            sound.PlayGameBg(false);
            routines.Start(*this, ILoadScene(kMainScene), "load scene");
            break;
        case SceneType::None:
        case SceneType::Loading: break;
    }
}

engine::Routine SceneLoadingCtrl::ILoadScene(std::string name) {
    auto& runtime = engine::Runtime::Current();
    // The last switch left the target at 100. Without this reset LoadProgress would step from 0 to
    // 2, see the finished target and close the overlay at once.
    targetProgress = kHeld;
    sd.SetValueWithoutNotify(0);
    async = runtime.Scenes().LoadAsync(name);
    async->allowSceneActivation = false;
    runtime.Routines().Start(*this, LoadProgress(), "loading bar");
    while (async->progress < engine::SceneManager::kHeldProgress) co_await engine::NextFrame{};
    // The outgoing scene's pictures go before the incoming scene comes up.
    MultiLanguageCtrl::Instance().ReleaseImg();
    async->allowSceneActivation = true;
    runtime.Routines().Start(*this, WaitForHub(), "wait for hub");
}

// The bar climbs a fixed 2 per frame to 96 and waits there, whatever the real load does.
engine::Routine SceneLoadingCtrl::LoadProgress() {
    while (true) {
        if (currentProgress < targetProgress) {
            currentProgress += kStep;
            sd.SetValueWithoutNotify(static_cast<float>(currentProgress));
            txProcess.SetText(std::to_string(currentProgress) + "%");
            // Once the target is 100, the next step is the last, wherever the bar stands: from 96
            // the label reads 98%, the slider jumps to 100 and the overlay hides in the same pass.
            if (targetProgress == kFinished) {
                // ILoadScene resets the slider but not this count, so it must return to 0 here for
                // the next switch.
                currentProgress = 0;
                sd.SetValueWithoutNotify(kFinished);
                async.reset();
                objLoading.SetActive(false);
                co_return;
            }
        }
        co_await engine::EndOfFrame{};
    }
}

engine::Routine SceneLoadingCtrl::WaitForHub() {
    while (true) {
        co_await engine::EndOfFrame{};
        if (curScene == SceneType::Game) {
            if (auto game = GameCtrl::instance) {
                game->Init();
                co_return;
            }
        } else if (curScene == SceneType::Main) {
            if (auto menu = MainCtrl::instance) {
                SoundCtrl::instance().PlayMainBg(true);
                menu->Init();
                co_return;
            }
        } else {
            co_return;
        }
    }
}

}  // namespace core
