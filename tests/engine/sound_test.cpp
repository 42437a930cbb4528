// The mixer played into SDL's "disk" driver, which writes what a speaker would get to a file, in real
// time; each test listens to that file.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <optional>
#include <thread>

#include "engine/ports/machine.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

/// A 16-bit PCM WAV file of a tone, as the sound builder writes them.
void WriteTone(const fs::path& file, double seconds, int channels) {
    constexpr int kRate = 44100;
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(kRate);
    u32(kRate * static_cast<std::uint32_t>(channels) * 2);
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out << "data";
    u32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto sample = static_cast<std::int16_t>(12000 * std::sin(2 * std::numbers::pi * 440 * i / kRate));
        for (int c = 0; c < channels; ++c) u16(static_cast<std::uint16_t>(sample));
    }
}

/// Sets an environment variable for as long as it lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class SoundTest : public ::testing::Test {
protected:
    SoundTest()
        : driver("SDL_AUDIODRIVER", "disk"),
          output("SDL_DISKAUDIOFILE", (dir.Path() / "speaker.raw").string()),
          sound(engine::MakeMixerSound()) {
        WriteTone(dir.Path() / "coin.wav", 0.25, 1);
        WriteTone(dir.Path() / "river.wav", 0.05, 2);
    }

    /// How many bytes the speaker got so far.
    std::uintmax_t Heard() const {
        std::error_code error;
        const auto size = fs::file_size(dir.Path() / "speaker.raw", error);
        return error ? 0 : size;
    }

    /// The number of samples, from byte `from` on (up to `to`), that are not silence.
    std::size_t LoudSamples(std::uintmax_t from, std::uintmax_t to = UINTMAX_MAX) const {
        std::ifstream in(dir.Path() / "speaker.raw", std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::size_t loud = 0;
        std::int16_t sample;
        for (std::uintmax_t at = from; at + 2 <= to && in.read(reinterpret_cast<char*>(&sample), 2); at += 2) {
            loud += std::abs(sample) > 100 ? 1 : 0;
        }
        return loud;
    }

    /// A few of the mixer's buffers, which may still hold what was mixed before a change.
    static constexpr std::uintmax_t kLatency = 32 * 1024;

    test::TempDir dir;
    ScopedEnv driver;
    ScopedEnv output;
    std::unique_ptr<engine::SoundPort> sound;
};

TEST_F(SoundTest, APlayedClipIsHeardAndEnds) {
    const auto clip = sound->Load(dir.Path() / "coin.wav");
    ASSERT_NE(clip, engine::SoundPort::kNoClip);
    EXPECT_EQ(sound->Load(dir.Path() / "coin.wav"), clip) << "a clip is loaded once";
    const auto voice = sound->Play(clip, false, 1.0f);
    ASSERT_NE(voice, engine::SoundPort::kNoVoice);
    EXPECT_TRUE(sound->IsPlaying(voice));
    const auto start = Clock::now();
    while (sound->IsPlaying(voice) && Clock::now() - start < std::chrono::seconds(3)) Sleep(5);
    EXPECT_FALSE(sound->IsPlaying(voice));
    EXPECT_GT(Clock::now() - start, std::chrono::milliseconds(200));
    const auto ended = Heard();
    Sleep(250);
    // A quarter of a second of stereo tone, less its quiet zero crossings.
    EXPECT_GT(LoudSamples(0), 15000u);
    EXPECT_EQ(LoudSamples(ended + kLatency), 0u) << "a clip that is not looping ends";
}

TEST_F(SoundTest, ALoopPlaysUntilStopped) {
    const auto clip = sound->Load(dir.Path() / "river.wav");
    const auto voice = sound->Play(clip, true, 0.8f);
    Sleep(400);
    EXPECT_TRUE(sound->IsPlaying(voice)) << "a 50 ms clip still plays after 400 ms";
    const auto before = Heard();
    Sleep(150);
    EXPECT_GT(LoudSamples(before), 5000u);

    sound->Stop(voice);
    EXPECT_FALSE(sound->IsPlaying(voice));
    const auto stopped = Heard();
    Sleep(300);
    EXPECT_EQ(LoudSamples(stopped + kLatency), 0u);

    // The stopped voice's channel goes to the next sound; the old voice does not reach it.
    const auto next = sound->Play(clip, true, 1.0f);
    EXPECT_NE(next, voice);
    sound->Stop(voice);
    sound->SetVolume(voice, 0);
    EXPECT_TRUE(sound->IsPlaying(next));
    EXPECT_FALSE(sound->IsPlaying(voice));
}

TEST_F(SoundTest, PauseAllSilencesEveryVoiceUntilResumed) {
    const auto clip = sound->Load(dir.Path() / "river.wav");
    const auto voice = sound->Play(clip, true, 1.0f);
    Sleep(100);
    sound->PauseAll(true);
    const auto late = sound->Play(sound->Load(dir.Path() / "coin.wav"), false, 1.0f);
    const auto paused = Heard();
    Sleep(350);
    const auto resumed = Heard();
    EXPECT_EQ(LoudSamples(paused + kLatency, resumed), 0u) << "nothing is heard during a pause";
    sound->PauseAll(false);
    Sleep(200);
    EXPECT_GT(LoudSamples(resumed), 5000u);
    EXPECT_TRUE(sound->IsPlaying(voice));
    EXPECT_TRUE(sound->IsPlaying(late)) << "a sound started during the pause waits for the resume";
}

// Clips are decoded when first played: one that looks like a wave but is torn inside plays as nothing.
TEST_F(SoundTest, AClipThatCannotBeDecodedPlaysAsNoVoice) {
    std::ofstream(dir.Path() / "torn.wav", std::ios::binary) << std::string("RIFF\x04\0\0\0WAVE", 12) << "junk";
    const auto clip = sound->Load(dir.Path() / "torn.wav");
    ASSERT_NE(clip, engine::SoundPort::kNoClip);
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(sound->Play(clip, false, 1), engine::SoundPort::kNoVoice);
    const auto coin = sound->Play(sound->Load(dir.Path() / "coin.wav"), false, 1);
    EXPECT_TRUE(sound->IsPlaying(coin)) << "a torn clip harms no other";
}

TEST_F(SoundTest, MissingFilesLoadAsNoClip) {
    std::ofstream(dir.Path() / "broken.wav") << "RIFF but nothing after it";
    for (const char* name : {"missing.wav", "broken.wav"}) {
        EXPECT_EQ(sound->Load(dir.Path() / name), engine::SoundPort::kNoClip) << name;
    }
    EXPECT_EQ(sound->Play(engine::SoundPort::kNoClip, false, 1), engine::SoundPort::kNoVoice);
    EXPECT_FALSE(sound->IsPlaying(engine::SoundPort::kNoVoice));
    sound->Stop(engine::SoundPort::kNoVoice);
}

TEST(Sound, NoDeviceMeansSilence) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    auto sound = engine::MakeMixerSound();
    ASSERT_TRUE(sound);
    const auto voice = sound->Play(sound->Load("/nonexistent/coin.wav"), true, 1);
    sound->PauseAll(true);
    sound->PauseAll(false);
    sound->Stop(voice);
    EXPECT_FALSE(sound->IsPlaying(voice));
}

}  // namespace
