// A runtime on a stepped clock whose preference store outlives it, with small table files written by
// the test, for the rules of talents, achievements, missions, heirlooms and the sign-in calendar. Play
// tests through the menu and the life use the game fixture instead.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/clock.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "foundation/foundation_fixture.h"
#include "foundation/language/language_packs.h"
#include "foundation/save/player_prfs_tools.h"
#include "support/temp_dir.h"

namespace test {

/// Strings and numbers in memory, kept by the test across restarts.
class KeptStore final : public engine::PreferenceStore {
public:
    using Value = std::variant<std::string, long long, double>;
    using Values = std::map<std::string, Value>;
    explicit KeptStore(std::shared_ptr<Values> values) : m_values(std::move(values)) {}

    bool HasKey(const std::string& key) const override { return m_values->contains(key); }
    std::optional<std::string> GetString(const std::string& key) const override { return Read<std::string>(key); }
    std::optional<long long> GetInt(const std::string& key) const override { return Read<long long>(key); }
    std::optional<double> GetFloat(const std::string& key) const override { return Read<double>(key); }
    bool SetString(const std::string& key, const std::string& value) override { return Write(key, value); }
    bool SetInt(const std::string& key, long long value) override { return Write(key, value); }
    bool SetFloat(const std::string& key, double value) override { return Write(key, value); }
    bool DeleteKey(const std::string& key) override { return m_values->erase(key) > 0; }
    using engine::PreferenceStore::GetInt;
    using engine::PreferenceStore::GetString;

private:
    template <class T>
    std::optional<T> Read(const std::string& key) const {
        const auto found = m_values->find(key);
        if (found == m_values->end()) return std::nullopt;
        const auto* value = std::get_if<T>(&found->second);
        return value ? std::optional<T>(*value) : std::nullopt;
    }
    bool Write(const std::string& key, Value value) {
        (*m_values)[key] = std::move(value);
        return true;
    }
    std::shared_ptr<Values> m_values;
};

using Table = std::vector<std::vector<std::string>>;

class ProgressionTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    ProgressionTest() { Start(); }
    ~ProgressionTest() override {
        if (runtime) ExpectNoFailures();
    }

    void Start() {
        auto clock = std::make_unique<engine::SteppedClock>(now);
        clock_ = clock.get();
        engine::Runtime::Config config;
        config.clock = std::move(clock);
        config.seed = 20270301;
        config.strict = true;
        config.ports.files = std::make_unique<engine::DiskFiles>(dir.Path() / "content", dir.Path() / "data");
        config.ports.prefs = std::make_unique<KeptStore>(values);
        runtime = std::make_unique<engine::Runtime>(std::move(config));
        SetLanguagePackSource([this] { return LanguagePacks{&texts, &texts, &images, &images}; });
    }
    /// Lets every waiting save finish, ends the runtime and starts another on the same store.
    void Restart() {
        Frames(3);
        now = runtime->Now();
        runtime.reset();
        Start();
    }

    void Frame(double seconds = kFrame) {
        clock_->Advance(seconds);
        runtime->Frame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void ExpectNoFailures() {
        for (const auto& failure : runtime->Failures()) ADD_FAILURE() << failure.what;
        runtime->ClearFailures();
    }

    /// Writes a table file below "AutoCreate/": a header row, a type row, a description row, then data.
    void WriteTable(const std::string& name, const std::vector<std::string>& columns, const Table& rows) const {
        Table grid{columns, std::vector<std::string>(columns.size(), "string"),
                   std::vector<std::string>(columns.size(), "")};
        grid.insert(grid.end(), rows.begin(), rows.end());
        const auto file = dir.Path() / "content" / ("AutoCreate/" + name + ".data");
        std::filesystem::create_directories(file.parent_path());
        const auto bytes = TableFile(grid);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    LocalSelfJsonData& Save() { return PlayerPrfsTools::PlayData(); }

    /// The texts the rules read, as the language pack holds them.
    LanguagePack texts{{"tx_code_DailyMission_AwardFirst", "50"},
                       {"tx_code_DailyMission_AwardSecond", "100"},
                       {"tx_code_DailyMission_AwardThree", "40"}};
    LanguagePack images;

    TempDir dir;
    engine::WallTime now = StartTime();
    engine::SteppedClock* clock_ = nullptr;
    std::shared_ptr<KeptStore::Values> values = std::make_shared<KeptStore::Values>();
    std::unique_ptr<engine::Runtime> runtime;

public:
    /// 2027-03-01 12:00 UTC, 20:00 in China.
    static engine::WallTime StartTime() {
        using namespace std::chrono;
        return sys_days{year{2027} / March / 1} + hours{12};
    }
};

}  // namespace test
