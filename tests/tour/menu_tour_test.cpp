// The menu between lives, every door it opens and the panels behind them, and the platform's panels
// over it.
#include "core/menu/archive_ctrl.h"
#include "economy/store/store_ctrl.h"
#include "progression/achievement/achievement_show.h"
#include "progression/heirloom/heirloom_show.h"
#include "progression/signin/signin_show.h"
#include "progression/talent/talent_show.h"
#include "progression/talent/talent_upgrade_tab.h"
#include "services/ads/ad_manager.h"
#include "services/compliance/vantrel_manager.h"
#include "services/hook/hook_ad_panels.h"
#include "services/naming/write_name.h"
#include "services/platform_ports.h"
#include "standins/share/stand_in_share.h"
#include "standins/video/stand_in_video.h"
#include "tour/tour.h"

namespace tour {
namespace {

class MenuTour : public TourTest {};

TEST_P(MenuTour, EveryDoorOfTheMenu) {
    Boot(SeasonedPlayer());
    ASSERT_FALSE(HasFatalFailure());
    Shot("menu");
    auto& menu = Menu();
    const std::pair<const char*, engine::Node*> doors[] = {
        {"ranked", &menu.btnQualify},     {"scenarios", &menu.btnDrama},
        {"heirlooms", &menu.btnHeirloom}, {"port", &menu.btnHook},
        {"talents", &menu.btnClan},       {"calendar", &menu.btnSignIn},
        {"badges", &menu.btnAchievement}, {"ranklist", &menu.btnRanklist},
        {"archive", &menu.btnArchive},    {"store", runtime->Scenes().Current()->Find("btnStore")},
        {"career", &menu.btnSelfSummary}, {"settings", &menu.btnMenu},
    };
    for (const auto& [name, door] : doors) {
        ASSERT_NE(door, nullptr) << name;
        Tap(*door);
        Shot(name);
        CloseAll();
    }
}

TEST_P(MenuTour, TheTalentsTheHeirloomsAndTheArchive) {
    Boot(SeasonedPlayer());
    ASSERT_FALSE(HasFatalFailure());
    auto& menu = Menu();
    Tap(menu.btnClan);
    Look("talent_tree", *menu.talentShow);
    Tap(menu.talentShow->tfContent[0].items[0].btn);
    Look("talent_upgrade", *menu.talentUpGradeTab);
    Tap(menu.talentUpGradeTab->btnUpgrade);
    driver->Wait(0.5);
    Shot("talent_levelling");
    driver->Wait(1.5);
    CloseAll();

    Tap(menu.btnHeirloom);
    auto& show = *menu.heirloomShow;
    Look("heirloom_boxes", show);
    Tap(show.heirloomLottery.btnSilver);
    driver->Wait(0.6);
    Shot("heirloom_box_opening");
    driver->Wait(2.5);
    Look("heirloom_drawn", show.heirloomGetItemAni);
    Tap(show.heirloomGetItemAni.btnClose);
    Tap(show.TabButton(progression::ShowTab::Equip));
    Look("heirloom_equip", show.heirloomEquip);
    auto& all = *show.heirloomEquip.Collection(HeirloomQuality::ALL);
    ASSERT_GE(all.tfContent.Size(), 2u);
    Tap(all.tfContent[1].btn);
    Look("heirloom_item", show.heirloomEquipItemMsg);
    CloseAll();
    Tap(menu.btnHeirloom);
    Tap(show.TabButton(progression::ShowTab::UpStar));
    Shot("heirloom_star_up");
    CloseAll();

    Tap(menu.btnArchive);
    auto& archive = *menu.archiveCtrl;
    const std::pair<const char*, engine::Node*> lanterns[] = {
        {"archive_partners", &archive.lanternFere},      {"archive_goods", &archive.lanternMarket},
        {"archive_badges", &archive.lanternAchievement}, {"archive_challenges", &archive.lanternChallenge},
        {"archive_heirlooms", &archive.lanternHeirloom},
    };
    for (const auto& [name, lantern] : lanterns) {
        Tap(*lantern);
        Shot(name);
    }
    CloseAll();
}

TEST_P(MenuTour, ThePlatformsPanels) {
    Boot(SeasonedPlayer());
    ASSERT_FALSE(HasFatalFailure());
    auto& menu = Menu();
    menu.OpenRenamePanel();
    Look("write_name", *menu.writeName);
    CloseAll();

    auto& boost = *services::HookADSpeed::instance;
    boost.Show(nullptr);
    Look("port_speed_offer", boost);
    CloseAll();
    auto& wheel = *services::Hook30ADAsk::instance;
    wheel.Init();
    Look("port_wheel_offer", wheel);
    CloseAll();
    auto& income = *services::HookGetADIncome::instance;
    income.Init(1234567, 60);
    Look("port_income_offer", income);
    CloseAll();
    auto& offline = *services::HookOfflineForAD::instance;
    offline.Init(99999);
    Look("port_offline_offer", offline);
    // Closing it sends its coins to the port's door.
    Tap(offline.btnClose);
    driver->Wait(1);

    Tap(*runtime->Scenes().Current()->Find("btnStore"));
    auto& store = *menu.storeCtrl;
    Tap(store.tabDiamond);
    Look("store_diamonds", store);
    CloseAll();

    auto& manager = services::Vantrel::VantrelManager::Instance();
    manager.ShowXieyi(services::Vantrel::XieyiType::YSZC);
    Look("privacy_policy", manager.xieyiPanel);
    CloseAll();
    manager.ShowMinorMsg();
    Look("minor_notice", manager.minorMsgPanel);
    CloseAll();

    auto& share = dynamic_cast<standins::StandInShare&>(*services::Platform().share);
    share.ShareFile("/home/player/.local/share/lifeledger/cache/shared img.png");
    Look("share_note", *share.Note());
    CloseAll();

    auto& ads = *services::ADManager::Get();
    ASSERT_TRUE(WaitFor([&] { return ads.m_Manager.rewardVideoAdLoadSuccess; }, 5));
    ads.ADGetDiamond();
    auto& video = dynamic_cast<standins::StandInVideo&>(*services::Platform().video);
    ASSERT_TRUE(WaitFor([&] { return video.Screen() && video.Screen()->IsShown(); }, 2));
    Shot("video");
    Tap(video.Screen()->btnSkip);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuTour, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tour
