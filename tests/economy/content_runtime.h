// A runtime that reads the packed content of the build, for tests of the economy's tables and formulas.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/clock.h"
#include "engine/ports/files.h"
#include "engine/runtime.h"
#include "support/temp_dir.h"

namespace test {

// Builds a strict runtime with a fixed seed and a stepped clock, so that draws and times repeat
// from run to run. Content comes from the folder in LL_CONTENT_DIR, and a test is skipped when
// that is unset.
class ContentRuntimeTest : public ::testing::Test {
protected:
    ContentRuntimeTest() {
        const char* content = std::getenv("LL_CONTENT_DIR");
        engine::Runtime::Config config;
        config.clock = std::make_unique<engine::SteppedClock>(engine::WallTime{std::chrono::hours{24 * 365 * 57}});
        config.seed = 4242;
        config.strict = true;
        // The fallback path only lets the constructor finish; SetUp then skips the body. Written
        // data goes to the temporary folder in both cases.
        config.ports.files =
            std::make_unique<engine::DiskFiles>(content ? content : (dir.Path() / "content"), dir.Path() / "data");
        runtime = std::make_unique<engine::Runtime>(std::move(config));
    }
    ~ContentRuntimeTest() override {
        for (const auto& failure : runtime->Failures()) ADD_FAILURE() << failure.what;
    }
    void SetUp() override {
        if (!std::getenv("LL_CONTENT_DIR")) GTEST_SKIP() << "LL_CONTENT_DIR names the built data folder";
    }

    // Declared before the runtime so that the folder outlives it.
    TempDir dir;
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace test
