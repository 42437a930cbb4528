// A runtime whose preference store outlives it, so a test can restart the game and see what was kept,
// and helpers that make the bytes of table files and save texts independently of the game's writer:
// the key is applied here, zlib and Base64 come straight from their libraries.
#pragma once

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/runtime.h"
#include "support/temp_dir.h"

namespace test {

using ByteList = std::vector<std::uint8_t>;

/// A store in memory that a test keeps across restarts.
class SharedStore final : public engine::PreferenceStore {
public:
    // Ownership of the map is shared with the test, so the values live on when the runtime
    // destroys this store.
    explicit SharedStore(std::shared_ptr<std::map<std::string, std::string>> values) : m_values(std::move(values)) {}
    bool HasKey(const std::string& key) const override { return m_values->contains(key); }
    std::optional<std::string> GetString(const std::string& key) const override {
        const auto found = m_values->find(key);
        // An absent key gives nullopt, which keeps it apart from a key stored with an empty text.
        if (found == m_values->end()) return std::nullopt;
        return found->second;
    }
    // Only strings are held: number reads find nothing, and the number setters below report
    // failure.
    std::optional<long long> GetInt(const std::string&) const override { return std::nullopt; }
    std::optional<double> GetFloat(const std::string&) const override { return std::nullopt; }
    bool SetString(const std::string& key, const std::string& value) override {
        (*m_values)[key] = value;
        return true;
    }
    bool SetInt(const std::string&, long long) override { return false; }
    bool SetFloat(const std::string&, double) override { return false; }
    // erase returns how many entries it removed, so the result is true only if the key was there.
    bool DeleteKey(const std::string& key) override { return m_values->erase(key) > 0; }
    using engine::PreferenceStore::GetString;

private:
    std::shared_ptr<std::map<std::string, std::string>> m_values;
};

// Owns one strict runtime on a stepped clock, with a temporary folder and a preference map that
// outlast it. The members dir, now and values are declared before runtime, so they exist when the
// constructor calls Start and are destroyed after the runtime.
class FoundationTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    FoundationTest() { Start(); }
    // Failures that a test neither expected nor cleared fail it here. The null check covers a test
    // that has already ended its runtime.
    ~FoundationTest() override {
        if (runtime) ExpectNoFailures();
    }

    void Start() {
        auto clock = std::make_unique<engine::SteppedClock>(now);
        // The raw pointer is taken before the move. The runtime owns the clock, so clock_ is valid
        // only while that runtime lives, and each Start sets it anew.
        clock_ = clock.get();
        engine::Runtime::Config config;
        config.clock = std::move(clock);
        config.seed = 12345;
        config.strict = true;
        // Both folders lie in the same temporary directory, so files written under one runtime are
        // still there for the next.
        config.ports.files = std::make_unique<engine::DiskFiles>(ContentDir(), dir.Path() / "data");
        // Each start wraps the same map in a new store, which is how a restarted game finds its
        // earlier preferences.
        config.ports.prefs = std::make_unique<SharedStore>(values);
        runtime = std::make_unique<engine::Runtime>(std::move(config));
    }
    /// Ends this runtime as a crash would (nothing waiting is finished) and starts another.
    void Restart() {
        // The clock goes with the runtime, so the time is read before the reset; Start then
        // resumes from it and not from StartTime.
        now = runtime->Now();
        // Failures recorded so far are lost with the old runtime; a test that cares about them
        // calls ExpectNoFailures first.
        runtime.reset();
        Start();
    }

    void Frame(double seconds = kFrame) {
        // Time moves before the frame runs, so the frame already sees the new time.
        clock_->Advance(seconds);
        runtime->Frame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void ExpectNoFailures() {
        // ADD_FAILURE does not stop the test, so all failures are listed; clearing them afterwards
        // keeps the destructor from reporting them twice.
        for (const auto& failure : runtime->Failures()) ADD_FAILURE() << failure.what;
        runtime->ClearFailures();
    }

    std::filesystem::path ContentDir() const { return dir.Path() / "content"; }
    void WriteContent(const std::string& path, const ByteList& bytes) const {
        const auto file = ContentDir() / path;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the bytes are written
        // out before the caller reads the file.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Gives an empty string for a missing key as well as for an empty value; HasStored tells the
    // two apart.
    std::string Stored(const std::string& key) const {
        const auto found = values->find(key);
        return found == values->end() ? std::string() : found->second;
    }
    bool HasStored(const std::string& key) const { return values->contains(key); }

    TempDir dir;
    engine::WallTime now = StartTime();
    engine::SteppedClock* clock_ = nullptr;
    std::shared_ptr<std::map<std::string, std::string>> values = std::make_shared<std::map<std::string, std::string>>();
    std::unique_ptr<engine::Runtime> runtime;

public:
    /// 2027-03-01 12:00 UTC, 20:00 in China.
    static engine::WallTime StartTime() {
        using namespace std::chrono;
        return sys_days{year{2027} / March / 1} + hours{12};
    }
};

// --- Independent encoders -------------------------------------------------------------------------------

inline ByteList Scramble(ByteList bytes) {
    constexpr std::string_view key = LL_TABLE_KEY;
    // XOR with the repeating key undoes itself, so applying Scramble twice gives back the input.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<std::uint8_t>(key[i % key.size()]);
    return bytes;
}

inline ByteList Deflate(const ByteList& bytes) {
    // compressBound gives the largest size the result can have. compress takes it as the buffer's
    // capacity and overwrites it with the real length, to which the buffer is then cut.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    ByteList out(size);
    compress(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()));
    out.resize(size);
    return out;
}

inline std::string Base64(const ByteList& bytes) {
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock writes. Five bytes need 4 * 2 + 1 = 9, and the resize below drops the NUL to
    // leave 8.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Writes the low byte first: 258 with width 4 becomes 2, 1, 0, 0. Bytes of the value above the
// width are dropped.
inline void AppendLe(ByteList& bytes, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void AppendText(ByteList& bytes, std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

/// An unscrambled table payload written out by hand: counts, then uint16-prefixed cells.
inline ByteList TablePayload(const std::vector<std::vector<std::string>>& rows) {
    ByteList bytes;
    AppendLe(bytes, rows.size(), 4);
    // The column count comes from the first row alone, so the other rows need the same length.
    AppendLe(bytes, rows.empty() ? 0 : rows[0].size(), 4);
    for (const auto& row : rows)
        for (const auto& cell : row) {
            // The length counts bytes, not characters. One row of "ID" and "a" takes 8 + (2 + 2) +
            // (2 + 1) = 15 bytes in all.
            AppendLe(bytes, cell.size(), 2);
            AppendText(bytes, cell);
        }
    return bytes;
}

inline ByteList TableFile(const std::vector<std::vector<std::string>>& rows) {
    // The key is applied before compression, so a reader has to inflate first and then apply the
    // key.
    return Deflate(Scramble(TablePayload(rows)));
}

/// A save text of the given JSON: `lengthWidth` 4 (current) or 2 (older), optionally compressed.
inline std::string SaveTextOf(std::string_view json, int lengthWidth = 4, bool compressed = false) {
    ByteList payload;
    AppendLe(payload, json.size(), lengthWidth);
    AppendText(payload, json);
    // The key runs over the length prefix too, so the JSON starts at key position 4 or 2,
    // depending on the prefix width.
    payload = Scramble(payload);
    return Base64(compressed ? Deflate(payload) : payload);
}

}  // namespace test
