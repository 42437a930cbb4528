// What core calls of the platform services: the parts they add to the two scenes and to the table
// loader, the start scene as the first of the game, and the hub members through which the life and the
// menu ask for videos, sharing and naming.
#include "core/boot.h"
#include "core/game/game_ctrl.h"
#include "core/links/links.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/retire/before_game_over.h"
#include "core/scenes/game_scene.h"
#include "core/scenes/main_scene.h"
#include "economy/store/store_ctrl.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/loading/file_ctrl.h"
#include "nlohmann/json.hpp"
#include "services/ads/ad_manager.h"
#include "services/channel/channel_config.h"
#include "services/channel/package_version.h"
#include "services/common/context.h"
#include "services/hook/hook_ad_panels.h"
#include "services/links/links.h"
#include "services/naming/sensitive_word.h"
#include "services/naming/write_name.h"
#include "services/offers/industry_ad_ask.h"
#include "services/offers/mod_ad_result_tip.h"
#include "services/offers/refresh_ad_ask.h"
#include "services/offers/watch_ad_add_money.h"
#include "services/offers/watch_ad_add_money_new.h"
#include "services/offers/watch_ad_get_diamond.h"
#include "services/share/share_ctrl.h"
#include "services/start/start_scene.h"

namespace core {

namespace links {

void AddServicesGameParts(GameScene& scene) {
    auto& opener = scene.Add<services::AddMoneyButton>(&scene);
    scene.Add<services::WatchADAddMoney>(&scene, opener);
    scene.hints.watchADAddMoneyNew = &scene.Add<services::WatchADAddMoneyNew>(&scene);
    auto& industry = scene.Add<services::IndustryADAsk>(&scene);
    industry.objBtn = services::links::IndustryBoardVideoButton(scene.hub);
    scene.Add<services::GoodRefeshADAsk>(&scene);
    scene.Add<services::FereRefeshADAsk>(&scene);
    scene.hints.m_ModADResultTip = &scene.Add<services::ModADResultTip>(&scene);
    scene.hub.m_ShareCtrl = &services::ShareCtrl::Instance();
}

void AddServicesMainParts(MainScene& scene) {
    // Made with the first menu, so that no video and no analytics start before the consent.
    services::ADManager::Instance();
    scene.hub.watchADGetDiamond = &scene.Add<services::WatchADGetDiamond>(&scene, "WatchADGetDiamond");
    // The second offer lies on the store's diamond page, where a player short of diamonds looks for them.
    engine::Node* storePage = scene.hub.storeCtrl ? &scene.hub.storeCtrl->storeDiamond : nullptr;
    scene.hub.watchADGetDiamond2 =
        &scene.Add<services::WatchADGetDiamond>(storePage ? storePage : &scene, "WatchADGetDiamond2");
    scene.hub.writeName = &scene.Add<services::WriteName>(&scene);
    scene.Add<services::PackageVersion>(&scene);
    scene.Add<services::HookADSpeed>(&scene);
    auto& wheel = scene.Add<services::Hook30ADAsk>(&scene);
    // The wheel's button floats on the port screen, under the windows the screen opens over its sea.
    engine::Node* wheelPlace = services::links::HookWheelButtonPlace(scene);
    scene.Add<services::Ad30_MoveHook>(wheelPlace ? wheelPlace : &scene, wheel);
    auto& income = scene.Add<services::HookGetADIncome>(&scene);
    auto& offline = scene.Add<services::HookOfflineForAD>(&scene);
    scene.hints.m_HookOfflineForAD = &offline;
    // The coins of both port offers, drawn over the menu and the port screen alike.
    auto& coins = scene.Add<engine::Animator>(&scene, "hookCoins");
    income.ani = &coins;
    offline.ani = &coins;
}

void AddServicesLoadSteps(FileCtrlSteps& steps) {
    steps.SensitiveWord = [] { services::SensitiveWordDBModel::Instance().Init(); };
}

}  // namespace links

std::string FirstSceneName() { return services::RegisterStartScene(engine::Runtime::Current(), CurrentSettings()); }

void GameCtrl::ShareInit() { services::ShareCtrl::Instance().GameInit(); }

void GameCtrl::HideIndustryVideoButton() {
    if (auto* offer = services::IndustryADAsk::instance.get()) offer->HideADBtn();
}

void GameCtrl::ResetVideoOffersForTheYear() {
    if (auto* gift = services::WatchADAddMoneyNew::instance.get()) gift->tag_hasTrig = false;
}

void GameCtrl::ShareEndScreen() { services::ShareCtrl::Instance().Share_Over(); }

bool GameHintCtrl::CashGiftOfferAppears() { return watchADAddMoneyNew && watchADAddMoneyNew->CheckAppear(); }

bool GameHintCtrl::OpenMoodVideoResult(const HintEvent& item) {
    if (!m_ModADResultTip) return false;
    m_ModADResultTip->Show(item.text);
    return true;
}

void GameCtrl::ShowRetireVideo(BeforeGameOver& offer) {
    auto* ads = services::ADManager::Get();
    if (!ads) return offer.Show();
    ads->objCache = &offer;
    ads->ShowRetireADAtOnce();
}

void GameCtrl::ShowAvoidVideo() {
    if (auto* ads = services::ADManager::Get()) ads->ShowADOnAvoid();
}

void GameCtrl::ShowDoubleTalentVideo() {
    if (auto* ads = services::ADManager::Get()) ads->ShowAdOnDoubleScienceTree();
}

void MainCtrl::NameListsInit() {
    if (writeName) writeName->SelNameList();
}

void MainCtrl::DiamondVideoWidgetsUpdate() {
    for (auto* offer : {watchADGetDiamond, watchADGetDiamond2})
        if (offer) offer->UpdateUI();
}

void MainCtrl::OpenNamingPanel() {
    if (writeName) writeName->SetRollName();
}

void MainCtrl::OpenRenamePanel() {
    if (!writeName) return;
    writeName->tag_rewrite = true;
    writeName->SetRollName();
}

namespace {

constexpr double kVersionTimeout = 10;

engine::Routine AskVersion(std::string url) {
    const auto request = engine::Runtime::Current().GetPorts().http->Get(url, kVersionTimeout);
    engine::Until done{[request] { return request->Done(); }};
    co_await done;
    const auto& reply = request->Reply();
    if (!reply.ok || reply.status != 200) co_return;
    try {
        const auto version = nlohmann::json::parse(reply.body).at("version");
        services::links::SetNetVersion(version.is_string() ? version.get<std::string>() : version.dump());
    } catch (const std::exception& error) {
        engine::Log().warn("版本号读取失败：{}", error.what());
    }
}

}  // namespace

void MainCtrl::RequestVersion() {
    const std::string url = services::ChannelConfig::Get(services::ChannelConfigType::version_url);
    if (url.empty()) return;
    engine::Runtime::Current().Routines().Start(*this, AskVersion(url), "version");
}

}  // namespace core
