// A runtime on a stepped clock, with no window, for tests of the engine and of single features.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/clock.h"
#include "engine/runtime.h"
#include "support/temp_dir.h"

namespace test {

class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    EngineTest() { Start(); }
    ~EngineTest() override {
        // A test may have released the runtime itself, in which case there is nothing to check.
        if (runtime) ExpectNoFailures();
    }

    void Start() {
        auto clock = std::make_unique<engine::SteppedClock>(StartTime());
        clock_ = clock.get();
        engine::Runtime::Config config;
        config.clock = std::move(clock);
        config.seed = 12345;
        config.strict = true;
        config.ports.files = std::make_unique<engine::DiskFiles>(dir.Path() / "content", dir.Path() / "data");
        runtime = std::make_unique<engine::Runtime>(std::move(config));
    }

    /// 2027-03-01 12:00 UTC: a Monday, far from any midnight in China.
    static engine::WallTime StartTime() {
        using namespace std::chrono;
        return sys_days{year{2027} / March / 1} + hours{12};
    }

    void Frame(double seconds = kFrame) {
        // The clock moves first, so the frame sees the new time.
        clock_->Advance(seconds);
        runtime->Frame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Run(double seconds) {
        // Rounds up to whole frames: Run(0.02) plays two, a thirtieth of a second.
        for (double t = 0; t < seconds; t += kFrame) Frame();
    }

    void ExpectNoFailures() {
        for (const auto& failure : runtime->Failures()) ADD_FAILURE() << failure.what;
        // Cleared so that a test which checks midway does not get the same failures again from the
        // destructor.
        runtime->ClearFailures();
    }

    // Declared before runtime and so destroyed after it, since the runtime's files lie in this
    // folder.
    TempDir dir;
    // Not owned: the clock went into the runtime's config, and Start() points this at the new one.
    engine::SteppedClock* clock_ = nullptr;
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace test
