// Playing audio clips by file, looping and at a volume. With no device it is silent.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class SoundPort {
public:
    using ClipId = int;
    using VoiceId = int;
    static constexpr ClipId kNoClip = -1;
    static constexpr VoiceId kNoVoice = -1;

    virtual ~SoundPort() = default;
    /// Loads a clip once; kNoClip when the file is missing or unreadable.
    virtual ClipId Load(const std::filesystem::path& file) = 0;
    /// Starts a clip from its beginning; a looping one repeats until stopped.
    virtual VoiceId Play(ClipId clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /// Suspends and resumes all output, for an app pause.
    virtual void PauseAll(bool paused) = 0;
};

/// Silence, for tests and machines without a sound device.
std::unique_ptr<SoundPort> MakeSilentSound();

}  // namespace engine
