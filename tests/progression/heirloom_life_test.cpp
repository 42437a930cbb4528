// Every heirloom of the shipped table changes a life as its text says: worn alone, at its top star, in a
// life started from the menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "economy/industry/industry_ctrl.h"
#include "engine/numbers.h"
#include "family/dating/date_ctrl.h"
#include "play_fixture.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "support/life_script.h"

namespace {

using progression::HeirloomCtrl;
using progression::HeirloomEntity;
using test::GameFixture;

// Starts a real life for each heirloom with that one worn at the top star, then checks its effect
// on the player, the boards or the hint queue. Wearing builds the save, StartLife puts the
// heirloom into the equipped map, and the check of the matching Case compares the game with the
// heirloom's own parameters, read through P. Lasting bonuses can be read as soon as the life has
// started, while skills that act on the spot are fired by the check itself.
constexpr int kTopStar = 4;
/// A skill that acts by chance is fired until it acts, at most this often.
constexpr int kTries = 400;

// Builds a save that owns and wears one heirloom. Talent 1001 at level 3 gives the summed level
// that the equipped map needs before it takes in anything.
LocalSelfJsonData Wearing(int heirloomId) {
    auto save = test::PlayerWithTalents({{1001, 3}});
    HeirloomSave worn{heirloomId, 0, true, HeirloomQuality::None, kTopStar};
    // The thousands digit of the ID selects the quality list: 2003 / 1000 = 2 puts the heirloom
    // among the R ones. Anything other than 1, 2 or 3 goes to SSR.
    const int quality = heirloomId / 1000;
    auto& list = save.heirloomSaveList;
    (quality == 1   ? list.listHeirloomSaveN
     : quality == 2 ? list.listHeirloomSaveR
     : quality == 3 ? list.listHeirloomSaveSR
                    : list.listHeirloomSaveSSR)
        .push_back(worn);
    // The slots hold instance numbers, not heirloom IDs: 0 is the number given to worn above and
    // -1 marks an empty slot. curMarkID is the next number to hand out, so it has to be past 0.
    list.listEquip = {0, -1, -1};
    list.curMarkID = 1;
    // Past the lives that are offered a trial.
    save.allRound = 2;
    return save;
}

// Goes through the text form because the typed getters answer only for a parameter of their own
// type. Text that is no number counts as 0.
double P(const HeirloomEntity& worn, int index) { return engine::ParseDouble(worn.ParamText(index)).value_or(0); }

// Stops at the first success, so a skill acts at most once per call. With a chance of 5 percent,
// 400 misses in a row have a probability of about 1 in 800 million. A false result therefore means
// that the skill cannot act now.
bool FireUntilActs(int id) {
    for (int i = 0; i < kTries; ++i)
        if (HeirloomCtrl::Instance().heirloomSkill.ActEquipImdSkill(id)) return true;
    return false;
}

/// Builds the cheapest offered industry on the free plot by taps and turns years until it is open.
economy::Industry_Type_pf* OpenAnIndustry(GameFixture& game) {
    auto& board = *core::GameCtrl::instance->industryCtrl;
    board.SetActive(true);
    auto& slot = *board.tf_Content.begin();
    EXPECT_TRUE(game.Tap(slot->btnChoose));
    // Only entries that are shown and can be tapped compete. The strict comparison keeps the first
    // of two equal prices, and with no candidate the function returns null.
    economy::Industry_Choose_Item* cheapest = nullptr;
    for (auto* entry : board.m_Choose_ctrl.m_Choose_Item)
        if (entry->m_data.tag_show && entry->choose_Btn.IsInteractable() &&
            (!cheapest || entry->m_data.price < cheapest->m_data.price))
            cheapest = entry;
    if (!cheapest) return nullptr;
    EXPECT_TRUE(game.Tap(cheapest->choose_Btn));
    EXPECT_TRUE(game.Tap(board.m_Choose_ctrl.btnBuild));
    test::ReadMessages(game.Player());
    board.SetActive(false);
    // Building takes years, so turns are played until the plot is open. The limit of ten keeps a
    // plot that never opens from hanging the test; the caller then gets null. The returned pointer
    // stays owned by the board.
    for (int year = 0; year < 10 && slot->state != economy::IndustryState::Open; ++year) test::NextYear(game.Player());
    return slot->state == economy::IndustryState::Open ? slot.get() : nullptr;
}

// One heirloom and the check of its effect. The check runs inside a started life and gets the
// equipped entity, not a copy of it.
struct Case {
    int id;
    std::function<void(GameFixture&, const HeirloomEntity&)> check;
};

class HeirloomLife : public ::testing::TestWithParam<Case> {};

TEST_P(HeirloomLife, ChangesTheLifeAsItsTextSays) {
    const auto& param = GetParam();
    GameFixture game({.save = Wearing(param.id)});
    test::StartLife(game.Player());
    // Equipped looks up by heirloom ID in the map that the life start fills, so this has to come
    // after StartLife.
    const auto* worn = HeirloomCtrl::Instance().Equipped(param.id);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->Star(), kTopStar);
    // Its text names its numbers at the star worn.
    const std::string text = worn->GetSpecialWord();
    // Each parameter must appear in the text exactly as ParamText gives it at the top star, so a
    // text still showing the numbers of another star fails.
    for (int i = 0; i < worn->oriData->skillParamsCount; ++i)
        EXPECT_NE(text.find(worn->ParamText(i)), std::string::npos) << text;
    // A fatal assertion inside the check returns from the lambda alone, so the final look for
    // failures still runs.
    param.check(game, *worn);
    test::ExpectNoFailures(game);
}

