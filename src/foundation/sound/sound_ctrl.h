// Plays every sound of the game by its SoundType, through the machine's sound port. Effects obey the
// effect switch and music the music switch, both fields of the live save record; the controller also
// remembers which music belongs to the current scene, so that music can be stopped and resumed.
// One controller per runtime, made on first use and kept across scene changes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ports/sound.h"
#include "foundation/sound/sound_type.h"
#include "tsl/ordered_map.h"

enum class BgState { None = 0, Main = 1, Game = 2 };

/// One row of the sound table: an id and the name of an audio file.
struct SoundRow {
    std::int32_t id = 0;
    std::string name;
};

class SoundCtrl : public engine::Object {
public:
    /// The two switches live in the save record, which the save service may replace by a fresh one;
    /// so the controller asks for them each time.
    struct Switches {
        std::function<bool&()> sound;  ///< `tag_Sound`, effects
        std::function<bool&()> music;  ///< `tag_BgSound`
    };

    static SoundCtrl& instance();

    /// Builds one source per row (a repeated id or a second row of one name throws), sets up the three
    /// looping pieces, and takes the switches. Called once the sound table has loaded.
    void Init(const std::vector<SoundRow>& rows, Switches switches);
    bool tag_init = false;

    /// While effects are on: plays the sound from its start.
    void Play(SoundType type);
    /// While effects are on: plays it after a delay, whatever the switch says by then.
    void Play(SoundType type, float delayTime);
    /// While effects are on: stops the listed sounds (or one sound), then plays.
    void Play(SoundType type, const std::vector<SoundType>& listStopType);
    void Play(SoundType type, SoundType stopType);
    void Stop(SoundType type);
    /// Cancels every delayed play still waiting.
    void StopAllDelay();
    bool IsPlaying(SoundType type);

    /// With true the menu's (or a life's) music becomes the scene's music; then, while music is on,
    /// it plays from its start (true) or stops (false).
    void PlayMainBg(bool ifPlay);
    void PlayGameBg(bool ifPlay);
    /// While music is on: resumes (true) or stops (false) the current scene's music; in the menu the
    /// idle port's speed-up music instead while the port shows a running speed-up.
    void CtrlBgState(bool ifPlay);
    /// The idle port's speed-up music. It is music, but obeys the effect switch.
    void PlayHookSpeedBg(bool ifPlay);
    /// The end-of-life challenge's music: the same piece, also under the effect switch.
    void PlayChallengeBg(bool ifPlay);

    /// Set the switches. Neither saves: they reach the store with the next save of the record.
    void OpenOrStopSound(bool tag);
    void OpenOrStopBgSound(bool tag);

    /// Whether the idle port is on screen with speed-up time left; the idle port hands it in.
    std::function<bool()> hookSpeedUpShowing;

    BgState bg_sate = BgState::None;
    /// Sound id to file name, in table order.
    tsl::ordered_map<std::int32_t, std::string> dicSoundPath;

private:
    struct Source {
        engine::SoundPort::ClipId clip = engine::SoundPort::kNoClip;
        engine::SoundPort::VoiceId voice = engine::SoundPort::kNoVoice;
        bool loop = false;
        float volume = 1.0f;
    };

    void LoadSound(const std::vector<SoundRow>& rows);
    void InitBGM();
    /// The source of a type; a type without a row gets the click's, and without a click it throws.
    Source& GetAudioSource(SoundType type);
    void PlaySource(SoundType type);
    bool SoundOn() const;
    bool MusicOn() const;

    Switches m_switches;
    std::map<SoundType, Source> dicSound;
};
