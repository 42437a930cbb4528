// The menu between lives, every door it opens and the panels behind them, and the platform's panels
// over it.
#include <algorithm>

#include "core/menu/archive_ctrl.h"
#include "core/menu/main_loading.h"
#include "core/menu/main_menu_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "economy/archive/archive_market.h"
#include "economy/store/store_ctrl.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/save/save_notice.h"
#include "foundation/stream/time_tool.h"
#include "idleport/hook_ctrl.h"
#include "idleport/rewards/hook_get_reward_tip.h"
#include "idleport/rewards/hook_reward.h"
#include "idleport/screen/hook_offline_tip.h"
#include "idleport/screen/hook_screen.h"
#include "online/announce/announcement_manager.h"
#include "progression/achievement/achievement_show.h"
#include "progression/achievement/archive_achievement.h"
#include "progression/heirloom/archive_heirloom.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/heirloom/heirloom_equip.h"
#include "progression/heirloom/heirloom_show.h"
#include "progression/heirloom/heirloom_up_star.h"
#include "progression/mission/daily_mission_ctrl.h"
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

// Adds nothing to TourTest, but gives these tests a suite name of their own. Each TEST_P runs once
// per value of the two instantiations at the end of the file, and GetParam() holds that value.
// Every test starts from its own SeasonedPlayer save, so none relies on what another has claimed,
// spent or opened.
class MenuTour : public TourTest {};

