#include "core/boot.h"

#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace core {
namespace {

struct BootState {
    Settings settings;
};

/// The first scene until the game's own start is in: the game's name on paper.
class TitleScene final : public engine::Scene {
public:
    TitleScene() : Scene(kMainScene) { txTitle.SetText("浮生账"); }
    std::string View() const override { return "BootTitle"; }
    engine::Label txTitle{this, "txTitle"};
};

}  // namespace

void Boot(engine::Runtime& runtime, const Settings& settings) {
    runtime.Single<BootState>().settings = settings;
    runtime.Scenes().Register(kMainScene, [] { return std::make_unique<TitleScene>(); });
    runtime.Scenes().Load(kMainScene);
}

const Settings& CurrentSettings() {
    static const Settings kNone;
    return engine::Runtime::Exists() ? engine::Runtime::Current().Single<BootState>().settings : kNone;
}

}  // namespace core
