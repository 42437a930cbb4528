// Sound through SDL2_mixer: a clip is a chunk, a voice is a clip playing on one of the mixer's channels.
// Channels are reused, so each voice remembers which channel it got and is playing only while that
// channel still plays it.
//
// The mixer library is loaded at run time, not linked: with its codecs, synthesisers and audio servers it
// brings in some forty libraries, which the dynamic loader would otherwise map and relocate before the
// first frame. It is loaded, and the device opened, on a thread of its own from the first clip
// registered on; the first sound played waits for that if it has not finished.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/ports/machine.h"

namespace engine {
namespace {

constexpr int kChannels = 32;
/// The mixer of the version whose header this is built with; it brings the SDL library it needs.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

/// The functions of SDL and its mixer that the port calls, found in the loaded library.
struct MixerLibrary {
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_GetError) getError = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function, std::string& missing) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) missing = name;
    return function != nullptr;
}

/// Loads the mixer and finds its functions; false, with the reason, if it cannot. The library stays
/// loaded for the rest of the process: SDL may leave a thread of its own behind.
bool LoadMixerLibrary(MixerLibrary& mixer, std::string& reason) {
    void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* error = dlerror();
        reason = error ? error : kMixerLibrary;
        return false;
    }
    std::string missing;
    const bool found =
        Find(library, "SDL_InitSubSystem", mixer.initSubSystem, missing) &&
        Find(library, "SDL_QuitSubSystem", mixer.quitSubSystem, missing) &&
        Find(library, "SDL_GetError", mixer.getError, missing) &&
        Find(library, "Mix_OpenAudio", mixer.openAudio, missing) &&
        Find(library, "Mix_CloseAudio", mixer.closeAudio, missing) &&
        Find(library, "Mix_AllocateChannels", mixer.allocateChannels, missing) &&
        Find(library, "Mix_LoadWAV", mixer.loadWav, missing) &&
        Find(library, "Mix_FreeChunk", mixer.freeChunk, missing) &&
        Find(library, "Mix_PlayChannel", mixer.playChannel, missing) &&
        Find(library, "Mix_HaltChannel", mixer.haltChannel, missing) &&
        Find(library, "Mix_Playing", mixer.playing, missing) && Find(library, "Mix_Volume", mixer.volume, missing) &&
        Find(library, "Mix_Pause", mixer.pause, missing) && Find(library, "Mix_Resume", mixer.resume, missing);
    if (!found) reason = fmt::format("{} lacks {}", kMixerLibrary, missing);
    return found;
}

/// The library loaded and the device open, as far as it got; made off the main thread.
struct Device {
    MixerLibrary mixer;
    bool sdl = false;
    bool open = false;
};

Device OpenDevice() {
    Device device;
    std::string reason;
    if (!LoadMixerLibrary(device.mixer, reason)) {
        Log().warn("no sound: {}", reason);
        return device;
    }
    if (device.mixer.initSubSystem(SDL_INIT_AUDIO) != 0) {
        Log().warn("no sound: {}", device.mixer.getError());
        return device;
    }
    device.sdl = true;
    // A buffer of 1024 frames is 23 ms at 44.1 kHz: quick enough for a tap, large enough not to skip.
    if (device.mixer.openAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log().warn("no sound device: {}", device.mixer.getError());
        return device;
    }
    device.open = true;
    device.mixer.allocateChannels(kChannels);
    return device;
}

class MixerSound final : public SoundPort {
public:
    MixerSound() = default;

    ~MixerSound() override {
        if (m_opening.valid()) Ready();
        if (m_device.open) {
            m_device.mixer.haltChannel(-1);
            for (const Clip& clip : m_clips)
                if (clip.chunk) m_device.mixer.freeChunk(clip.chunk);
            m_device.mixer.closeAudio();
        }
        if (m_device.sdl) m_device.mixer.quitSubSystem(SDL_INIT_AUDIO);
    }

    // Over three hundred clips, the music among them, would take a long moment to decode at every start
    // and hold their samples all the while: a clip is checked here and decoded when first played.
    ClipId Load(const std::filesystem::path& file) override {
        StartOpening();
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
        if (!Ready()) return kNoVoice;
        Mix_Chunk* chunk = Decoded(clip);
        if (!chunk) return kNoVoice;
        const int channel = m_device.mixer.playChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) {
            // Every channel is busy; one sound fewer is better than cutting another off.
            return kNoVoice;
        }
        m_device.mixer.volume(channel, Level(volume));
        // A sound started during a pause waits for the resume, as the others do.
        if (m_paused) m_device.mixer.pause(channel);
        const VoiceId voice = m_nextVoice++;
        m_channelVoice[static_cast<std::size_t>(channel)] = voice;
        return voice;
    }

    // Only a played voice has a channel, and playing waited for the device: the calls below need no wait.
    void Stop(VoiceId voice) override {
        if (const int channel = ChannelOf(voice); channel >= 0) {
            m_device.mixer.haltChannel(channel);
            m_channelVoice[static_cast<std::size_t>(channel)] = kNoVoice;
        }
    }

    bool IsPlaying(VoiceId voice) const override {
        const int channel = ChannelOf(voice);
        return channel >= 0 && m_device.mixer.playing(channel) != 0;
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (const int channel = ChannelOf(voice); channel >= 0) m_device.mixer.volume(channel, Level(volume));
    }

    void PauseAll(bool paused) override {
        m_paused = paused;
        if (!m_device.open) return;
        if (paused) {
            m_device.mixer.pause(-1);
        } else {
            m_device.mixer.resume(-1);
        }
    }

private:
    struct Clip {
        std::filesystem::path file;
        Mix_Chunk* chunk = nullptr;
        bool failed = false;  ///< decoding failed once: not tried again
    };

    void StartOpening() {
        if (!m_opening.valid() && !m_opened) m_opening = std::async(std::launch::async, OpenDevice);
    }

    /// Waits for the device if it is still being opened; true if it is open.
    bool Ready() {
        StartOpening();
        if (m_opening.valid()) {
            m_device = m_opening.get();
            m_opened = true;
            if (m_device.open) m_channelVoice.assign(kChannels, kNoVoice);
        }
        return m_device.open;
    }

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
            clip.chunk = m_device.mixer.loadWav(clip.file.c_str());
            clip.failed = !clip.chunk;
            if (clip.failed) Log().warn("cannot load the sound {}: {}", clip.file.string(), m_device.mixer.getError());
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

    std::future<Device> m_opening;
    bool m_opened = false;
    Device m_device;
    bool m_paused = false;
    std::vector<Clip> m_clips;
    std::map<std::string, ClipId> m_byFile;
    std::vector<VoiceId> m_channelVoice;
    VoiceId m_nextVoice = 0;
};

}  // namespace

std::unique_ptr<SoundPort> MakeMixerSound() { return std::make_unique<MixerSound>(); }

}  // namespace engine