core::Player& Hero() { return core::Player::Instance(); }

INSTANTIATE_TEST_SUITE_P(
    EveryHeirloom, HeirloomLife,
    ::testing::Values(
        Case{1001, [](GameFixture&, const HeirloomEntity& h) { EXPECT_DOUBLE_EQ(Hero().adjHeirloom_1001, P(h, 0) / 100); }},
        Case{1002,
             [](GameFixture&, const HeirloomEntity& h) { EXPECT_DOUBLE_EQ(Hero().AdjMoodChange(), 1 + P(h, 0) / 100); }},
        Case{1003,
             [](GameFixture&, const HeirloomEntity& h) {
                 // A partner of the dating pool is drawn with the heirloom's good feeling.
                 auto& dating = *core::GameCtrl::instance->dateCtrl;
                 ASSERT_TRUE(HeirloomCtrl::Instance().heirloomSkill.ActEquipImdSkill(1003));
                 ASSERT_NE(dating.rollFereTemp.get(), nullptr);
                 // The parameter is read as a double while the good feeling is a whole number,
                 // hence the rounding.
                 EXPECT_EQ(dating.rollFereTemp->curGoodFeeling, engine::RoundToInt(P(h, 0)));
                 EXPECT_FALSE(dating.rollFereTemp->tag_Marry);
             }},
        Case{2001, [](GameFixture&, const HeirloomEntity& h) { EXPECT_FLOAT_EQ(Hero().adjMoodEventRate, -P(h, 0)); }},
        Case{2002,
             [](GameFixture&, const HeirloomEntity& h) {
                 // The parameter is a percentage and the player holds a fraction: 5 in the table
                 // would be 0.05 here.
                 EXPECT_NEAR(Hero().AdjDailyEventReputationUp(), P(h, 0) / 100, 1e-6);
             }},
        Case{2003,
             [](GameFixture&, const HeirloomEntity& h) {
                 EXPECT_TRUE(FireUntilActs(2003));
                 // The bonus equals the parameter once, however many misses came before the skill
                 // acted.
                 EXPECT_FLOAT_EQ(Hero().adjFreeBuyLand, P(h, 0));
             }},
        Case{3001, [](GameFixture&, const HeirloomEntity& h) { EXPECT_FLOAT_EQ(Hero().adjHouseReputationUp, P(h, 0)); }},
        Case{3002,
             [](GameFixture&, const HeirloomEntity& h) {
                 // The cut in cost is stored as a negative number, so a parameter of 20 reads as
                 // -20.
                 EXPECT_DOUBLE_EQ(Hero().adjFereIncidentCostSub_heirloom, -P(h, 0));
             }},
        Case{3003,
             [](GameFixture&, const HeirloomEntity& h) {
                 const auto rooms = Hero().item_MaxCount;
                 // Success is seen from the changed room count, not from the return value. The
                 // loop ends at the first change, so parameter 1 is added just once.
                 for (int i = 0; i < kTries && Hero().item_MaxCount == rooms; ++i) {
                     // The flag is set again before each firing, so no try depends on what an
                     // earlier one did to it.
                     core::GameDataController::Instance().tag_heirloomSkillEnable3003 = true;
                     HeirloomCtrl::Instance().heirloomSkill.ActEquipImdSkill(3003);
                 }
                 EXPECT_EQ(Hero().item_MaxCount, rooms + static_cast<std::int64_t>(P(h, 1)));
             }},
        Case{3004, [](GameFixture&, const HeirloomEntity&) { EXPECT_TRUE(FireUntilActs(3004)); }},
        Case{4001, [](GameFixture&, const HeirloomEntity& h) { EXPECT_DOUBLE_EQ(Hero().adjGetTalentPointUp, P(h, 0)); }},
        Case{4002,
             [](GameFixture& game, const HeirloomEntity&) {
                 ASSERT_TRUE(FireUntilActs(4002));
                 test::ReadMessages(game.Player());
                 // The year is read after the messages are dealt with. The next turn must then
                 // leave it as it is, because the skill makes that turn cost no year.
                 const int age = core::GameDataController::Instance().year;
                 test::NextYear(game.Player());
                 EXPECT_EQ(core::GameDataController::Instance().year, age);
             }},
        Case{4003,
             [](GameFixture& game, const HeirloomEntity& h) {
                 // Nothing open yet: nothing to raise.
                 EXPECT_FALSE(FireUntilActs(4003));
                 auto* industry = OpenAnIndustry(game);
                 ASSERT_NE(industry, nullptr);
                 // Level and cash are read only now, since building costs money and the turns
                 // until the opening change the cash as well.
                 const int level = industry->GetData()->cur_level;
                 const double cash = Hero().money;
                 ASSERT_TRUE(FireUntilActs(4003));
                 EXPECT_EQ(industry->GetData()->cur_level, level + 1);
                 EXPECT_DOUBLE_EQ(Hero().money, cash) << "the raise is free";
                 // The hint must point to the very entity that is worn, not to another one with
                 // the same ID.
                 EXPECT_EQ(core::GameHintCtrl::instance->heirloomHintList.back().entity.get(), &h);
             }},
        Case{4005,
             [](GameFixture&, const HeirloomEntity& h) {
                 // Parameter 0 goes to adjChildLimit and parameter 1 to adjFereLimit, so the order
                 // in the table matters.
                 EXPECT_EQ(Hero().adjChildLimit, engine::RoundToInt(P(h, 0)));
                 EXPECT_EQ(Hero().adjFereLimit, engine::RoundToInt(P(h, 1)));
             }},
        Case{4006, [](GameFixture&, const HeirloomEntity&) { EXPECT_TRUE(FireUntilActs(4006)); }},
        Case{4007,
             [](GameFixture&, const HeirloomEntity&) {
                 // On demand only: the life start leaves its partner step to the dating, and no firing acts.
                 EXPECT_FALSE(HeirloomCtrl::Instance().heirloomSkill.ActEquipImdSkill(4007));
             }},
        Case{4008,
             [](GameFixture&, const HeirloomEntity& h) {
                 EXPECT_DOUBLE_EQ(Hero().adjHeirloom_4008_0, P(h, 0));
                 // The second parameter is kept as a whole number and the first as a double.
                 EXPECT_EQ(Hero().adjHeirloom_4008_1, engine::RoundToInt(P(h, 1)));
             }},
        Case{4009,
             [](GameFixture&, const HeirloomEntity& h) {
                 ASSERT_TRUE(FireUntilActs(4009));
                 // Next year the board multiplies its positive incomes.
                 EXPECT_TRUE(core::GameCtrl::instance->industryCtrl->tag_Heirloom4009SkillEnable);
                 const auto& queued = core::GameHintCtrl::instance->heirloomHintList;
                 ASSERT_FALSE(queued.empty());
                 EXPECT_EQ(queued.back().entity.get(), &h);
                 EXPECT_FALSE(queued.back().words.empty());
             }},
        Case{4010,
             [](GameFixture&, const HeirloomEntity& h) {
                 const double cash = Hero().money;
                 EXPECT_TRUE(HeirloomCtrl::Instance().heirloomSkill.ActEquipImdSkill(4010));
                 // With 1000 in cash and a parameter of 20 the result is 1000 * 1.2 = 1200. The
                 // skill has to act on its first firing, as a second one would multiply the cash
                 // again.
                 EXPECT_NEAR(Hero().money, cash * (1 + P(h, 0) / 100), 1e-6);
             }}),
    [](const auto& info) { return std::to_string(info.param.id); });

TEST(HeirloomLifeTable, CoversEveryHeirloomInUse) {
    GameFixture game({.save = GameFixture::NamedPlayer()});
    ASSERT_TRUE(game.WaitForMenu());
    // Equal to the number of cases above. A heirloom newly taken into use fails here until it gets
    // a case of its own and the count is raised.
    EXPECT_EQ(HeirloomCtrl::Instance().dicAllOriData.size(), 19u);
}

}  // namespace
