// The progression played by taps through the menu and a life, and what of it survives a restart.
#include <gtest/gtest.h>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/menu/main_loading.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/global.h"
#include "core/scenes/game_scene.h"
#include "core/service/common_place.h"
#include "economy/market/goods_buy.h"
#include "economy/market/goods_shop.h"
#include "economy/selling/goods_seal.h"
#include "economy/warehouse/goods_pack.h"
#include "foundation/save/player_prfs_tools.h"
#include "play_fixture.h"
#include "progression/achievement/achievement_ctrl.h"
#include "progression/heirloom/guid_heirloom.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/heirloom/heirloom_game.h"
#include "progression/heirloom/heirloom_show.h"
#include "progression/mission/daily_mission_ctrl.h"
#include "progression/mission/daily_mission_state.h"
#include "progression/signin/signin_show.h"
#include "progression/talent/guid_talent.h"
#include "progression/talent/talent_show.h"
#include "progression/talent/talent_upgrade_tab.h"
#include "support/life_script.h"

namespace {

using progression::HeirloomCtrl;
using test::GameFixture;

// Asks for the save anew at each call, so it can be used before and after a restart. It is
// read-only; tests that change the save go through PlayData themselves.
const LocalSelfJsonData& Save() { return PlayerPrfsTools::PlayData(); }

/// Buys a level of the first talent of the first tree from the talent screen, and lets its clip end.
void BuyFirstTalent(GameFixture& game) {
    auto& menu = *game.Menu();
    // The talent screen may be open already, so the button is tapped only when it is needed.
    if (!menu.objClan.IsShown()) {
        ASSERT_TRUE(game.Tap(menu.btnClan));
    }
    auto& first = menu.talentShow->tfContent[0].items[0];
    ASSERT_TRUE(game.Tap(first.btn));
    ASSERT_TRUE(menu.talentUpGradeTab->IsShown());
    ASSERT_TRUE(game.Tap(menu.talentUpGradeTab->btnUpgrade));
    game.Wait(1.5);
}

TEST(TalentPlay, ALevelBoughtByTapsIsKeptAndShapesTheNextLife) {
    GameFixture game({.save = test::PlayerWithTalents({}, 500)});
    ASSERT_TRUE(game.WaitForMenu());
    auto& menu = *game.Menu();
    // The tree is drawn as five trees of three.
    ASSERT_EQ(menu.talentShow->tfContent.Size(), 5u);
    for (auto& tree : menu.talentShow->tfContent) EXPECT_EQ(tree->items.Size(), 3u);
    BuyFirstTalent(game);
    const auto& talent = *progression::TalentCtrl::Instance().Find(1001);
    // The gift is copied as a number, because the talent it is read from belongs to the runtime
    // that the restart below ends.
    const double gift = talent.ValueAtLevel(1);
    EXPECT_EQ(talent.curLevel, 1);
    // The price and the gift are taken from the talent itself, so a change of balance in the
    // tables does not break this test.
    EXPECT_EQ(Save().talentPoint, 500 - talent.CostFrom(0));
    EXPECT_EQ(menu.talentShow->tfContent[0].items[0].txLevel.GetText(), "1/10");
    ASSERT_TRUE(game.Tap(menu.btnCloseClan));

    game.Restart();
    ASSERT_TRUE(game.WaitForMenu());
    // The talent is looked up again, since the reference from before the restart must not be used.
    EXPECT_EQ(progression::TalentCtrl::Instance().Find(1001)->curLevel, 1);
    test::StartLife(game.Player());
    // A life starts with 100000, and the level bought in the menu adds its gift on top.
    EXPECT_EQ(core::Player::Instance().money, 100000 + gift);
    test::ExpectNoFailures(game);
}

TEST(TalentPlay, TheTalentGuideIsFollowedByTapsAndRunsOnceOnly) {
    GameFixture game({.save = test::PlayerWithTalents({}, 500)});
    // The flag is raised before the menu has loaded, so the menu finds it and starts the guide.
    core::Global::Instance().tag_talentGuid = true;
    // Waits for the guide and for the loading bar to go; the taps below need both.
    ASSERT_TRUE(game.WaitUntil([&game] {
        return game.Menu() && game.Menu()->guid_Talent->IsShown() && !game.Menu()->mainLoading->bar.IsShown();
    }));
    auto& menu = *game.Menu();
    test::ReadMenuMessages(game);
    // Only the lifted talent button answers.
    EXPECT_FALSE(game.Tap(menu.btnStart));
    ASSERT_TRUE(game.Tap(menu.btnClan)) << game.ShownModals();
    game.Wait(0.1);
    // The guide is still shown after the first tap: it has moved on from the talent button to the
    // talent itself.
    ASSERT_TRUE(menu.guid_Talent->IsShown());
    ASSERT_TRUE(game.Tap(*menu.talentShow->btnForGuid));
    EXPECT_FALSE(menu.guid_Talent->IsShown());
    EXPECT_TRUE(menu.talentUpGradeTab->IsShown());
    EXPECT_FALSE(core::Global::Instance().tag_talentGuid);
    // The advance never stays on the real button.
    EXPECT_EQ(menu.talentShow->btnForGuid->onClick.Count(), 1u);
    // The finished guide is noted in the preferences, outside the save. The default of 0 makes a
    // missing note fail here.
    EXPECT_EQ(game.Runtime().GetPorts().prefs->GetInt(progression::Guid_Talent::kPreference, 0), 1);
    test::ExpectNoFailures(game);
}

TEST(HeirloomPlay, TheUnlockMessageLeadsToTheHeirloomButtonByTaps) {
    // The first talent starts at level 2, so the single purchase below reaches level 3, the one
    // that unlocks the heirlooms.
    GameFixture game({.save = test::PlayerWithTalents({{1001, 2}}, 500)});
    ASSERT_TRUE(game.WaitForMenu());
    auto& menu = *game.Menu();
    // The level that unlocks the heirlooms is announced with the partner's portrait; closing it points
    // at the heirloom button, whose tap opens the heirlooms.
    BuyFirstTalent(game);
    test::ReadMenuMessages(game);
    // The portrait is found by its name in the scene, which yields null if it is renamed, hence
    // the check before use.
    auto* portrait = MenuScene(game).Find("HintWithFere_Main");
    ASSERT_NE(portrait, nullptr);
    // The portrait may wait behind other messages, so the test waits for it and lists the open
    // windows if it does not come.
    ASSERT_TRUE(game.WaitUntil([portrait] { return portrait->IsShown(); })) << game.ShownModals();
    ASSERT_TRUE(game.Tap(*portrait->Find("btnClose")));
    test::ReadMenuMessages(game);
    ASSERT_TRUE(menu.guid_Heirloom_Before->IsShown()) << game.ShownModals();
    // The request for the guide is used up once the guide is shown, so it is not started a second
    // time.
    EXPECT_FALSE(core::Global::Instance().tag_heirloomGuid);
    ASSERT_TRUE(game.Tap(menu.btnHeirloom)) << game.ShownModals();
    EXPECT_FALSE(menu.guid_Heirloom_Before->IsShown());
    EXPECT_TRUE(menu.heirloomShow->IsShown());
    test::ExpectNoFailures(game);
}

TEST(HeirloomPlay, TheFirstBoxAndTheFirstEquipAreGuidedByTapsAndKept) {
    // The heirlooms are unlocked from the start here. No level is bought, so no message leads to
    // the button and the unlock guide is started by hand.
    GameFixture game({.save = test::PlayerWithTalents({{1001, 3}})});
    ASSERT_TRUE(game.WaitForMenu());
    auto& menu = *game.Menu();
    // The unlock guide points at the heirloom button; its tap opens the panel and the new-player guide.
    menu.guid_Heirloom_Before->ActGuid();
    ASSERT_TRUE(menu.guid_Heirloom_Before->IsShown());
    ASSERT_TRUE(game.Tap(menu.btnHeirloom));
    EXPECT_FALSE(menu.guid_Heirloom_Before->IsShown());
    auto& guide = *menu.guid_Heirloom;
    auto& show = *menu.heirloomShow;
    ASSERT_TRUE(show.IsShown());
    ASSERT_TRUE(guide.tag_enable);
    ASSERT_TRUE(game.Tap(guide.btnTalk));
    ASSERT_TRUE(game.Tap(show.heirloomLottery.btnSilver));
    ASSERT_TRUE(show.heirloomGetItemAni.IsShown());
    auto* won = show.heirloomGetItemAni.heirloomEntity.get();
    ASSERT_NE(won, nullptr);
    // During the guide the silver box gives an R, whatever its odds say.
    EXPECT_EQ(won->oriData->quality, HeirloomQuality::R);
    // The guided box uses up the free one of the day.
    EXPECT_FALSE(Save().tag_freeLottery);
    game.Wait(2.5);
    ASSERT_TRUE(game.Tap(show.heirloomGetItemAni.btnClose));
    ASSERT_TRUE(game.Tap(show.TabButton(progression::ShowTab::Equip)));
    game.Wait(0.1);
    auto& all = *show.heirloomEquip.Collection(HeirloomQuality::ALL);
    // The box was the first, so the collection holds exactly the heirloom just won.
    ASSERT_EQ(all.tfContent.Size(), 1u);
    ASSERT_TRUE(game.Tap(all.tfContent[0].btn));
    ASSERT_TRUE(game.Tap(show.heirloomEquipItemMsg.btnEquip));
    ASSERT_TRUE(guide.objTalk.IsShown());
    ASSERT_TRUE(game.Tap(guide.btnTalk));
    EXPECT_FALSE(guide.tag_enable);
    EXPECT_FALSE(guide.IsShown());
    // Only the number is carried over the restart, because the entity belongs to the runtime that
    // ends there.
    const int markID = won->MarkID();
    EXPECT_EQ(HeirloomCtrl::Instance().listEquip[0], markID);
    ASSERT_TRUE(game.Tap(show.btnClose));

    game.Restart();
    ASSERT_TRUE(game.WaitForMenu());
    EXPECT_EQ(HeirloomCtrl::Instance().listEquip[0], markID);
    ASSERT_NE(HeirloomCtrl::Instance().Find(markID), nullptr);
    // The groove list and the heirloom's own flag are kept separately, so both are checked after
    // the load.
    EXPECT_TRUE(HeirloomCtrl::Instance().Find(markID)->saveData.tag_equip);
    // Starting a life shows that the kept heirloom also gets into the lookup that skills use, not
    // just into the groove list.
    test::StartLife(game.Player());
    EXPECT_NE(HeirloomCtrl::Instance().Equipped(won ? HeirloomCtrl::Instance().Find(markID)->ID() : 0), nullptr);
    test::ExpectNoFailures(game);
}

// Four heirlooms with the marks 0 to 3: an R and two N at star 0, and an N at star 1 that does not
// fit the others.
LocalSelfJsonData PlayerWithHeirlooms() {
    auto save = test::PlayerWithTalents({{1001, 3}});
    auto& list = save.heirloomSaveList;
    list.listHeirloomSaveR = {{2001, 0, false, HeirloomQuality::R, 0}};
    list.listHeirloomSaveN = {{1001, 1, false, HeirloomQuality::N, 0},
                              {1002, 2, true, HeirloomQuality::N, 0},
                              {1003, 3, false, HeirloomQuality::N, 1}};
    // The first groove holds mark 2, the heirloom whose flag above says that it is worn. The two
    // have to agree.
    list.listEquip = {2, -1, -1};
    // The next number to give out. It must lie above the marks in use, or a new heirloom would
    // share its number with an old one.
    list.curMarkID = 4;
    return save;
}

TEST(HeirloomPlay, AStarIsRaisedByTapsOnceAndTheEatenAreGone) {
    GameFixture game({.save = PlayerWithHeirlooms()});
    ASSERT_TRUE(game.WaitForMenu());
    auto& menu = *game.Menu();
    ASSERT_TRUE(game.Tap(menu.btnHeirloom));
    auto& show = *menu.heirloomShow;
    // The new-player guide must be off, as it would get in the way of the free taps below.
    ASSERT_FALSE(menu.guid_Heirloom->tag_enable);
    ASSERT_TRUE(game.Tap(show.TabButton(progression::ShowTab::UpStar)));
    auto& up = show.heirloomUpStar;
    auto& registry = HeirloomCtrl::Instance();
    // Finds the item of a heirloom on the star-up page by its mark. It may be called only while
    // that heirloom exists, since Find gives null once it is eaten.
    auto itemOf = [&](int markID) -> progression::HeirloomEquipItem& {
        return *registry.Find(markID)->item_upStar_all;
    };
    // The first tap chooses the target; the taps after it offer materials.
    ASSERT_TRUE(game.Tap(itemOf(0).btn));
    // Only heirlooms of the target's star may join it.
    ASSERT_TRUE(game.Tap(itemOf(3).btn));
    EXPECT_FALSE(registry.Find(3)->tag_inStarGroove);
    ASSERT_TRUE(game.Tap(itemOf(1).btn));
    ASSERT_TRUE(game.Tap(itemOf(2).btn));
    ASSERT_TRUE(game.Tap(up.btnUpStar));
    // One material is worn: the player is asked first.
    ASSERT_TRUE(up.objCostEquipedItemAskTab.IsShown());
    ASSERT_TRUE(game.Tap(up.btnAskOK));
    // Gives the star-up clip the time to end before its result is checked.
    game.Wait(2);
    EXPECT_EQ(registry.Find(0)->Star(), 1);
    EXPECT_EQ(registry.Find(1), nullptr);
    EXPECT_EQ(registry.Find(2), nullptr);
    // Mark 2 was worn and eaten, so its groove is empty again.
    EXPECT_EQ(registry.listEquip[0], HeirloomCtrl::kEmpty);
    EXPECT_TRUE(up.heirloomUpStarHint.IsShown());
    // The first raised star also finishes the achievement at index 17.
    EXPECT_TRUE(Save().achievementLevel.isFinishedAchievements[17]);

    game.Restart();
    ASSERT_TRUE(game.WaitForMenu());
    auto& again = HeirloomCtrl::Instance();
    // Two of the four were eaten, so the target and the star 1 heirloom with mark 3 are left.
    EXPECT_EQ(again.listCurHeirloom.size(), 2u);
    EXPECT_EQ(again.Find(0)->Star(), 1);
    EXPECT_EQ(Save().heirloomSaveList.listEquip[0], HeirloomCtrl::kEmpty);
    test::ExpectNoFailures(game);
}

TEST(HeirloomPlay, TheTrialOfTheSecondLifeIsTakenByATapAndReplacesTheWornOnes) {
    auto save = PlayerWithHeirlooms();
    // One finished life makes the next one the second, which is when the trial is offered.
    save.allRound = 1;
    GameFixture game({.save = save});
    ASSERT_TRUE(game.WaitForMenu());
    ASSERT_TRUE(game.Tap(game.Menu()->btnStart));
    ASSERT_TRUE(game.WaitForLife());
    // The introduction is not taken for granted, and it is closed only if it is open.
    if (game.Game()->intrduce_Obj.IsShown()) {
        ASSERT_TRUE(game.Tap(game.Game()->btnCloseIntrduce));
    }
    auto& hints = test::LifeScene().hints;
    // The life's first spouse is chosen first; the trial follows in the message chain.
    test::MarryTheFirstOffered(game.Player());
    // The bound of ten keeps a message that opens again and again from hanging the test. The loop
    // also stops as soon as the trial is there.
    for (int i = 0; i < 10 && !hints.heirloomTaste->IsShown() && hints.hint_UI.IsOpen(); ++i)
        ASSERT_TRUE(game.Tap(hints.hint_UI.btnClose));  // the wedding's message
    ASSERT_TRUE(game.WaitUntil([&] { return hints.heirloomTaste->IsShown(); }, 5)) << game.ShownModals();
    ASSERT_TRUE(game.Tap(hints.heirloomTaste->btnYes));
    ASSERT_TRUE(hints.heirloomTaste_After->IsShown());
    const auto& worn = HeirloomCtrl::Instance().dicEquipEntity;
    // The save came with heirloom 1002 worn. A single entry shows that the trial takes the place
    // of the worn ones instead of joining them.
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_TRUE(worn.contains(4006));
    // The trial is lent at star 4, the highest star.
    EXPECT_EQ(HeirloomCtrl::Instance().Equipped(4006)->Star(), 4);
    ASSERT_TRUE(game.Tap(hints.heirloomTaste_After->btnClose));
    test::ReadMessages(game.Player());
    // The trial is never owned.
    EXPECT_FALSE(HeirloomCtrl::Instance().OwnsRow(4006));
    test::ExpectNoFailures(game);
}

TEST(MissionPlay, AMissionDoneInTheMenuIsClaimedByTapsAndKept) {
    GameFixture game({.save = test::PlayerWithTalents({}, 500)});
    ASSERT_TRUE(game.WaitForMenu());
    // Today's first mission: a talent level.
    auto& dmd = PlayerPrfsTools::PlayData().dailyMissionData;
    // Sets the day's missions to a known one, as the draw in the menu could have chosen others.
    // Count and claim are reset with it, so the purchase below is what earns the award.
    dmd.ID_MissionList = {1049};
    dmd.missionAccomplishedCount = 0;
    dmd.isEligibleForAward = false;
    BuyFirstTalent(game);
    ASSERT_TRUE(game.Tap(game.Menu()->btnCloseClan));
    ASSERT_TRUE(Save().dailyMissionData.isEligibleForAward);
    auto& widget = *game.Menu()->dailyMissionCtrl;
    // Read after the purchase, so that the price of the talent does not blur the 50 points of the
    // award.
    const double points = Save().talentPoint;
    ASSERT_TRUE(game.Tap(widget.btnSelect));
    auto& popup = *test::MenuScene(game).hints.dailyMissionHint;
    ASSERT_TRUE(popup.IsShown());
    ASSERT_TRUE(game.Tap(popup.btnGet));
    EXPECT_EQ(Save().talentPoint, points + 50);
    EXPECT_EQ(Save().dailyMissionData.missionAccomplishedCount, 1);

    game.Restart();
    ASSERT_TRUE(game.WaitForMenu());
    EXPECT_EQ(Save().dailyMissionData.missionAccomplishedCount, 1);
    // The same sum after the restart shows that the award is kept and not paid twice.
    EXPECT_EQ(Save().talentPoint, points + 50);
    test::ExpectNoFailures(game);
}

/// The shop's row of that goods, or null when the market does not offer it this year.
economy::GoodsItem_Shop* OfferOf(std::int32_t goodsId) {
    // The row belongs to the offer of the current year, so it is searched again after every year
    // instead of being kept.
    for (auto* row : core::GameCtrl::instance->goodsShop->GetMShopItems())
        if (row->data->ID == goodsId) return row;
    return nullptr;
}

TEST(MissionPlay, AGoodsMissionIsDoneByTradeInALifeAndClaimedInTheMenu) {
    GameFixture game({.save = test::PlayerWithTalents({}, 500)});
    test::StartLife(game.Player());
    // The whole purchase needs the warehouse's room: the spouse's yearly rice would take some of it.
    test::QuietSpouses();
    // From the age of 21 a young trader's purchase turns High at its next offer.
    test::PlayUntilAge(game.Player(), 21);
    auto& hub = *game.Game();
    economy::GoodsItem_Shop* cheapest = nullptr;
    // The cheapest goods let the starting cash buy the largest number of pieces, which the
    // mission's target needs.
    for (auto* row : hub.goodsShop->GetMShopItems())
        if (!cheapest || row->GetCurrentPrice() < cheapest->GetCurrentPrice()) cheapest = row;
    ASSERT_NE(cheapest, nullptr);
    // The id is copied now, because the shop's rows change with the year and this one may be gone
    // when the goods are sold.
    const std::int32_t goodsId = cheapest->data->ID;
    const int mission = progression::DailyMissionState::GetIDOfGoodsID(goodsId);
    // The day's draw is made in the menu; here it is set to this life's goods.
    auto& dmd = PlayerPrfsTools::PlayData().dailyMissionData;
    dmd.ID_MissionList = {mission};
    dmd.missionAccomplishedCount = 0;
    dmd.isEligibleForAward = false;
    // Clears the progress of every mission but keeps the length of the list.
    dmd.values.assign(dmd.values.size(), 0);

    ASSERT_TRUE(game.Tap(cheapest->btn));
    ASSERT_TRUE(hub.goodsBuy->IsShown());
    // The panel opens with a count already filled in. It must reach the target by itself, as the
    // test never raises it.
    ASSERT_GE(static_cast<double>(hub.goodsBuy->count), progression::AchievementCtrl::TargetOf(mission));
    ASSERT_TRUE(game.Tap(hub.goodsBuy->buy_Btn));
    // One year always passes before the sale, even if the goods would still be on offer, since the
    // higher price comes with a later offer.
    test::NextYear(game.Player());
    // The market does not offer all goods each year, so the test waits up to twenty more years for
    // them to return.
    for (int year = 0; year < 20 && !OfferOf(goodsId); ++year) test::NextYear(game.Player());
    ASSERT_NE(OfferOf(goodsId), nullptr);
    // A row of the warehouse is needed for the sale, not the shop's row, so the pack is searched
    // by the same id.
    economy::GoodsItem_PackRow* stack = nullptr;
    for (auto* row : hub.goodsPack->packItem_list)
        if (row->item.data->ID == goodsId) stack = row;
    ASSERT_NE(stack, nullptr);
    ASSERT_TRUE(game.Tap(stack->btn));
    ASSERT_TRUE(game.Tap(hub.goodsSeal->sell_Btn));
    // The sale completes the mission, but the award itself is still to be claimed in the menu.
    EXPECT_TRUE(Save().dailyMissionData.isEligibleForAward);
    // The badge of that goods is reached too, and pops up once.
    EXPECT_TRUE(Save().achievementLevel.isFinishedAchievements[static_cast<std::size_t>(mission - 1000)]);
    test::ReadMessages(game.Player());

    test::PlayFirstLifeToTheEnd(game.Player());
    // A fatal check inside a helper ends only that helper. Without this line the test would go on
    // in a life that did not finish.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // Read after the life is over, so that points gained at its end are not taken for the award.
    const double points = Save().talentPoint;
    ASSERT_TRUE(game.Tap(game.Menu()->dailyMissionCtrl->btnSelect));
    auto& popup = *test::MenuScene(game).hints.dailyMissionHint;
    ASSERT_TRUE(popup.IsShown());
    ASSERT_TRUE(game.Tap(popup.btnGet));
    EXPECT_EQ(Save().talentPoint, points + 50);
    game.Restart();
    ASSERT_TRUE(game.WaitForMenu());
    EXPECT_EQ(Save().dailyMissionData.missionAccomplishedCount, 1);
    test::ExpectNoFailures(game);
}

TEST(SignInPlay, ADayIsClaimedOnServerTimeByTapsAndKept) {
    // The flag is shared with the fake service, so the test can switch the server off and on while
    // the game runs.
    auto down = std::make_shared<bool>(false);
    GameFixture game(test::WithTimeService(GameFixture::NamedPlayer(), down));
    ASSERT_TRUE(game.WaitForMenu());
    ASSERT_TRUE(game.Tap(game.Menu()->btnSignIn));
    auto& panel = *game.Menu()->signInRewardShow_7;
    ASSERT_TRUE(panel.IsShown());
    // The list holds 28 days.
    ASSERT_EQ(panel.listItems_30.size(), 28u);
    auto& first = *panel.listItems_30.front();
    ASSERT_EQ(first.state, progression::SignInState::Open);
    const double points = Save().talentPoint;
    // Without the server the claim waits.
    *down = true;
    // The failed claim must leave the day open and the panel usable, because the same button is
    // tapped again below.
    ASSERT_TRUE(game.Tap(first.btn));
    game.Wait(0.1);
    test::ReadMenuMessages(game);
    EXPECT_EQ(first.state, progression::SignInState::Open);
    *down = false;
    ASSERT_TRUE(game.Tap(first.btn));
    game.Wait(0.1);
    EXPECT_FALSE(panel.objLoading.IsShown());
    EXPECT_EQ(first.state, progression::SignInState::Done);
    // The day was tapped twice, but its value is added once: the attempt without the server paid
    // nothing.
    EXPECT_EQ(Save().talentPoint, points + first.data->value);
    EXPECT_TRUE(game.Menu()->signInRewardGetHint_7->IsShown());

    game.Restart();
    ASSERT_TRUE(game.WaitForMenu());
    // The index counts from 0, so 0 means that the first day is claimed.
    EXPECT_EQ(Save().signInRewardIndex_7, 0);
    // After the restart the day may not be claimed a second time.
    EXPECT_FALSE(Save().tag_signInAllowAward_7);
    test::ExpectNoFailures(game);
}

TEST(SignInPlay, AReplyThatComesAfterTheMenuIsGoneFindsNoHandlerOfIt) {
    // While this is set the service takes the request but keeps its answer, which leaves time to
    // exit the menu in between.
    auto held = std::make_shared<bool>(true);
    GameFixture game(test::WithTimeService(GameFixture::NamedPlayer(), std::make_shared<bool>(false), held));
    ASSERT_TRUE(game.WaitForMenu());
    ASSERT_TRUE(game.Tap(game.Menu()->btnSignIn));
    auto& first = *game.Menu()->signInRewardShow_7->listItems_30.front();
    ASSERT_TRUE(game.Tap(first.btn));
    auto& listeners = core::CommonPlace::Instance().getOnlineTimeRegister;
    // At least one handler must be waiting here, or the count of 0 below would prove nothing.
    ASSERT_GE(listeners.Count(), 1u);
    // The player leaves for a life before the server answers: the calendar goes with the menu.
    game.Menu()->StartLeisureMode();
    ASSERT_TRUE(game.WaitForLife());
    // The calendar has to take its handler away when the menu ends; otherwise the late answer
    // would call into an object that is gone.
    EXPECT_EQ(listeners.Count(), 0u);
    *held = false;
    // Gives the released answer time to arrive during the life.
    game.Wait(0.2);
    // -1 means that no day has been claimed, so the late answer changed nothing in the save.
    EXPECT_EQ(Save().signInRewardIndex_7, -1);
    test::ExpectNoFailures(game);
}

}  // namespace
