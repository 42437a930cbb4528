// A runtime for the platform services on a stepped clock: a preference store that outlives restarts,
// a content folder that a test fills with table files, real HTTP when a test asks for it, and the
// platform ports that the test installs.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "engine/ports/local.h"
#include "engine/ports/machine.h"
#include "engine/runtime.h"
#include "foundation/tables/game_data_table_writer.h"
#include "support/temp_dir.h"

namespace test {

/// A store in memory that a test keeps across restarts; numbers are kept as their text.
class KeptStore final : public engine::PreferenceStore {
public:
    using Values = std::map<std::string, std::string>;
    explicit KeptStore(std::shared_ptr<Values> values) : m_values(std::move(values)) {}
    bool HasKey(const std::string& key) const override { return m_values->contains(key); }
    std::optional<std::string> GetString(const std::string& key) const override {
        const auto found = m_values->find(key);
        if (found == m_values->end()) return std::nullopt;
        return found->second;
    }
    std::optional<long long> GetInt(const std::string& key) const override {
        const auto text = GetString(key);
        if (!text) return std::nullopt;
        try {
            return std::stoll(*text);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    std::optional<double> GetFloat(const std::string& key) const override {
        const auto text = GetString(key);
        if (!text) return std::nullopt;
        try {
            return std::stod(*text);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    bool SetString(const std::string& key, const std::string& value) override {
        (*m_values)[key] = value;
        return true;
    }
    bool SetInt(const std::string& key, long long value) override { return SetString(key, std::to_string(value)); }
    bool SetFloat(const std::string& key, double value) override { return SetString(key, std::to_string(value)); }
    bool DeleteKey(const std::string& key) override { return m_values->erase(key) > 0; }
    using engine::PreferenceStore::GetFloat;
    using engine::PreferenceStore::GetInt;
    using engine::PreferenceStore::GetString;

private:
    std::shared_ptr<Values> m_values;
};

class ServicesTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    ServicesTest() { Start(); }
    ~ServicesTest() override {
        if (runtime) ExpectNoFailures();
    }

    virtual void Start() {
        auto clock = std::make_unique<engine::SteppedClock>(now);
        clock_ = clock.get();
        engine::Runtime::Config config;
        config.clock = std::move(clock);
        config.seed = 4242;
        config.strict = true;
        config.ports.files = std::make_unique<engine::DiskFiles>(ContentDir(), DataDir());
        config.ports.prefs = std::make_unique<KeptStore>(values);
        config.ports.http = realHttp ? engine::MakeCurlHttp() : engine::MakeOfflineHttp();
        config.ports.reachability = engine::MakeLocalReachability();
        config.ports.capture = engine::MakeNoCapture();
        config.ports.permissions = engine::MakeGrantingPermissions();
        runtime = std::make_unique<engine::Runtime>(std::move(config));
    }
    /// Ends this runtime and starts another on the same store and folders.
    void Restart() {
        now = runtime->Now();
        ExpectNoFailures();
        runtime.reset();
        Start();
    }

    void Frame(double seconds = kFrame) {
        clock_->Advance(seconds);
        runtime->Frame();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Frame();
    }
    /// Frames pass until `done` holds, at most `seconds` of game time (real time for the network).
    bool RunUntil(const std::function<bool()>& done, double seconds = 15) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            Frame();
            if (realHttp && std::chrono::steady_clock::now() > deadline) break;
            if (realHttp) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void ExpectNoFailures() {
        for (const auto& failure : runtime->Failures()) ADD_FAILURE() << failure.what;
        runtime->ClearFailures();
    }

    /// The built data folder when `builtContent`, else a folder of the test's own.
    std::filesystem::path ContentDir() const {
        if (!builtContent) return dir.Path() / "content";
        const char* built = std::getenv("LL_CONTENT_DIR");
        return built ? std::filesystem::path(built) : std::filesystem::path();
    }
    std::filesystem::path DataDir() const { return dir.Path() / "data"; }
    /// Writes a table file below the content folder from its rows, the three header rows first.
    void WriteTable(const std::string& path, const GameDataTableWriter::Grid& rows) const {
        const auto bytes = GameDataTableWriter::Encode(rows);
        const auto file = ContentDir() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Stored(const std::string& key) const {
        const auto found = values->find(key);
        return found == values->end() ? std::string() : found->second;
    }

    /// 2027-03-01 12:00 UTC: a Monday.
    static engine::WallTime StartTime() {
        using namespace std::chrono;
        return sys_days{year{2027} / March / 1} + hours{12};
    }

    TempDir dir;
    bool realHttp = false;
    bool builtContent = false;
    engine::WallTime now = StartTime();
    engine::SteppedClock* clock_ = nullptr;
    std::shared_ptr<KeptStore::Values> values = std::make_shared<KeptStore::Values>();
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace test
