/*
 * Builds the start scene and connects it with the compliance manager. RegisterStartScene sets the
 * manager's configuration and registers the scene; when the start object runs, it gives the
 * manager EnterGame as its action and calls Init, and a call of that action loads the next scene.
 */
#include "services/start/start_scene.h"

#include "engine/runtime.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/settings.h"
#include "services/compliance/vantrel_manager.h"

namespace services {

namespace {

// Kept per runtime: written by SetComplianceStandIn and read by RegisterStartScene.
struct ComplianceStandIn {
    std::string address;
};

}  // namespace

VantrelGameInit::VantrelGameInit(engine::Node* parent) : engine::Panel(parent, "gameInit") {}

void VantrelGameInit::OnStart() {
    auto& manager = Vantrel::VantrelManager::Instance();
    manager.EnterGameAction = [this] { EnterGame(); };
    manager.Init();
}

void VantrelGameInit::EnterGame() {
    if (hasEnterGame) return;
    Vantrel::VantrelManager::Instance().EnterGameAction = nullptr;
    engine::Runtime::Current().Scenes().Load(loadingSceneName);
}

StartScene::StartScene() : engine::Scene(kStartScene) {
    imgScene.SetSprite("services/start");
    txGameName.SetText(Util::ToLanguageText("tx_vantrel_startTitle"));
    txMotto.SetText(Util::ToLanguageText("tx_vantrel_startMotto"));
}

std::string RegisterStartScene(engine::Runtime& runtime, const foundation::Settings& settings) {
    // An empty setting selects the local address, which is copied here, so SetComplianceStandIn
    // must have run before. The flag goes into the configuration along with the address.
    const bool standIn = settings.complianceService.empty();
    std::string host = standIn ? runtime.Single<ComplianceStandIn>().address : settings.complianceService;
    // The manager is made with the scene's first start; its configuration is set now.
    auto& manager = Vantrel::VantrelManager::Instance();
    manager.config = Vantrel::GameVantrelConfig(std::move(host), standIn);
    runtime.Scenes().Register(kStartScene, [] { return std::make_unique<StartScene>(); });
    return kStartScene;
}

void SetComplianceStandIn(engine::Runtime& runtime, std::string address) {
    runtime.Single<ComplianceStandIn>().address = std::move(address);
}

}  // namespace services
