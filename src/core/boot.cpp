#include "core/boot.h"

#include "core/links/links.h"
#include "core/menu/main_ctrl.h"
#include "core/scenes/game_scene.h"
#include "core/scenes/main_scene.h"
#include "core/scenes/scene_loading_ctrl.h"
#include "core/service/common_place.h"
#include "engine/clip.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "foundation/anim/clip_table.h"
#include "foundation/save/player_prfs_tools.h"

namespace core {
namespace {

struct SettingsHolder {
    Settings settings;
};

/// The clips that the rules of a life play; their length is all that the rules see of them.
void AddCoreClips(engine::ClipLibrary& clips) {
    const engine::Clip ours[] = {
        {"moneyChange", 0.5, false, {}},
        {"moneyRain", 2.0, false, {}},
    };
    for (const auto& clip : ours)
        if (!clips.Find(clip.name)) clips.Add(clip);
}

void HookSaveService() {
    auto& hooks = PlayerPrfsTools::Hooks();
    hooks.RefreshMenuAfterDailyReset = [] {
        if (auto menu = MainCtrl::instance) menu->RefreshAfterDailyReset();
    };
    hooks.UpdateAramaShow_Main = [] {
        if (auto menu = MainCtrl::instance) menu->ScenarioPanelJumpSeason();
    };
}

}  // namespace

const Settings& CurrentSettings() {
    if (!engine::Runtime::Exists()) {
        static const Settings kNone;
        return kNone;
    }
    return engine::Runtime::Current().Single<SettingsHolder>().settings;
}

void Boot(engine::Runtime& runtime, const Settings& settings) {
    runtime.Single<SettingsHolder>().settings = settings;
    // The game's clips are data; every feature plays them by name.
    ClipTable::Load(runtime);
    AddCoreClips(runtime.Clips());
    HookSaveService();
    auto& scenes = runtime.Scenes();
    scenes.Register(kMainScene, [] { return std::make_unique<MainScene>(); });
    scenes.Register(kGameScene, [] { return std::make_unique<GameScene>(); });
    SceneLoadingCtrl::Instance();
    // The first request of the time service tells the save service how many days it has been running.
    CommonPlace::Instance().GetOnlineTime();
    scenes.Load(FirstSceneName());
}

}  // namespace core
