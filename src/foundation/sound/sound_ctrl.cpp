/*
 * Loads a clip for each known row of the sound table and plays it through the runtime's sound
 * port, keeping one voice per sound type. Until Init has finished, PlaySource, Stop and IsPlaying
 * do nothing. The sound switch gates the Play overloads and the hook loop, and the music switch
 * gates the two backgrounds. bg_sate remembers which background was last asked for, so that it can
 * be resumed after a pause or when the music is switched on.
 */
#include "foundation/sound/sound_ctrl.h"

#include <stdexcept>

#include "engine/log.h"
#include "engine/routine.h"
#include "engine/runtime.h"

namespace {

constexpr float kMainMusicVolume = 0.5f;
constexpr float kGameMusicVolume = 0.3f;
constexpr const char* kSoundFolder = "Sound/";
constexpr const char* kSoundExtension = ".wav";

engine::SoundPort& Port() { return *engine::Runtime::Current().GetPorts().sound; }

}  // namespace

SoundCtrl& SoundCtrl::instance() { return engine::Runtime::Current().Single<SoundCtrl>(); }

// InitBGM adjusts entries that LoadSound makes, so it has to come second. tag_init is set last: if
// a bad table throws, it stays unset.
void SoundCtrl::Init(const std::vector<SoundRow>& rows, Switches switches) {
    m_switches = std::move(switches);
    LoadSound(rows);
    InitBGM();
    tag_init = true;
}

void SoundCtrl::LoadSound(const std::vector<SoundRow>& rows) {
    for (const auto& row : rows) {
        if (!dicSoundPath.emplace(row.id, row.name).second)
            throw std::runtime_error("音效表中ID重复：" + std::to_string(row.id));
    }
    auto& runtime = engine::Runtime::Current();
    for (const auto& [id, name] : dicSoundPath) {
        const auto type = SoundTypeFromName(name);
        // A row whose name is no SoundType is skipped and its file is never loaded.
        if (!type) {
            engine::Log().debug("enum无此名称：{}", name);
            continue;
        }
        if (dicSound.contains(*type)) throw std::runtime_error("音效表中名称重复：" + name);
        Source source;
        const auto file = runtime.GetPorts().files->ContentPath(kSoundFolder + name + kSoundExtension);
        source.clip = Port().Load(file);
        // The entry is kept even without a clip, so this type stays silent; without an entry
        // GetAudioSource would answer with the click sound.
        if (source.clip == engine::SoundPort::kNoClip) {
            const std::string line = "音效文件无法读取：" + file.string();
            if (runtime.IsStrict()) {
                runtime.ReportFailure(line);
            } else {
                engine::Log().warn("{}", line);
            }
        }
        dicSound.emplace(*type, source);
    }
}

void SoundCtrl::InitBGM() {
    // A type that the table lacks is passed over, and an empty volume keeps the one that the
    // source already has.
    const auto loop = [this](SoundType type, std::optional<float> volume) {
        const auto found = dicSound.find(type);
        if (found == dicSound.end()) return;
        found->second.loop = true;
        if (volume) found->second.volume = *volume;
    };
    loop(SoundType::BgmMain, kMainMusicVolume);
    loop(SoundType::BgmGame, kGameMusicVolume);
    loop(SoundType::HookDuringSpeed, std::nullopt);
}

// A type without an entry shares the click sound's source, its voice included. The result is a
// reference into dicSound, so a voice set on it is remembered.
SoundCtrl::Source& SoundCtrl::GetAudioSource(SoundType type) {
    if (const auto found = dicSound.find(type); found != dicSound.end()) return found->second;
    const auto click = dicSound.find(SoundType::Click);
    if (click == dicSound.end()) throw std::runtime_error("没有点击音效可代替：" + std::string(SoundTypeName(type)));
    return click->second;
}

// The callback gives access to the setting itself, which OpenOrStopSound writes through the same
// call. A callback that was not set counts as off.
bool SoundCtrl::SoundOn() const { return m_switches.sound && m_switches.sound(); }
bool SoundCtrl::MusicOn() const { return m_switches.music && m_switches.music(); }

void SoundCtrl::PlaySource(SoundType type) {
    if (!tag_init) {
        engine::Log().debug("音效尚未初始化：{}", SoundTypeName(type));
        return;
    }
    Source& source = GetAudioSource(type);
    // The old voice is stopped before its handle is overwritten; otherwise a looping sound would
    // play on with nothing left to stop it by.
    if (source.voice != engine::SoundPort::kNoVoice) Port().Stop(source.voice);
    source.voice = source.clip == engine::SoundPort::kNoClip ? engine::SoundPort::kNoVoice
                                                             : Port().Play(source.clip, source.loop, source.volume);
}

