/*
 * Checks how coroutine routines are scheduled, suspended and destroyed, along with clip event
 * delivery and pausing. The free coroutines write to a log owned by the test, and the tests
 * compare that log after stepping frames, so the order of entries shows when each body resumed.
 * Starting a routine ties it to an owner object, and the scheduler's count shows whether finished
 * or orphaned routines were dropped.
 */
#include "engine/routine.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/clip.h"
#include "engine/widgets.h"
#include "support/engine_fixture.h"

namespace {

using engine::Routine;

class RoutineTest : public test::EngineTest {};

// The name is taken by value so that the coroutine frame keeps its own copy across waits. The log
// stays a reference and must outlive the routine. The wait follows each push, so "done" arrives
// one frame after the last number: with 2 frames, a0 at start, a1 on the first frame, "a done" on
// the second.
Routine Count(std::vector<std::string>& log, std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        log.push_back(name + std::to_string(i));
        co_await engine::NextFrame{};
    }
    log.push_back(name + " done");
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenOncePerFrameInStartOrder) {
    engine::Object owner;
    std::vector<std::string> log;
    runtime->Routines().Start(owner, Count(log, "a", 2));
    runtime->Routines().Start(owner, Count(log, "b", 1));
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0"}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1", "b done"}));
    Frame();
    EXPECT_EQ(log.back(), "a done");
    EXPECT_EQ(runtime->Routines().Count(), 0u);
}

TEST_F(RoutineTest, DiesWithItsOwnerWithoutResuming) {
    auto owner = std::make_unique<engine::Object>();
    std::vector<std::string> log;
    runtime->Routines().Start(*owner, Count(log, "a", 5));
    owner.reset();
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a0"}));
    EXPECT_EQ(runtime->Routines().Count(), 0u);
}

Routine WaitForFlag(std::shared_ptr<bool> flag, std::vector<std::string>& log) {
    // The lambda's copy of the pointer lives in this local, inside the coroutine frame, for as
    // long as the wait lasts.
    engine::Until raised{[flag] { return *flag; }};
    co_await raised;
    log.push_back("raised");
}

// The condition's captures must live exactly as long as the wait: a reply object freed early, or
// freed twice, is the fault this guards against.
TEST_F(RoutineTest, UntilResumesOnceItsConditionHoldsAndReleasesWhatItHeld) {
    engine::Object owner;
    std::vector<std::string> log;
    auto flag = std::make_shared<bool>(false);
    runtime->Routines().Start(owner, WaitForFlag(flag, log));
    Frames(3);
    EXPECT_TRUE(log.empty());
    *flag = true;
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"raised"}));
    EXPECT_EQ(runtime->Routines().Count(), 0u);
    // Only the test's own pointer remains: the parameter and the lambda's capture went with the
    // coroutine frame.
    EXPECT_EQ(flag.use_count(), 1);
}

Routine Child(std::vector<std::string>& log) {
    co_await engine::Seconds{0.5};
    log.push_back("child");
}

Routine Parent(std::vector<std::string>& log) {
    co_await Child(log);
    log.push_back("parent");
    co_await engine::EndOfFrame{};
    log.push_back("end of frame");
}

TEST_F(RoutineTest, AwaitsAChildAndTheEndOfFrame) {
    engine::Object owner;
    std::vector<std::string> log;
    runtime->Routines().Start(owner, Parent(log));
    Run(0.4);
    EXPECT_TRUE(log.empty());
    // Brings the total to 0.6, past the child's 0.5. The parent then continues and reaches its
    // end-of-frame step within the same run.
    Run(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"child", "parent", "end of frame"}));
}

Routine Fails() {
    co_await engine::NextFrame{};
    throw std::runtime_error("broken step");
}

TEST_F(RoutineTest, FailureEndsTheRoutineOnly) {
    engine::Object owner;
    std::vector<std::string> log;
    runtime->Routines().Start(owner, Fails(), "fails");
    runtime->Routines().Start(owner, Count(log, "a", 2));
    // The throw comes on the first frame; the counting routine needs two, so its "a done" proves
    // that it outlived the failure.
    Frames(3);
    EXPECT_EQ(log.back(), "a done");
    ASSERT_EQ(runtime->Failures().size(), 1u);
    runtime->ClearFailures();
}

TEST_F(RoutineTest, ClipEventsAllFireInsideOneLongFrame) {
    runtime->Clips().Add({"burst", 0.2, false, {{0.05, "first"}, {0.1, "second"}, {0.2, "last"}}});
    engine::Panel root(nullptr, "root");
    runtime->AttachRoot(root);
    engine::Animator animator(&root, "animator");
    std::vector<std::string> events;
    animator.onEvent.Add([&](const std::string& name) { events.push_back(name); });
    animator.onFinished.Add([&](const std::string& name) { events.push_back("finished " + name); });
    Frame();
    animator.Play("burst");
    Frame(1.0);  // one frame longer than the clip
    // The event at 0.2 sits exactly on the clip's length and must still come before the finish
    // notice.
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second", "last", "finished burst"}));
    runtime->DetachRoot(root);
}

TEST_F(RoutineTest, NoLongFrameFollowsAResume) {
    Frame();
    runtime->Pause();
    clock_->Advance(3600);
    runtime->Frame();
    // Still 1 from the frame before the pause, as a paused frame isn't counted.
    EXPECT_EQ(runtime->FrameCount(), 1);
    runtime->Resume();
    runtime->Frame();
    // The 3600 that passed while paused must not show up in the first step after resuming.
    EXPECT_LE(runtime->DeltaTime(), engine::Runtime::kFixedStep);
}

}  // namespace
