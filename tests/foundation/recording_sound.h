// A sound port that plays nothing and remembers everything it was asked, so a test can hear what the
// game would have played.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/ports/sound.h"

namespace test {

class RecordingSound final : public engine::SoundPort {
public:
    struct Voice {
        std::string clip;  // the file's stem, which is the sound's name
        bool loop = false;
        float volume = 0;
        bool playing = true;
    };

    ClipId Load(const std::filesystem::path& file) override {
        const std::string stem = file.stem().string();
        if (missing.contains(stem)) return kNoClip;
        clips.push_back(stem);
        return static_cast<ClipId>(clips.size() - 1);
    }
    VoiceId Play(ClipId clip, bool loop, float volume) override {
        voices.push_back({clips.at(static_cast<std::size_t>(clip)), loop, volume});
        return static_cast<VoiceId>(voices.size() - 1);
    }
    void Stop(VoiceId voice) override { voices.at(static_cast<std::size_t>(voice)).playing = false; }
    bool IsPlaying(VoiceId voice) const override { return voices.at(static_cast<std::size_t>(voice)).playing; }
    void SetVolume(VoiceId voice, float volume) override { voices.at(static_cast<std::size_t>(voice)).volume = volume; }
    void PauseAll(bool) override {}

    /// The names of everything started, in order.
    std::vector<std::string> Started() const {
        std::vector<std::string> names;
        for (const auto& voice : voices) names.push_back(voice.clip);
        return names;
    }
    /// The names of what still plays.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (const auto& voice : voices)
            if (voice.playing) names.push_back(voice.clip);
        return names;
    }

    std::set<std::string> missing;
    std::vector<std::string> clips;
    std::vector<Voice> voices;
};

}  // namespace test
