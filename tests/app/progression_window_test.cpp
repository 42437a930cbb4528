// The progression's screens with real clicks in the window: the talent tree and a level bought, the
// heirloom panel with a box opened, an heirloom equipped and the star-up tab, the badges, the calendar,
// the day's mission on the menu and the worn heirlooms in a life. Every view must load without a warning
// and name only nodes that exist; the pictures are left for people to look at.
#include <QImage>
#include <QQuickItem>

#include <algorithm>

#include "core/boot.h"
#include "core/game/game_ctrl.h"
#include "core/menu/archive_ctrl.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "family/dating/archive_fere.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/save/save_text.h"
#include "progression/achievement/achievement_show.h"
#include "progression/achievement/archive_achievement.h"
#include "progression/heirloom/archive_heirloom.h"
#include "progression/heirloom/guid_heirloom.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/heirloom/heirloom_game.h"
#include "progression/heirloom/heirloom_show.h"
#include "progression/mission/daily_mission_ctrl.h"
#include "progression/signin/signin_rules.h"
#include "progression/signin/signin_show.h"
#include "progression/talent/talent_show.h"
#include "progression/talent/talent_upgrade_tab.h"
#include "support/fake_time_service.h"
#include "support/life_script.h"
#include "support/start_passed.h"
#include "support/window_fixture.h"
#include "window/items.h"
#include "window/node_view.h"

namespace {

/// The achievement a life reaches with its reputation.
constexpr int kReputationAchievement = 1012;

/// A named player past the tutorial, with heirlooms open (three talent levels), points to spend, an
/// heirloom worn (or not) and two more to raise it with.
LocalSelfJsonData Collector(bool worn = true) {
    LocalSelfJsonData save;
    save.name = "沈守拙";
    save.tag_FirstTimeIn = false;
    save.allRound = 4;
    save.talentPoint = 5000;
    save.talentSave.allLeaves = {{1001, 3}, {2001, 1}};
    auto& list = save.heirloomSaveList;
    list.listHeirloomSaveR = {{2001, 0, worn, HeirloomQuality::R, 0}};
    list.listHeirloomSaveN = {{1001, 1, false, HeirloomQuality::N, 0}, {1002, 2, false, HeirloomQuality::N, 0}};
    list.listEquip = {worn ? 0 : -1, -1, -1};
    list.curMarkID = 3;
    return save;
}

class ProgressionWindowTest : public test::WindowTest {
protected:
    void Boot(const LocalSelfJsonData& save, QSize size = {540, 960}) {
        StoreSave(save);
        if (timeAnswers) {
            runtime->GetPorts().http =
                std::make_unique<test::FakeTimeService>(std::make_shared<bool>(false), std::shared_ptr<bool>());
            core::Settings settings;
            settings.timeService = "time.test";
            core::Boot(*runtime, settings);
            runtime->Frame();
            OpenWindow(size);
        } else {
            BootAndOpen(size);
        }
        ASSERT_TRUE(test::WaitForMenu(*driver)) << test::ShownModals();
    }
    core::MainCtrl& Menu() { return *core::MainCtrl::instance; }

