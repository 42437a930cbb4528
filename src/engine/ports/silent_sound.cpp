/*
 * Hands out clip and voice numbers but plays nothing, so callers run the same without a device.
 */
#include <map>

#include "engine/ports/sound.h"

namespace engine {
namespace {

class SilentSound final : public SoundPort {
public:
    // The path is not looked at: a missing file gets a number too, never kNoClip.
    ClipId Load(const std::filesystem::path&) override { return m_nextClip++; }
    VoiceId Play(ClipId clip, bool, float) override { return clip == kNoClip ? kNoVoice : m_nextVoice++; }
    void Stop(VoiceId) override {}
    bool IsPlaying(VoiceId) const override { return false; }
    void SetVolume(VoiceId, float) override {}
    void PauseAll(bool) override {}

private:
    ClipId m_nextClip = 0;
    VoiceId m_nextVoice = 0;
};

}  // namespace

std::unique_ptr<SoundPort> MakeSilentSound() { return std::make_unique<SilentSound>(); }

}  // namespace engine
