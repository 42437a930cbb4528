// The sound controller through the real mixer, into SDL's "disk" driver, which writes what a speaker
// would get to a file: effects and music are heard while their switches are on, and not otherwise.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <thread>

#include "engine/ports/machine.h"
#include "foundation/sound/sound_ctrl.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

/// A quarter of a second of a 440 Hz tone, as 16-bit mono WAV.
void WriteTone(const fs::path& file) {
    constexpr std::uint32_t kRate = 44100;
    constexpr std::uint32_t kFrames = kRate / 4;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + kFrames * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(kFrames * 2);
    for (std::uint32_t i = 0; i < kFrames; ++i)
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(12000 * std::sin(2 * std::numbers::pi * 440 * i / kRate))));
}

class SoundHeard : public test::EngineTest {
protected:
    SoundHeard() {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) oldDriver = old;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", Speaker().c_str(), 1);
        for (const char* name : {"Click", "BgmMain"})
            WriteTone(dir.Path() / "content/Sound" / (std::string(name) + ".wav"));
        runtime->GetPorts().sound = engine::MakeMixerSound();
        SoundCtrl::instance().Init({{1, "Click"}, {2, "BgmMain"}}, {[this]() -> bool& { return tag_Sound; },
                                                                    [this]() -> bool& { return tag_BgSound; }});
    }
    ~SoundHeard() override {
        ExpectNoFailures();
        runtime.reset();  // closes the mixer before the driver's setting goes back
        if (oldDriver.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);
        }
        unsetenv("SDL_DISKAUDIOFILE");
    }

    std::string Speaker() const { return (dir.Path() / "speaker.raw").string(); }
    std::uintmax_t Heard() const {
        std::error_code error;
        const auto size = fs::file_size(Speaker(), error);
        return error ? 0 : size;
    }
    /// Samples louder than a whisper from byte `from` on.
    std::size_t Loud(std::uintmax_t from) const {
        std::ifstream in(Speaker(), std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::size_t loud = 0;
        for (std::int16_t sample; in.read(reinterpret_cast<char*>(&sample), 2);) loud += std::abs(sample) > 100 ? 1 : 0;
        return loud;
    }
    /// What the mixer may still hold from before a change.
    static constexpr std::uintmax_t kLatency = 32 * 1024;
    static void Listen() { std::this_thread::sleep_for(std::chrono::milliseconds(350)); }

    std::string oldDriver;
    bool tag_Sound = true;
    bool tag_BgSound = true;
};

TEST_F(SoundHeard, EffectsAndMusicSoundOnlyWhileTheirSwitchesAreOn) {
    SoundCtrl::instance().Play(SoundType::Click);
    Listen();
    EXPECT_GT(Loud(0), 5000u) << "the click is heard";

    SoundCtrl::instance().OpenOrStopSound(false);
    SoundCtrl::instance().OpenOrStopBgSound(false);
    const auto quiet = Heard();
    SoundCtrl::instance().Play(SoundType::Click);
    SoundCtrl::instance().PlayMainBg(true);
    Listen();
    EXPECT_EQ(Loud(quiet + kLatency), 0u) << "nothing is heard with both switches off";

    const auto before = Heard();
    SoundCtrl::instance().OpenOrStopBgSound(true);  // in the menu, the music starts again
    Listen();
    EXPECT_GT(Loud(before), 5000u) << "the menu music is heard once music is on";
}

}  // namespace