// Opens each entry straight from the menu, takes its picture and closes everything again, because
// the next door can only be reached from the bare menu.
TEST_P(MenuTour, EveryDoorOfTheMenu) {
    Boot(SeasonedPlayer());
    // A fatal assertion inside Boot returns from Boot alone, not from the test. This check ends
    // the test here, before Menu() is used on a game that did not start.
    ASSERT_FALSE(HasFatalFailure());
    Shot("menu");
    auto& menu = Menu();
    // The doors are held as pointers since the store's button is no member of the menu: it is
    // looked up by name in the current scene, and that lookup can come back null. It is done once,
    // while the list is built, so the button has to outlive the opening and closing of the doors
    // before it.
    const std::pair<const char*, engine::Node*> doors[] = {
        {"ranked", &menu.btnQualify},     {"scenarios", &menu.btnDrama},
        {"heirlooms", &menu.btnHeirloom}, {"port", &menu.btnHook},
        {"talents", &menu.btnClan},       {"calendar", &menu.btnSignIn},
        {"badges", &menu.btnAchievement}, {"ranklist", &menu.btnRanklist},
        {"archive", &menu.btnArchive},    {"store", runtime->Scenes().Current()->Find("btnStore")},
        {"career", &menu.btnSelfSummary}, {"settings", &menu.btnMenu},
    };
    for (const auto& [name, door] : doors) {
        // Stops the test with the door's name before a null pointer would be dereferenced in the
        // Tap below.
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
    // Half a second in, the picture catches the upgrade still under way. The further second and a
    // half lets it run out before the panels are closed.
    driver->Wait(0.5);
    Shot("talent_levelling");
    driver->Wait(1.5);
    CloseAll();

    Tap(menu.btnHeirloom);
    auto& show = *menu.heirloomShow;
    Look("heirloom_boxes", show);
    Tap(show.heirloomLottery.btnSilver);
    // Two fixed waits split the opening of the box: 0.6 s for a picture in mid-course, then 2.5 s
    // more, so the drawn heirloom is looked at about 3.1 s after the tap.
    driver->Wait(0.6);
    Shot("heirloom_box_opening");
    driver->Wait(2.5);
    Look("heirloom_drawn", show.heirloomGetItemAni);
    Tap(show.heirloomGetItemAni.btnClose);
    Tap(show.TabButton(progression::ShowTab::Equip));
    Look("heirloom_equip", show.heirloomEquip);
    auto& all = *show.heirloomEquip.Collection(HeirloomQuality::ALL);
    // The item tapped next is at index 1, so the collection needs at least two entries.
    ASSERT_GE(all.tfContent.Size(), 2u);
    Tap(all.tfContent[1].btn);
    Look("heirloom_item", show.heirloomEquipItemMsg);
    Tap(show.heirloomEquipItemMsg.btnClose);
    // The second slot opens for diamonds.
    auto& slot = *show.heirloomEquip.listHeirloomEquipGrooves_New[1];
    Tap(slot.btnUnlock);
    Look("heirloom_slot_unlock", show.heirloomEquip.heirloomUnlockGroove_Equip);
    Tap(show.heirloomEquip.heirloomUnlockGroove_Equip.btnClose);
    CloseAll();
    // The screen is entered afresh for the star tab, while `show` still refers to the object bound
    // on the first visit. The screen therefore has to survive CloseAll.
    Tap(menu.btnHeirloom);
    Tap(show.TabButton(progression::ShowTab::UpStar));
    Shot("heirloom_star_up");
    // Two heirlooms and the worn one go in, all of star 0: the first is raised, the others are eaten.
    auto& up = show.heirloomUpStar;
    auto& registry = progression::HeirloomCtrl::Instance();
    const int worn = registry.listEquip[0];
    std::vector<int> placed;
    // Takes the first two ids that are not worn, then adds the worn one at the end. With 0 worn
    // the order is 1, 2, 0; with 3 worn it is 0, 1, 3. The order matters: the first placed is the
    // one raised, so the worn one must come later to be among those eaten and bring up the
    // question about it.
    for (const int markID : {0, 1, 2, 3})
        if (markID != worn && placed.size() < 2) placed.push_back(markID);
    placed.push_back(worn);
    for (const int markID : placed) Tap(registry.Find(markID)->item_upStar_all->btn);
    Tap(up.btnUpStar);
    Look("heirloom_eat_worn", up.objCostEquipedItemAskTab);
    Tap(up.btnAskOK);
    driver->Wait(0.3);
    Shot("heirloom_star_up_effect");
    // The result appears only after the effect pictured above, so it is waited for, up to five
    // seconds, instead of being expected at once.
    ASSERT_TRUE(WaitFor([&] { return up.heirloomUpStarHint.IsShown(); }, 5));
    Look("heirloom_star_up_result", up.heirloomUpStarHint);
    Tap(up.heirloomUpStarHint.btnClose);
    CloseAll();

    Tap(menu.btnArchive);
    auto& archive = *menu.archiveCtrl;
    const std::pair<const char*, engine::Node*> lanterns[] = {
        {"archive_partners", &archive.lanternFere},      {"archive_goods", &archive.lanternMarket},
        {"archive_badges", &archive.lanternAchievement}, {"archive_challenges", &archive.lanternChallenge},
        {"archive_heirlooms", &archive.lanternHeirloom},
    };
    // No CloseAll here: the lanterns switch pages within the open archive, and each can be tapped
    // while another's page is showing.
    for (const auto& [name, lantern] : lanterns) {
        Tap(*lantern);
        Shot(name);
    }
    // A badge and an heirloom of the book, each told at length.
    auto& hints = *core::MainHintCtrl::instance;
    Tap(archive.lanternChallenge);
    // The cast is unchecked, so it holds only as long as the archive's member really is this
    // derived page. The same goes for the heirloom and market pages below.
    auto& badges = static_cast<progression::Archive_ChallengeCtrl&>(*archive.archive_ChallengeCtrl);
    Tap(badges.content[1].btn);
    Look("archive_badge", *hints.archive_Challenge_Hint);
    Tap(hints.archive_Challenge_Hint->btnClose);
    Tap(archive.lanternHeirloom);
    auto& book = static_cast<progression::Archive_HeirloomCtrl&>(*archive.archive_HeirloomCtrl);
    Tap(book.SSR_Content[0].btn);
    Look("archive_heirloom", *hints.archive_Heirloom_Hint);
    Tap(hints.archive_Heirloom_Hint->btnClose);
    // Goods taken off the market's list, and the page left short of its eight: the saved choice is offered.
    Tap(archive.lanternMarket);
    auto& goods = static_cast<economy::Archive_MarketCtrl&>(*archive.archive_MarketCtrl);
    // front() on an empty list is undefined behaviour, so the market must have at least one item
    // on sale before it is tapped.
    ASSERT_FALSE(goods.sellArea.empty());
    Tap(*goods.sellArea.front());
    // Leaving the market for another page is what brings up the offer to restore the choice, so
    // this tap is the trigger and not just a change of page.
    Tap(archive.lanternChallenge);
    Look("archive_goods_restore", *hints.archive_Market_Hint);
    Tap(hints.archive_Market_Hint->btnYes);
    CloseAll();
}

TEST_P(MenuTour, TheMenusNoticesTheDaysMissionAndThePort) {
    // A port grown far enough to have rewards waiting.
    LocalSelfJsonData save = SeasonedPlayer();
    save.hookSave.hook_Lv = 12;
    save.hookSave.ship_countLv = 6;
    // Six days of the calendar claimed: today's is the seventh, and with it the first extra opens.
    save.signInRewardIndex_7 = 6;
    timeAnswers = true;
    Boot(save);
    ASSERT_FALSE(HasFatalFailure());
    auto& menu = Menu();
    auto& loading = *menu.mainLoading;
    Tap(loading.btnAgeTip);
    Look("age_tip", loading.ageTipPanel);
    Tap(loading.btnCloseAgeTip);

    Tap(menu.btnMenu);
    auto& settings = *menu.objMenu;
    Tap(settings.btnAbout);
    Look("about", settings.about_obj);
    Tap(settings.btnCloseAbout);
    Tap(settings.btnAnnounce);
    auto& notice = *core::MainHintCtrl::instance->m_announceTip;
    Look("announcement", notice.panel);
    Tap(notice.btnClose);
    CloseAll();

    // The calendar: a day's rewards told at length, and today's claimed.
    Tap(menu.btnSignIn);
    auto& calendar = *menu.signInRewardShow_7;
    // The calendar can be shown while its loading cover still lies over it. Both conditions are
    // needed, as the search below reads the state of the days.
    ASSERT_TRUE(WaitFor([&] { return calendar.IsShown() && !calendar.objLoading.IsShown(); }, 5));
    const auto open = std::ranges::find_if(
        calendar.listItems_30, [](const auto* day) { return day->state == progression::SignInState::Open; });
    // Guards the dereference of the iterator: with no day open, find_if returns end().
    ASSERT_NE(open, calendar.listItems_30.end());
    Tap((*open)->btnDetail);
    Look("calendar_day", *calendar.signInRewardDetail_7);
    Tap(calendar.signInRewardDetail_7->btnClose);
    Tap((*open)->btn);
    ASSERT_TRUE(WaitFor([&] { return calendar.signInRewardGetHint_7->IsShown(); }, 3)) << test::ShownModals();
    Look("calendar_claimed", *calendar.signInRewardGetHint_7);
    Tap(calendar.signInRewardGetHint_7->btnClose);
    // A week of days claimed opens the first extra: an heirloom drawn from its box.
    const auto extra = std::ranges::find_if(
        calendar.tfContent_30_Ext, [](const auto& one) { return one->state == progression::SignInState::Open; });
    // The search has to follow the claim above: the save starts with six days, and only the
    // seventh brings the count to the week this extra asks for.
    ASSERT_NE(extra, calendar.tfContent_30_Ext.end());
    Tap((*extra)->btn);
    auto& drawn = *calendar.signInRewardAniCtrl;
    // Being shown is not enough: the panel plays an animation first, and the picture is meant to
    // show its end.
    ASSERT_TRUE(WaitFor([&] { return drawn.IsShown() && !drawn.pd.IsPlaying(); }, 5)) << test::ShownModals();
    Look("calendar_extra_heirloom", drawn);
    Tap(drawn.btnClose);
    Tap(calendar.btnClose);

    // The day's first mission is done: its award, doubled by a video.
    auto& mission = *menu.dailyMissionCtrl;
    // The mission is marked as done directly in the play data instead of being played. UpdateUI
    // must follow, so that the panel takes up the changed flag before its button is tapped.
    PlayerPrfsTools::PlayData().dailyMissionData.isEligibleForAward = true;
    mission.UpdateUI();
    Tap(mission.btnSelect);
    auto& claim = *core::MainHintCtrl::instance->dailyMissionHint;
    Look("mission_claim", claim);
    Tap(claim.btnAD);
    auto& video = dynamic_cast<standins::StandInVideo&>(*services::Platform().video);
    // Screen() is null until a video is up, hence the test before its button is read. The close
    // button comes only later, so the wait allows eight seconds.
    ASSERT_TRUE(WaitFor([&] { return video.Screen() && video.Screen()->btnClose.IsShown(); }, 8));
    Tap(video.Screen()->btnClose);
    auto& doubled = *mission.dailyMissionAwardHint;
    ASSERT_TRUE(WaitFor([&] { return doubled.IsShown(); }, 3)) << test::ShownModals();
    Look("mission_doubled", doubled);
    Tap(doubled.btnClose);

    // The store's talent points for diamonds.
    Tap(*runtime->Scenes().Current()->Find("btnStore"));
    auto& store = *menu.storeCtrl;
    Tap(store.tabTalent);
    ASSERT_GT(store.storeTalent.tfContent.Size(), 0u);
    Tap(store.storeTalent.tfContent[0]);
    Look("store_exchange", store.storeTalent.storeExchangeTalent);
    CloseAll();

    // The port's rewards, one claimed, and its harbour.
    Tap(menu.btnHook);
    auto& port = *idleport::HookCtrl::Instance().Screen();
    Tap(port.ui.btnReward);
    Look("port_rewards", port.rewards);
    // Where the partners are men, the partners offered are men and the words say so.
    auto& partners = PlayerPrfsTools::PlayData().fereSex;
    // `partners` is a reference into the live play data, so assigning to it changes the player's
    // own setting. The old value is kept here and put back after the picture, and the items are
    // redrawn after each change so that the words match.
    const Sex chosen = partners;
    partners = Sex::Male;
    port.rewards.UpdateUI_AllItem();
    Look("port_rewards_heroine", port.rewards);
    partners = chosen;
    port.rewards.UpdateUI_AllItem();
    engine::Button* reward = nullptr;
    for (auto& item : port.rewards.tf_Content)
        if (!reward && item->getReward_btn.IsShown()) reward = &item->getReward_btn;
    // The loop keeps the first item whose claim button is shown and leaves the pointer null if
    // there is none, which would fail here.
    ASSERT_NE(reward, nullptr);
    driver->Reach(*reward);
    Tap(*reward);
    auto& got = *core::MainHintCtrl::instance->m_HookRewardTip;
    Look("port_reward_claimed", got);
    Tap(got.btnClose);
    Tap(port.rewards.btnClose);
    Tap(port.ui.btnSpecialUp);
    Look("port_harbour", port.specialUp);
    Tap(port.specialUp.btnClose);
    CloseAll();
}

TEST_P(MenuTour, ThePortsTakingsWhileAway) {
    LocalSelfJsonData save = SeasonedPlayer();
    save.hookSave.ship_countLv = 4;
    // The last income is dated three hours back, by the same China clock and in the text form the
    // save uses: at 15:00 it reads 12:00 of that day.
    save.hookSave.incomeTime = TimeTool::FormatDateTime(TimeTool::ChinaNow() - std::chrono::hours{3});
    // Launch is used in place of Boot because the test does its own waiting and must catch the
    // loading bar while it is still on screen.
    Launch(save);
    ASSERT_FALSE(HasFatalFailure());
    // The menu's tables load under its bar, from the menu's first frame.
    ASSERT_TRUE(WaitFor(
        [] {
            // The checks run left to right and stop at the first that fails, since neither the
            // controller nor its loading part need exist in the first frames.
            return core::MainCtrl::instance && core::MainCtrl::instance->mainLoading &&
                   core::MainCtrl::Process().hasLoad;
        },
        10));
    ASSERT_TRUE(Menu().mainLoading->bar.IsShown());
    // The shape's name is part of the picture's name, so runs for different shapes do not
    // overwrite each other's picture.
    driver->Picture(std::string("tour_") + GetParam().name + "_menu_loading");
    auto* tip = core::MainHintCtrl::instance ? core::MainHintCtrl::instance->m_HookOfflineTip : nullptr;
    // The hint controller may not exist yet, so the lambda looks again on each try and stores the
    // pointer in `tip` as soon as there is one.
    ASSERT_TRUE(WaitFor([&] {
        return tip || (core::MainHintCtrl::instance && (tip = core::MainHintCtrl::instance->m_HookOfflineTip));
    }));
    ASSERT_TRUE(WaitFor([&] { return tip->IsShown() && !Menu().mainLoading->bar.IsShown(); }, 10))
        << test::ShownModals();
    // A partner's message of the day may stand over it, and is read first.
    for (int i = 0; i < 5 && !runtime->CanTap(tip->btnClose); ++i)
        if (auto* close = test::MenuMessageClose(); close && runtime->CanTap(*close)) Tap(*close);
    Look("port_time_away", *tip);
    Tap(tip->btnClose);
}

TEST_P(MenuTour, ThePlatformsPanels) {
    Boot(SeasonedPlayer());
    ASSERT_FALSE(HasFatalFailure());
    auto& menu = Menu();
    menu.OpenRenamePanel();
    Look("write_name", *menu.writeName);
    CloseAll();

    // These offers are called up directly with sample values, without playing the port until they
    // arise. Each is closed before the next so that one does not cover another.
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
    // Gives the coins a second to land before the store is opened over the menu.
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

    // The longest note about the save, with the path of a save that could not be read.
    SaveNotice note(&runtime->Top(), Util::ToLanguageText("tx_save_noticeTitle"),
                    Util::ToLanguageText("tx_save_noticeOk"));
    // The path is passed as a piece of its own between two translated texts. It has no spaces to
    // break at, which makes it the hard part of the note to fit on narrow shapes.
    note.Tell(Util::ToLanguageText("tx_save_storeKept"),
              "/home/player/.local/share/lifeledger/prefs.db.broken-20270301-120000",
              Util::ToLanguageText("tx_save_fromCopy"));
    Look("save_note", note);
    Tap(note.btnOk);
    EXPECT_FALSE(note.IsShown());

    auto& ads = *services::ADManager::Get();
    // The video has to be loaded before it is asked for, so the request waits on the manager's
    // load flag.
    ASSERT_TRUE(WaitFor([&] { return ads.m_Manager.rewardVideoAdLoadSuccess; }, 5));
    ads.ADGetDiamond();
    auto& video = dynamic_cast<standins::StandInVideo&>(*services::Platform().video);
    ASSERT_TRUE(WaitFor([&] { return video.Screen() && video.Screen()->IsShown(); }, 2));
    Shot("video");
    // Leaves by the skip button, unlike the mission's video above, which is watched until its
    // close button appears.
    Tap(video.Screen()->btnSkip);
}

// The generator names each run after its shape in place of a bare index. GoogleTest requires these
// names to be unique within the suite and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuTour, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });
// Runs the same tests once more for the landscape shape, under a prefix of its own, as two
// instantiations of one suite may not share a prefix.
INSTANTIATE_TEST_SUITE_P(Landscape, MenuTour, ::testing::Values(kLandscape),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tour
