// Sound through SDL2_mixer: a clip is a chunk, a voice is a clip playing on one of the mixer's channels.
// Channels are reused, so each voice remembers which channel it got and is playing only while that
// channel still plays it.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/ports/machine.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

class MixerSound final : public SoundPort {
public:
    MixerSound() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log().warn("no sound: {}", SDL_GetError());
            return;
        }
        m_sdl = true;
        // A buffer of 1024 frames is 23 ms at 44.1 kHz: quick enough for a tap, large enough not to skip.
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            Log().warn("no sound device: {}", Mix_GetError());
            return;
        }
        m_open = true;
        Mix_AllocateChannels(kChannels);
        m_channelVoice.assign(kChannels, kNoVoice);
    }

    ~MixerSound() override {
        if (m_open) {
            Mix_HaltChannel(-1);
            for (const Clip& clip : m_clips)
                if (clip.chunk) Mix_FreeChunk(clip.chunk);
            Mix_CloseAudio();
        }
        if (m_sdl) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Opened() const { return m_open; }

    // Over three hundred clips, the music among them, would take a long moment to decode at every start
    // and hold their samples all the while: a clip is checked here and decoded when first played.
    ClipId Load(const std::filesystem::path& file) override {
        const auto known = m_byFile.find(file.string());
        if (known != m_byFile.end()) return known->second;
        if (!LooksLikeWave(file)) {
            Log().warn("cannot load the sound {}: not a readable wave file", file.string());
            return kNoClip;
        }
        const auto clip = static_cast<ClipId>(m_clips.size());
        m_clips.push_back({file, nullptr, false});
        m_byFile.emplace(file.string(), clip);
        return clip;
    }

    VoiceId Play(ClipId clip, bool loop, float volume) override {
        Mix_Chunk* chunk = Decoded(clip);
        if (!chunk) return kNoVoice;
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) {
            // Every channel is busy; one sound fewer is better than cutting another off.
            return kNoVoice;
        }
        Mix_Volume(channel, Level(volume));
        // A sound started during a pause waits for the resume, as the others do.
        if (m_paused) Mix_Pause(channel);
        const VoiceId voice = m_nextVoice++;
        m_channelVoice[static_cast<std::size_t>(channel)] = voice;
        return voice;
    }

    void Stop(VoiceId voice) override {
        if (const int channel = ChannelOf(voice); channel >= 0) {
            Mix_HaltChannel(channel);
            m_channelVoice[static_cast<std::size_t>(channel)] = kNoVoice;
        }
    }

    bool IsPlaying(VoiceId voice) const override {
        const int channel = ChannelOf(voice);
        return channel >= 0 && Mix_Playing(channel) != 0;
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, Level(volume));
    }

    void PauseAll(bool paused) override {
        m_paused = paused;
        if (paused) {
            Mix_Pause(-1);
        } else {
            Mix_Resume(-1);
        }
    }

private:
    struct Clip {
        std::filesystem::path file;
        Mix_Chunk* chunk = nullptr;
        bool failed = false;  ///< decoding failed once: not tried again
    };

    /// A file that opens and starts as a RIFF wave does.
    static bool LooksLikeWave(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        char head[12] = {};
        if (!in.read(head, sizeof head)) return false;
        return std::string_view(head, 4) == "RIFF" && std::string_view(head + 8, 4) == "WAVE";
    }

    Mix_Chunk* Decoded(ClipId id) {
        if (id < 0 || id >= static_cast<ClipId>(m_clips.size())) return nullptr;
        Clip& clip = m_clips[static_cast<std::size_t>(id)];
        if (!clip.chunk && !clip.failed) {
            clip.chunk = Mix_LoadWAV(clip.file.c_str());
            clip.failed = !clip.chunk;
            if (clip.failed) Log().warn("cannot load the sound {}: {}", clip.file.string(), Mix_GetError());
        }
        return clip.chunk;
    }

    static int Level(float volume) {
        return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * static_cast<float>(MIX_MAX_VOLUME) + 0.5f);
    }

    int ChannelOf(VoiceId voice) const {
        if (voice == kNoVoice) return -1;
        const auto found = std::find(m_channelVoice.begin(), m_channelVoice.end(), voice);
        return found == m_channelVoice.end() ? -1 : static_cast<int>(found - m_channelVoice.begin());
    }

    bool m_sdl = false;
    bool m_open = false;
    bool m_paused = false;
    std::vector<Clip> m_clips;
    std::map<std::string, ClipId> m_byFile;
    std::vector<VoiceId> m_channelVoice;
    VoiceId m_nextVoice = 0;
};

}  // namespace

std::unique_ptr<SoundPort> MakeMixerSound() {
    auto sound = std::make_unique<MixerSound>();
    if (!sound->Opened()) return MakeSilentSound();
    return sound;
}

}  // namespace engine
