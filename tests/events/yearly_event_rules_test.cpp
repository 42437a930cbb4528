// The yearly event's rules on plain values: sections, relation lists, the draw with its no-repeat
// rule, the trigger check, the special text and the raised reputation.
#include <gtest/gtest.h>

#include "events/yearly_event/daily_event_ctrl.h"
#include "events/yearly_event/daily_event_pool.h"
#include "events/yearly_event/daily_event_words.h"

namespace {

using namespace events;

// The section follows from the id, so a test picks an event's section through its id. Pools hold
// bare pointers to these events, so each event has to outlive the pool it is put in.
DailyEventData Event(int id, float weight) {
    DailyEventData event;
    event.ID = id;
    event.weight = weight;
    event.sectionType = SectionOfEventID(id);
    return event;
}

TEST(EventSections, ComeFromTheIdRange) {
    struct Case {
        int id;
        DailyEventSection section;
    };
    // The ids sit on both sides of the range edges: 1999 still belongs to its section, while 1000,
    // 2000 and 6001 fall between or past the sections and give None.
    for (const Case c : {Case{1000, DailyEventSection::None}, Case{1001, DailyEventSection::Section1001},
                         Case{1999, DailyEventSection::Section1001}, Case{2000, DailyEventSection::None},
                         Case{5999, DailyEventSection::Section5001}, Case{6001, DailyEventSection::None}})
        EXPECT_EQ(SectionOfEventID(c.id), c.section) << c.id;
}

TEST(EventRelations, PairsWithAnEmptyPartAreSkipped) {
    // Ids and values pair up by position. The empty second value drops 1003 altogether instead of
    // storing it as 0, and 1004 still gets the third value.
    const RelationList list = ParseRelationList("1002;1003;1004", "5;;-100");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(1002), 5);
    EXPECT_EQ(list.at(1004), -100);
    EXPECT_TRUE(ParseRelationList("", "").empty());
}

TEST(EventDraw, EachEventComesOnceBeforeAnyComesAgain) {
    DailyEventData a = Event(1001, 1), b = Event(1002, 1);
    DailyEventPool pool;
    pool.pool = {&a, &b};
    pool.MarkShown(a);
    EXPECT_EQ(pool.pool, (std::vector<DailyEventData*>{&b}));
    pool.MarkShown(b);
    // The pool ran dry: the shown events return in the order shown, the last one at once.
    EXPECT_EQ(pool.pool, (std::vector<DailyEventData*>{&a, &b}));
    EXPECT_TRUE(pool.backup.empty());
}

TEST(EventDraw, ZeroWeightsLeaveTheLastCandidateAndNegativeWeightsNone) {
    DailyEventData a = Event(1001, 0), b = Event(1002, 0), c = Event(1003, 0), hidden = Event(1004, -100);
    DailyEventPool pool;
    pool.pool = {&a, &b, &c, &hidden};
    // The -100 of the hidden event is not subtracted: the total is 0, and a roll of 0 goes to the
    // last event of weight zero, not to the hidden one behind it.
    EXPECT_EQ(pool.AllocateRollRate(), 0);
    EXPECT_EQ(pool.Pick(0), &c);
    pool.MarkShown(c);
    // The pool has changed, so the rates are allocated again before the next pick.
    pool.AllocateRollRate();
    EXPECT_EQ(pool.Pick(0), &b);

    DailyEventData light = Event(1001, 1), heavy = Event(1002, 3);
    DailyEventPool weighted;
    weighted.pool = {&light, &hidden, &heavy};
    EXPECT_EQ(weighted.AllocateRollRate(), 4);
    // The light event covers rolls below 1. A roll of exactly 1 already belongs to the heavy one,
    // which also takes the top end, 4.
    EXPECT_EQ(weighted.Pick(0.99f), &light);
    EXPECT_EQ(weighted.Pick(1), &heavy);
    EXPECT_EQ(weighted.Pick(4), &heavy);

    DailyEventPool dead;
    dead.pool = {&hidden};
    dead.AllocateRollRate();
    // With only negative weights there is no candidate, so a caller must be ready for null.
    EXPECT_EQ(dead.Pick(0), nullptr);
}

TEST(EventDraw, RelationsChangeTheWeightsOfTheLifesEventsOnly) {
    DailyEventData follow = Event(1014, -100);
    // The change is added: -100 + 250 = 150, which makes the event drawable. The lookup returns
    // null for 2999, and that pair is skipped.
    ChangeWeight(ParseRelationList("1014;2999", "250;50"), [&](int id) { return id == 1014 ? &follow : nullptr; });
    EXPECT_EQ(follow.weight, 150);
}

TEST(EventTrigger, TheFirstBoundAboveTheReputationGivesRateAndSection) {
    std::vector<DailyEventTriggerData> rows(2);
    rows[0].triggerSection = 100, rows[0].triggerRate = 30, rows[0].section = DailyEventSection::Section1001;
    rows[1].triggerSection = 10000, rows[1].triggerRate = 40, rows[1].section = DailyEventSection::Section2001;
    EXPECT_EQ(CheckTrigger(rows, -500, 5).section, DailyEventSection::Section1001);
    // The third argument is added to the row's rate: 30 + 5 = 35. Bounds are exclusive, so a
    // reputation of 100 moves on to the second row.
    EXPECT_EQ(CheckTrigger(rows, 99, 5).chance, 35);
    EXPECT_EQ(CheckTrigger(rows, 100, 0).section, DailyEventSection::Section2001);
    // A reputation at the last bound matches no row, which leaves only the added 12 as the chance.
    const TriggerCheck none = CheckTrigger(rows, 10000, 12);
    EXPECT_EQ(none.section, DailyEventSection::None);
    EXPECT_EQ(none.chance, 12);
}

TEST(EventWords, TheSpecialTextFillsItsMarkersFromTheParameters) {
    DailyEventChooseAndResultBase record;
    record.content_special = "得？0成利，再加？1两；？2不动";
    // Two parameters fill markers 0 and 1; the third marker has none and stays in the text as
    // written.
    record.paramCount = 2;
    record.listStringToStruct.resize(2);
    record.listStringToStruct[0].Init("0_0_double_0.5");
    record.listStringToStruct[1].Init("1_0_int_100");
    EXPECT_EQ(record.GetSpecialWord(), "得0.5成利，再加100两；？2不动");
}

TEST(EventWords, APositiveReputationIsRaisedToTheNearestHalvesToEven) {
    struct Case {
        int reputation;
        float raise;
        int shown;
    };
    // The raised total is rounded, not the raise alone: 5 * 1.5 = 7.5 gives 8, and 3 * 1.5 = 4.5
    // gives 4. Zero and negative values pass unchanged.
    for (const Case c : {Case{5, 0.5f, 8}, Case{3, 0.5f, 4}, Case{-5, 0.5f, -5}, Case{0, 0.5f, 0}})
        EXPECT_EQ(RaisedReputation(c.reputation, c.raise), c.shown) << c.reputation;
}

TEST(EventMoney, OnlyGainsAreRaisedByPartner2006) {
    DailyEventChooseAndResultBase record;
    record.money = 1000;
    // 1000 * (1 + 0.2) = 1200, compared with tolerance because 0.2 has no exact binary form; the
    // loss below comes back untouched and is compared exactly.
    EXPECT_DOUBLE_EQ(record.Money(0.2), 1200);
    record.money = -1000;
    EXPECT_EQ(record.Money(0.2), -1000);
}

}  // namespace
