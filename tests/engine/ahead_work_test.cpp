// Work made ahead goes a piece at a time in the order it was added, passes over work that cannot start
// yet, and is dropped with its owner.
#include <memory>
#include <string>

#include "engine/ahead_work.h"
#include "engine/node.h"
#include "support/engine_fixture.h"

namespace {

using Step = engine::AheadWork::Step;

class AheadWorkTest : public test::EngineTest {};

TEST_F(AheadWorkTest, GoesAPieceAtATimeInOrderPastWorkThatCannotStartAndDropsWorkWhoseOwnerWent) {
    engine::AheadWork work;
    engine::Node waiting(&runtime->Top(), "waiting");
    engine::Node busy(&runtime->Top(), "busy");
    auto gone = std::make_unique<engine::Node>(&runtime->Top(), "gone");
    std::string done;
    bool ready = false;
    int pieces = 0;
    work.Add(waiting, [&] {
        if (!ready) return Step::NotYet;
        done += "w";
        return Step::Done;
    });
    work.Add(*gone, [&] {
        done += "g";
        return Step::Done;
    });
    work.Add(busy, [&] {
        done += "b";
        return ++pieces < 2 ? Step::More : Step::Done;
    });
    gone.reset();

    EXPECT_TRUE(work.DoPiece());
    EXPECT_TRUE(work.DoPiece());
    EXPECT_EQ(done, "bb");
    // What is left cannot start: nothing is done, and it stays.
    EXPECT_FALSE(work.DoPiece());
    EXPECT_TRUE(work.Pending());
    ready = true;
    EXPECT_TRUE(work.DoPiece());
    EXPECT_FALSE(work.DoPiece());
    EXPECT_FALSE(work.Pending());
    EXPECT_EQ(done, "bbw");
}

}  // namespace
