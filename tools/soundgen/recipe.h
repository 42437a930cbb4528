// A sound recipe as read from its text: settings, voices, timed events and notated phrases.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "soundgen/notation.h"

namespace soundgen {

struct Instrument;

/// A fault in a recipe, with its file and line in the message.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Setting {
    std::string name;
    double value;
};

struct Pitch {
    enum class Kind { Own, Absolute, Degree };
    Kind kind = Kind::Own;  // Own: the voice's or instrument's own pitch
    double midi = 0.0;      // Absolute: a MIDI number; Degree: semitones above the key
};

struct Voice {
    std::string name;
    const Instrument* instrument = nullptr;
    Pitch pitch;  // for hits written as x
    std::vector<Setting> settings;
};

/// "TIME SOURCE PITCH LENGTH GAIN [name=value ...]": one note at a time in seconds.
struct Event {
    double time = 0.0;
    std::string source;  // a voice or an instrument
    Pitch pitch;
    double length = 0.0;
    double gain = 1.0;
    std::vector<Setting> settings;
    int line = 0;
};

/// Notation for one voice, starting at a time in seconds ("@TIME VOICE: ...") or within a phrase.
struct Passage {
    std::string voice;
    double time = 0.0;
    NotationLine notes;
    int line = 0;
};

struct Phrase {
    std::string name;
    std::vector<Passage> parts;  // one per voice; a voice's later lines are appended to its part
    double beats = 0.0;
    int line = 0;
};

struct Recipe {
    std::string name;
    std::string file;
    bool music = false;  // stereo and allowed to be long
    bool loop = false;   // the file loops: the tail is folded onto the start
    double tempo = 120.0;
    int meter = 4;
    double key = 60.0;  // MIDI number of degree 1
    std::optional<double> length;
    std::optional<double> fade;
    double peakDb = -3.0;
    double limitDb = 0.0;  // how far the loudest peaks are held down before the level is set
    double reverbMix = 0.0, reverbSize = 0.5, reverbDamp = 0.5;
    double echoDelay = 0.0, echoFeedback = 0.0, echoMix = 0.0;
    double humanize = 0.0;  // seconds of timing looseness in notated parts
    std::uint64_t seed = 0;
    std::vector<Voice> voices;
    std::vector<Event> events;
    std::vector<Passage> passages;
    std::vector<Phrase> phrases;
    std::vector<std::string> form;

    const Voice* FindVoice(std::string_view voice) const;
    const Phrase* FindPhrase(std::string_view phrase) const;
    double SecondsPerBeat() const { return 60.0 / tempo; }
    /// Length of the form in beats.
    double FormBeats() const;
};

/// Parses recipe text; `name` is the clip's name (the file's stem) and `file` is used in messages.
Recipe ParseRecipe(std::string_view text, std::string name, std::string file);
Recipe LoadRecipe(const std::filesystem::path& path);

/// Reads a whole text file or throws RecipeError.
std::string ReadText(const std::filesystem::path& path);

/// Parses a pitch token: '-' or 'x' (own pitch), a note name (A4), a degree (5', 1,) or a frequency (440hz).
std::optional<Pitch> ParsePitch(std::string_view token);

/// Parses "name=value" against an instrument's parameters and the common ones; throws std::invalid_argument.
Setting ParseSetting(std::string_view token, const Instrument& instrument);

}  // namespace soundgen