void SoundCtrl::Stop(SoundType type) {
    if (!tag_init) return;
    Source& source = GetAudioSource(type);
    if (source.voice != engine::SoundPort::kNoVoice) Port().Stop(source.voice);
    source.voice = engine::SoundPort::kNoVoice;
}

bool SoundCtrl::IsPlaying(SoundType type) {
    if (!tag_init) return false;
    const Source& source = GetAudioSource(type);
    return source.voice != engine::SoundPort::kNoVoice && Port().IsPlaying(source.voice);
}

void SoundCtrl::Play(SoundType type) {
    if (SoundOn()) PlaySource(type);
}

void SoundCtrl::Play(SoundType type, float delayTime) {
    if (!SoundOn()) return;
    // The lambda takes its values as parameters because they are kept in the coroutine's frame,
    // while captures would die with the temporary lambda at the first wait. The sound switch is
    // read before the wait and not again after it.
    engine::Runtime::Current().Routines().Start(
        *this,
        [](SoundCtrl& ctrl, SoundType t, float delay) -> engine::Routine {
            co_await engine::Seconds{delay};
            ctrl.PlaySource(t);
        }(*this, type, delayTime),
        "DelayPlay");
}

void SoundCtrl::Play(SoundType type, const std::vector<SoundType>& listStopType) {
    // With the sound off the listed types are not stopped either.
    if (!SoundOn()) return;
    for (const SoundType stop : listStopType) Stop(stop);
    PlaySource(type);
}

void SoundCtrl::Play(SoundType type, SoundType stopType) {
    if (!SoundOn()) return;
    Stop(stopType);
    PlaySource(type);
}

// Cancels the delayed plays, which run with this object as their owner; voices that already sound
// go on.
void SoundCtrl::StopAllDelay() { engine::Runtime::Current().Routines().StopAll(*this); }

void SoundCtrl::PlayMainBg(bool ifPlay) {
    // Recorded before the switch is checked, so that music turned on later starts the right
    // background. Stopping leaves the state as it is, which lets CtrlBgState(true) resume it.
    if (ifPlay) bg_sate = BgState::Main;
    if (!MusicOn()) return;
    if (ifPlay) {
        PlaySource(SoundType::BgmMain);
    } else {
        Stop(SoundType::BgmMain);
    }
}

void SoundCtrl::PlayGameBg(bool ifPlay) {
    if (ifPlay) bg_sate = BgState::Game;
    if (!MusicOn()) return;
    if (ifPlay) {
        PlaySource(SoundType::BgmGame);
    } else {
        Stop(SoundType::BgmGame);
    }
}

void SoundCtrl::CtrlBgState(bool ifPlay) {
    if (!MusicOn()) return;
    switch (bg_sate) {
        case BgState::Main:
            // While the speed-up shows, its loop stands in for the main music, so that loop is the
            // one to pause or resume.
            if (hookSpeedUpShowing && hookSpeedUpShowing()) {
                PlayHookSpeedBg(ifPlay);
            } else {
                PlayMainBg(ifPlay);
            }
            break;
        case BgState::Game: PlayGameBg(ifPlay); break;
        case BgState::None: break;
    }
}

void SoundCtrl::PlayHookSpeedBg(bool ifPlay) {
    if (!SoundOn()) return;
    if (ifPlay) {
        // A loop that already plays is left running, as PlaySource would start it again from the
        // beginning.
        if (!IsPlaying(SoundType::HookDuringSpeed)) PlaySource(SoundType::HookDuringSpeed);
        Stop(SoundType::BgmMain);
    } else {
        Stop(SoundType::HookDuringSpeed);
        // The main music comes back only in the main state, and PlayMainBg still checks the music
        // switch.
        if (bg_sate == BgState::Main) PlayMainBg(true);
    }
}

// Uses the same loop as PlayHookSpeedBg but leaves the background music alone.
void SoundCtrl::PlayChallengeBg(bool ifPlay) {
    if (!SoundOn()) return;
    if (ifPlay) {
        if (!IsPlaying(SoundType::HookDuringSpeed)) PlaySource(SoundType::HookDuringSpeed);
    } else {
        Stop(SoundType::HookDuringSpeed);
    }
}

void SoundCtrl::OpenOrStopSound(bool tag) {
    if (m_switches.sound) m_switches.sound() = tag;
}

void SoundCtrl::OpenOrStopBgSound(bool tag) {
    if (m_switches.music) m_switches.music() = tag;
    // Calls PlaySource and Stop directly: once the switch is off, PlayMainBg(false) would return
    // before stopping anything. The choice gives BgmGame for the None state as well, so that state
    // has to leave on the next line.
    const auto music = bg_sate == BgState::Main ? SoundType::BgmMain : SoundType::BgmGame;
    if (bg_sate == BgState::None) return;
    if (tag) {
        PlaySource(music);
    } else {
        Stop(music);
    }
}