    /// Whether the game may ask a time service, which answers with the clock's time.
    bool timeAnswers = false;
};

TEST_F(ProgressionWindowTest, TheTalentTreeAndALevelBought) {
    Boot(Collector());
    driver->Picture("progression_menu");
    ASSERT_TRUE(driver->Tap(Menu().btnClan));
    driver->Wait(0.3);
    driver->Picture("progression_talent_tree");
    {
        // The hall's close is drawn over the tree's header, where the player looks for the way out: the
        // middle of its round face is the vermilion of a close button, not the header's lacquer.
        QQuickItem* close = driver->Reach(Menu().btnCloseClan);
        ASSERT_NE(close, nullptr);
        const QImage shown = window->View().grabWindow();
        const QPointF middle = window::WindowRect(close).center() * shown.devicePixelRatio();
        const QColor face = shown.pixelColor(middle.toPoint() + QPoint(0, static_cast<int>(close->height() / 3)));
        EXPECT_GT(face.red(), 150) << "the close of the hall is hidden";
    }
    auto& first = Menu().talentShow->tfContent[0].items[0];
    ASSERT_TRUE(driver->Tap(first.btn));
    ASSERT_TRUE(Menu().talentUpGradeTab->IsShown());
    driver->Picture("progression_talent_upgrade");
    ASSERT_TRUE(driver->Tap(Menu().talentUpGradeTab->btnUpgrade));
    driver->Wait(0.5);
    driver->Picture("progression_talent_levelling");
    driver->Wait(1.5);
    EXPECT_EQ(first.txLevel.GetText(), "4/10");
    ASSERT_TRUE(driver->Tap(Menu().btnCloseClan));
}

TEST_F(ProgressionWindowTest, TheHeirloomUnlockPointsAtTheHeirloomButton) {
    // One level short of the heirlooms: the level bought announces them beside the partner's portrait,
    // and closing that message points at the heirloom button.
    LocalSelfJsonData save = Collector(false);
    save.talentSave.allLeaves = {{1001, 2}};
    save.heirloomSaveList = {};
    Boot(save);
    ASSERT_TRUE(driver->Tap(Menu().btnClan));
    ASSERT_TRUE(driver->Tap(Menu().talentShow->tfContent[0].items[0].btn));
    ASSERT_TRUE(driver->Tap(Menu().talentUpGradeTab->btnUpgrade));
    driver->Wait(2);
    auto& portrait = *Menu().mainHintCtrl->hintWithFere;
    ASSERT_TRUE(test::WaitUntil(
        *driver, [&portrait] { return portrait.IsShown(); }, 5))
        << test::ShownModals();
    driver->Picture("progression_heirloom_unlocked");
    ASSERT_TRUE(driver->Tap(portrait.btnClose)) << test::ShownModals();
    auto& pointer = *Menu().guid_Heirloom_Before;
    ASSERT_TRUE(pointer.IsShown());
    driver->Wait(1.5);
    driver->Picture("progression_heirloom_pointer");
    // The dimming's hole stands over the heirloom button alone: a tap on the talent button stays on it.
    EXPECT_GT(pointer.spot.mask.Number("width"), 0);
    QQuickItem* clan = window::ItemShowing(window->View().rootObject(), Menu().btnClan);
    ASSERT_NE(clan, nullptr);
    driver->ClickAt(window::WindowRect(clan).center());
    driver->Settle();
    EXPECT_FALSE(Menu().objClan.IsShown());
    EXPECT_TRUE(pointer.IsShown());
    ASSERT_TRUE(driver->Tap(Menu().btnHeirloom)) << test::ShownModals();
    EXPECT_FALSE(pointer.IsShown());
    EXPECT_TRUE(Menu().heirloomShow->IsShown());
}

TEST_F(ProgressionWindowTest, ABoxAnEquipAndTheStarUpTab) {
    Boot(Collector(false));
    ASSERT_TRUE(driver->Tap(Menu().btnHeirloom));
    auto& show = *Menu().heirloomShow;
    ASSERT_TRUE(show.IsShown());
    driver->Picture("progression_heirloom_boxes");
    ASSERT_TRUE(driver->Tap(show.heirloomLottery.btnSilver));
    driver->Wait(0.6);
    driver->Picture("progression_heirloom_box_opening");
    driver->Wait(2.5);
    ASSERT_TRUE(show.heirloomGetItemAni.IsShown());
    driver->Picture("progression_heirloom_drawn");
    ASSERT_TRUE(driver->Tap(show.heirloomGetItemAni.btnClose));

    ASSERT_TRUE(driver->Tap(show.TabButton(progression::ShowTab::Equip)));
    driver->Wait(0.2);
    driver->Picture("progression_heirloom_equip");
    auto& all = *show.heirloomEquip.Collection(HeirloomQuality::ALL);
    ASSERT_GE(all.tfContent.Size(), 2u);
    ASSERT_TRUE(driver->Tap(all.tfContent[1].btn));
    ASSERT_TRUE(show.heirloomEquipItemMsg.IsShown());
    driver->Picture("progression_heirloom_item");
    ASSERT_TRUE(driver->Tap(show.heirloomEquipItemMsg.btnEquip));
    driver->Wait(0.3);
    driver->Picture("progression_heirloom_equipped");
    EXPECT_NE(progression::HeirloomCtrl::Instance().listEquip[0], progression::HeirloomCtrl::kEmpty);

    ASSERT_TRUE(driver->Tap(show.TabButton(progression::ShowTab::UpStar)));
    driver->Wait(0.2);
    driver->Picture("progression_heirloom_star_up");
    // Two heirlooms and the worn one go in, all of star 0: the first is raised, the others are eaten.
    auto& up = show.heirloomUpStar;
    auto& registry = progression::HeirloomCtrl::Instance();
    auto itemOf = [&](int markID) -> progression::HeirloomEquipItem& {
        return *registry.Find(markID)->item_upStar_all;
    };
    const int worn = registry.listEquip[0];
    std::vector<int> placed;
    for (const int markID : {0, 1, 2, 3})
        if (markID != worn && placed.size() < 2) placed.push_back(markID);
    placed.push_back(worn);
    for (const int markID : placed) ASSERT_TRUE(driver->Tap(itemOf(markID).btn));
    driver->Wait(0.2);
    driver->Picture("progression_heirloom_star_up_placed");
    ASSERT_TRUE(driver->Tap(up.btnUpStar));
    ASSERT_TRUE(up.objCostEquipedItemAskTab.IsShown());
    driver->Picture("progression_heirloom_star_up_ask");
    ASSERT_TRUE(driver->Tap(up.btnAskOK));
    driver->Wait(0.3);
    driver->Picture("progression_heirloom_star_up_effect");
    driver->Wait(2);
    ASSERT_TRUE(up.heirloomUpStarHint.IsShown());
    EXPECT_EQ(registry.Find(placed[0])->Star(), 1);
    EXPECT_EQ(registry.Find(worn), nullptr);
    driver->Picture("progression_heirloom_star_up_result");
    ASSERT_TRUE(driver->Tap(up.heirloomUpStarHint.btnClose));
    ASSERT_TRUE(driver->Tap(show.btnClose));
}

TEST_F(ProgressionWindowTest, TheBadgesAndTheCalendar) {
    timeAnswers = true;
    Boot(Collector());
    ASSERT_TRUE(driver->Tap(Menu().btnAchievement));
    auto& badges = *Menu().achievementShow;
    ASSERT_TRUE(badges.IsShown());
    driver->Picture("progression_badges");
    ASSERT_TRUE(driver->Tap(badges.btnClose));
    ASSERT_TRUE(driver->Tap(Menu().btnSignIn));
    auto& calendar = *Menu().signInRewardShow_7;
    ASSERT_TRUE(calendar.IsShown());
    driver->Picture("progression_calendar");
    // Today's day is claimed from the calendar, and its popup tells what it gave.
    const auto open = std::ranges::find_if(
        calendar.listItems_30, [](const auto* day) { return day->state == progression::SignInState::Open; });
    ASSERT_NE(open, calendar.listItems_30.end());
    ASSERT_TRUE(driver->Tap((*open)->btn));
    driver->Wait(0.5);
    ASSERT_TRUE(calendar.signInRewardGetHint_7->IsShown()) << test::ShownModals();
    driver->Picture("progression_calendar_claimed");
    ASSERT_TRUE(driver->Tap(calendar.signInRewardGetHint_7->btnClose));
    EXPECT_EQ((*open)->state, progression::SignInState::Done);
    ASSERT_TRUE(driver->Tap(calendar.btnClose));
    // Opened again, the calendar still shows the claim.
    ASSERT_TRUE(driver->Tap(Menu().btnSignIn));
    driver->Picture("progression_calendar_again");
    EXPECT_TRUE((*open)->iconGot.IsShown());
    ASSERT_TRUE(driver->Tap(calendar.btnClose));
}

/// The items of the window whose `ui` is the node's view, shown or not.
std::vector<QQuickItem*> ItemsOf(QQuickItem* root, const engine::Node& node) {
    std::vector<QQuickItem*> items;
    const QObject* view = window::NodeView::Find(node);
    window::WalkItems(root, [&](QQuickItem* item) {
        if (view && item->property("ui").value<QObject*>() == view) items.push_back(item);
    });
    return items;
}

TEST_F(ProgressionWindowTest, TheCalendarsDaysAreMadeAheadSoItsFirstOpenMakesNone) {
    timeAnswers = true;
    Boot(Collector());
    // Idle frames of the menu, with no tap waiting.
    driver->Wait(0.5);
    auto& calendar = *Menu().signInRewardShow_7;
    ASSERT_FALSE(calendar.IsShown());
    const std::vector<progression::SignIn_30_Item*> days = calendar.listItems_30;
    ASSERT_EQ(days.size(), 28u);
    QQuickItem* root = window->View().rootObject();
    std::vector<std::vector<QQuickItem*>> drawn;
    for (const auto* day : days) {
        drawn.push_back(ItemsOf(root, day->btnDetail));
        ASSERT_FALSE(drawn.back().empty()) << day->Path();
    }

    ASSERT_TRUE(driver->Tap(Menu().btnSignIn));
    ASSERT_TRUE(calendar.IsShown());
    // The open shows what was made, and the days stand as the rules tell them, in the table's order.
    EXPECT_EQ(calendar.listItems_30, days);
    for (std::size_t index = 0; index < days.size(); ++index) {
        EXPECT_EQ(ItemsOf(root, days[index]->btnDetail), drawn[index]);
        EXPECT_EQ(days[index]->stateNum, static_cast<int>(index));
        EXPECT_EQ(days[index]->state,
                  progression::SignInRules::GetState(PlayerPrfsTools::PlayData(), days[index]->stateNum));
    }
    EXPECT_EQ(calendar.tfContent_30.Size(), 4u);
    EXPECT_GT(calendar.tfContent_30_Ext.Size(), 0u);
    ASSERT_TRUE(driver->Tap(calendar.btnClose));
}

TEST_F(ProgressionWindowTest, TheDaysMissionClaimed) {
    Boot(Collector());
    auto& mission = *Menu().dailyMissionCtrl;
    // The day's first mission is done: the widget now offers its award.
    PlayerPrfsTools::PlayData().dailyMissionData.isEligibleForAward = true;
    mission.UpdateUI();
    const double points = PlayerPrfsTools::PlayData().talentPoint;
    ASSERT_TRUE(driver->Tap(mission.btnSelect));
    auto& claim = *core::MainHintCtrl::instance->dailyMissionHint;
    ASSERT_TRUE(claim.IsShown());
    driver->Picture("progression_mission_claim");
    ASSERT_TRUE(driver->Tap(claim.btnGet));
    EXPECT_FALSE(claim.IsShown());
    EXPECT_GT(PlayerPrfsTools::PlayData().talentPoint, points);
}

// The menu's first screen holds the whole mission on a phone, a tall phone and a large one alike.
class MissionOnTheFirstScreen : public ProgressionWindowTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(MissionOnTheFirstScreen, WithoutScrolling) {
    Boot(Collector(), GetParam());
    auto* mission = Menu().dailyMissionCtrl;
    ASSERT_NE(mission, nullptr);
    ASSERT_TRUE(mission->IsShown());
    QQuickItem* item = window::ItemShowing(window->View().rootObject(), *mission);
    ASSERT_NE(item, nullptr);
    const QRectF view(QPointF(0, 0), QSizeF(window->View().size()));
    EXPECT_TRUE(view.contains(window::WindowRect(item))) << window::WindowRect(item).bottom();
}

INSTANTIATE_TEST_SUITE_P(Screens, MissionOnTheFirstScreen,
                         ::testing::Values(QSize(540, 960), QSize(480, 1040), QSize(720, 1280)));

TEST_F(ProgressionWindowTest, TheArchivesTiersBadgesAndHeirloomCodex) {
    auto save = Collector();
    // Every treasure tier was announced in an earlier visit: the menu opens without its messages.
    save.cumulationMoney = 1e12;
    for (int tier = 2001; tier <= 2005; ++tier) save.achievementSaveList.listACMSave.push_back({tier, 0, true, false});
    save.achievementLevel.isInit = true;
    save.achievementLevel.isFinishedAchievements[19] = true;
    Boot(save);
    auto& archive = *Menu().archiveCtrl;
    auto& hints = *core::MainHintCtrl::instance;
    ASSERT_TRUE(driver->Tap(Menu().btnArchive));
    ASSERT_TRUE(driver->Tap(archive.lanternAchievement));
    auto& tiers = static_cast<progression::Archive_AchievementCtrl&>(*archive.archive_AchievementCtrl);
    ASSERT_TRUE(tiers.IsShown());
    driver->Wait(0.3);
    driver->Picture("progression_archive_tiers");
    // The claimable tier sorts first; its claim pays the tier's points.
    auto& first = tiers.content[0];
    ASSERT_EQ(first.achievementState, progression::AchievementState::Award);
    const double points = PlayerPrfsTools::PlayData().talentPoint;
    ASSERT_TRUE(driver->Tap(first.Btn_Get));
    EXPECT_GT(PlayerPrfsTools::PlayData().talentPoint, points);
    EXPECT_EQ(PlayerPrfsTools::PlayData().achievementLevel.treasure, 1);
    driver->Wait(0.3);
    driver->Picture("progression_archive_tier_claimed");

    ASSERT_TRUE(driver->Tap(archive.lanternChallenge));
    auto& badges = static_cast<progression::Archive_ChallengeCtrl&>(*archive.archive_ChallengeCtrl);
    ASSERT_TRUE(badges.IsShown());
    driver->Wait(0.3);
    driver->Picture("progression_archive_badges");
    ASSERT_TRUE(driver->Tap(badges.content[1].btn));
    ASSERT_TRUE(hints.archive_Challenge_Hint->IsShown());
    driver->Picture("progression_archive_badge");
    ASSERT_TRUE(driver->Tap(hints.archive_Challenge_Hint->btnClose));

    ASSERT_TRUE(driver->Tap(archive.lanternHeirloom));
    auto& codex = static_cast<progression::Archive_HeirloomCtrl&>(*archive.archive_HeirloomCtrl);
    ASSERT_TRUE(codex.IsShown());
    driver->Wait(0.3);
    driver->Picture("progression_archive_heirlooms");
    ASSERT_GT(codex.SSR_Content.Size(), 0u);
    ASSERT_TRUE(driver->Tap(codex.SSR_Content[0].btn));
    ASSERT_TRUE(hints.archive_Heirloom_Hint->IsShown());
    driver->Picture("progression_archive_heirloom");
    ASSERT_TRUE(driver->Tap(hints.archive_Heirloom_Hint->btnClose));
    ASSERT_TRUE(driver->Tap(archive.btnClose));
}

TEST_F(ProgressionWindowTest, TheWornHeirloomsInALife) {
    Boot(Collector());
    test::StartLife(*driver);
    ASSERT_FALSE(HasFatalFailure());
    auto& list = *core::GameCtrl::instance->heirloomShow_Game;
    ASSERT_TRUE(driver->Tap(list.btnOpen));
    ASSERT_TRUE(list.IsShown());
    driver->Picture("progression_life_heirlooms");
    ASSERT_TRUE(driver->Tap(list.btnClose));
    // An achievement reached in the life comes up through the life's messages.
    auto& hints = *core::GameHintCtrl::instance;
    hints.ShowAchievementHint(kReputationAchievement);
    hints.ShowHintText();
    ASSERT_NE(hints.achievementHint, nullptr);
    ASSERT_TRUE(hints.achievementHint->IsShown()) << test::ShownModals();
    driver->Picture("progression_life_achievement");
    ASSERT_TRUE(driver->Tap(hints.achievementHint->btnClose));
    EXPECT_FALSE(hints.achievementHint->IsShown());
}

}  // namespace
