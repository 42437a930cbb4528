// The poetry question and the challenge's targets on plain values.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "events/poetry/poetry_question.h"
#include "events/yearly_event/challenge_data.h"

namespace {

using namespace events;

// Every text ends in its row's ID, so an answer such as "two103" can be traced back to its row.
// Two groups stay apart only while their ID ranges don't overlap.
std::vector<PoetryData> Group(int count, int grade, int type, int firstID = 1) {
    std::vector<PoetryData> rows;
    for (int i = 0; i < count; ++i) {
        PoetryData row;
        row.ID = firstID + i;
        const std::string n = std::to_string(firstID + i);
        row.poetryTopic = "title" + n;
        row.selectionOne = "one" + n;
        row.selectionTow = "two" + n;
        row.grade = grade;
        row.type = type;
        rows.push_back(row);
    }
    return rows;
}

TEST(PoetryQuestion, TheBlankFollowsTheDraw) {
    // The whole draws 0 to 3 all land on one of the two text halves; the topic is reached only by
    // a fraction such as 1.5.
    EXPECT_EQ(BlankOf(0), AnswerType::TextOne);
    EXPECT_EQ(BlankOf(1), AnswerType::TextOne);
    EXPECT_EQ(BlankOf(1.5f), AnswerType::Topic);
    EXPECT_EQ(BlankOf(2), AnswerType::TextTow);
    EXPECT_EQ(BlankOf(3), AnswerType::TextTow);
}

TEST(PoetryQuestion, FivePoemsOfAKindGiveFourDifferentAnswersWithTheRightOneOnce) {
    std::vector<PoetryData> rows = Group(5, 2, 1);
    // Same grade but another type, with IDs 100 to 104 against 1 to 5, so a wrong answer taken
    // from the other type shows by its number.
    const auto others = Group(5, 2, 2, 100);
    rows.insert(rows.end(), others.begin(), others.end());
    const auto identity = [](const std::string& key) { return key; };
    // One seed shows a single row and blank, so the checks run over many; the seed is printed to
    // repeat a failure.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random rng(seed);
        const PoetryQuestion q = DrawQuestion(rows, 2, 4, rng, identity);
        ASSERT_NE(q.row, nullptr);
        ASSERT_EQ(q.answers.size(), 4u);
        EXPECT_EQ(std::count(q.answers.begin(), q.answers.end(), q.rightText), 1) << seed;
        EXPECT_EQ(std::set<std::string>(q.answers.begin(), q.answers.end()).size(), 4u) << seed;
        EXPECT_EQ(q.answers[static_cast<std::size_t>(q.rightIndex)], q.rightText);
        // Wrong answers are of the question's own kind: the second kind's rows are numbered from 100.
        const bool secondKind = q.row->type == 2;
        // The number is cut from the first digit on: "title4" gives 4, the first kind, and
        // "one102" gives 102, the second.
        for (const auto& answer : q.answers)
            EXPECT_EQ(std::stoi(answer.substr(answer.find_first_of("0123456789"))) >= 100, secondKind) << answer;
    }
}

TEST(PoetryQuestion, AGradeWithoutPoemsAsksNothing) {
    engine::Random rng(1);
    const PoetryQuestion q = DrawQuestion(Group(5, 1, 1), 7, 4, rng, [](const std::string& key) { return key; });
    EXPECT_EQ(q.row, nullptr);
    EXPECT_TRUE(q.answers.empty());
}

TEST(ChallengeTarget, ComparisonsAndTheRulesOfANegativeValue) {
    ChallengeData target;
    target.CompareEvent = CompareOf("<");
    target.realValue = 0;
    EXPECT_FALSE(target.DoChallenge(0));
    target.CompareEvent = CompareOf(">=");
    EXPECT_TRUE(target.DoChallenge(0));
    EXPECT_FALSE(target.DoChallenge(-1));
    // An unknown sign gives an empty comparison rather than a default one.
    EXPECT_FALSE(CompareOf("=>"));
    // Without a comparison no value meets the target, however large.
    target.CompareEvent = nullptr;
    EXPECT_FALSE(target.DoChallenge(1e9));
}

TEST(ChallengeTarget, TheRollIsAWholeNumberOfUnitsWithinTheRange) {
    ChallengeData target;
    target.min = 5;
    target.max = 9;
    target.unit = 100;
    engine::Random rng(17);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 500; ++i) {
        target.Roll(rng);
        ASSERT_EQ(target.realValue % 100, 0);
        ASSERT_GE(target.realValue, 500);
        // The upper check leaves room for one unit above 9 * 100, while the loop below demands
        // only 500 to 900.
        ASSERT_LE(target.realValue, 1000);
        seen.insert(target.realValue);
    }
    for (std::int64_t v : {500, 600, 700, 800, 900}) EXPECT_TRUE(seen.contains(v)) << v;
}

}  // namespace
