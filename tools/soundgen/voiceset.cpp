/*
 * Reads a voice set from text and expands it into one recipe for each sex, kind and id.
 * VoiceParser gathers the lines into a VoiceSet and checks it as a whole at the end; the expansion
 * relies on those checks for its modulo and clamp steps. ExpandVoiceSet then has the free function
 * Line build each recipe from the id's place in the list, and compares fingerprints so that two
 * lines cannot come out alike. Errors found here are thrown as RecipeError, led by the file name
 * and, while parsing, the line number.
 */
#include "soundgen/voiceset.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>

#include "soundgen/instrument.h"
#include "soundgen/rng.h"
#include "soundgen/text.h"

namespace soundgen {

namespace {

// Factors on a kind's beat length, picked by place modulo 3: with a unit of 0.1 s, place 0 gets
// beats of 0.092 s.
constexpr std::array<double, 3> kPaces = {0.92, 1.0, 1.08};  // some partners speak quicker than others
// Added after the last beat, before the length is clamped to the set's limits.
constexpr double kTailSeconds = 0.3;
// Caps the level after a kind's gain is added. A set peak of -3 dB with gain 2 would reach about
// +3 dB and is held at -0.5; gain 0 counts as 0.05, about -26 dB, since the logarithm of zero is
// minus infinity.
constexpr double kPeakCeilingDb = -0.5;

class VoiceParser {
public:
    explicit VoiceParser(std::string file) { m_set.file = std::move(file); }

    // Use a parser for one text only: the finished set is moved out at the end.
    VoiceSet Parse(std::string_view text) {
        ForEachLine(text, [&](int number, std::string_view line) {
            m_line = number;
            if (line.empty()) return;
            // Helpers that throw std::invalid_argument know neither file nor line, so the error is
            // thrown again through Fail, which adds both.
            try {
                Line(Words(line));
            } catch (const std::invalid_argument& error) {
                Fail(error.what());
            }
        });
        // Zero makes Fail leave out the line number, since a fault of the whole set belongs to no
        // single line.
        m_line = 0;
        Check();
        return std::move(m_set);
    }

private:
    // Gives "file:12: message", or "file: message" when m_line is 0. It never returns, so callers
    // may use a pointer or optional right after testing it.
    [[noreturn]] void Fail(const std::string& message) const {
        throw RecipeError(m_set.file + (m_line > 0 ? ":" + std::to_string(m_line) : "") + ": " + message);
    }

    // Both limits are allowed values.
    double Number(std::string_view word, double low, double high) const {
        const std::optional<double> value = ToNumber(word);
        if (!value || *value < low || *value > high)
            Fail(Quote(word) + " must be a number from " + FormatNumber(low) + " to " + FormatNumber(high));
        return *value;
    }

    // The first word picks the reader. `words` is never empty, because Parse skips blank lines. A
    // known head with the wrong number of words matches no branch and ends in the message at the
    // bottom. Repeated ids, modes and bases lines add to their lists, while a later reverb, peak
    // or lasting line replaces the earlier one.
    void Line(const std::vector<std::string_view>& words) {
        const std::string_view head = words[0];
        if (head == "ids") return Ids(words);
        if (head == "modes") return Modes(words);
        if (head == "bases") {
            for (std::size_t i = 1; i < words.size(); ++i)
                m_set.bases.push_back(static_cast<int>(Number(words[i], 0, 24)));
            return;
        }
        if (head == "reverb" && words.size() == 3) {
            m_set.reverbMix = Number(words[1], 0, 1);
            m_set.reverbSize = Number(words[2], 0, 1);
            return;
        }
        if (head == "peak" && words.size() == 2) {
            m_set.peakDb = Number(words[1], -30, -0.1);
            return;
        }
        if (head == "lasting" && words.size() == 3) {
            m_set.shortest = Number(words[1], 0.05, 3);
            // The value just read is the lower limit here, so "lasting 0.8 0.5" fails. This keeps
            // shortest <= longest, which std::clamp requires when a recipe's length is set.
            m_set.longest = Number(words[2], m_set.shortest, 3);
            return;
        }
        if (head == "sex" && words.size() == 3) return Sex(words);
        if (head == "tone" && words.size() >= 3) return Tone(words);
        if (head == "kind" && words.size() >= 3) return Kind(words);
        Fail("cannot read " + Quote(head) +
             " here; a voice set has ids, modes, bases, reverb, peak, lasting, sex, tone and kind lines");
    }

    // Takes single ids and ranges: "3-5 9" adds 3, 4, 5 and 9. The order matters, as an id's
    // position decides its mode, base, tone and pace; inserting one in the middle changes the
    // voices of those after it.
    void Ids(const std::vector<std::string_view>& words) {
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::string_view range = words[i];
            const std::size_t dash = range.find('-');
            const int first = static_cast<int>(Number(range.substr(0, dash), 1, 1e9));
            // The range's start is the lower limit for its end, so "5-3" is refused rather than
            // read as an empty range.
            const int last =
                dash == std::string_view::npos ? first : static_cast<int>(Number(range.substr(dash + 1), first, 1e9));
            for (int id = first; id <= last; ++id) {
                // The id is part of the clip name, so a repeated one would give two clips the same
                // name.
                if (std::find(m_set.ids.begin(), m_set.ids.end(), id) != m_set.ids.end())
                    Fail("id " + std::to_string(id) + " is listed twice");
                m_set.ids.push_back(id);
            }
        }
    }

    void Modes(const std::vector<std::string_view>& words) {
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::optional<Mode> mode = ParseMode(words[i]);
            if (!mode) Fail(Quote(words[i]) + " is no mode; the modes are gong shang jue zhi yu");
            m_set.modes.push_back(*mode);
        }
    }

    // The pointer leads into m_set.sexes and is valid until the next sex is added.
    VoiceSex* FindSex(std::string_view name) {
        for (VoiceSex& sex : m_set.sexes)
            if (sex.name == name) return &sex;
        return nullptr;
    }

    // Starts with no tones; tone lines fill them in later, and Check refuses a sex that is left
    // without one.
    void Sex(const std::vector<std::string_view>& words) {
        if (FindSex(words[1])) Fail("sex " + Quote(words[1]) + " is given twice");
        const std::optional<double> lowest = ParseNoteName(words[2]);
        if (!lowest) Fail(Quote(words[2]) + " is no note name");
        m_set.sexes.push_back({std::string(words[1]), *lowest, {}});
    }

    // Needs the sex line first, since the tone is stored inside that entry. The order of a sex's
    // tone lines is the order in which places pick them.
    void Tone(const std::vector<std::string_view>& words) {
        VoiceSex* sex = FindSex(words[1]);
        if (!sex) Fail("tone for " + Quote(words[1]) + " comes before its sex line");
        if (words.size() < 3) Fail("a tone names its sex and an instrument");
        VoiceTone tone;
        tone.instrument = FindInstrument(words[2]);
        if (!tone.instrument) Fail("unknown instrument " + Quote(words[2]));
        for (std::size_t i = 3; i < words.size(); ++i)
            tone.settings.push_back(ParseSetting(words[i], *tone.instrument));
        sex->tones.push_back(std::move(tone));
    }

    // Reads a line such as "kind greet steps=0,2,4 beats=1,1,2 unit=0.1 end=2". Names left out
    // keep the defaults of VoiceKind. The steps and beats values go through CommaList, so a stray
    // comma gives an empty piece that Number refuses.
    void Kind(const std::vector<std::string_view>& words) {
        VoiceKind kind;
        kind.name = words[1];
        for (std::size_t i = 2; i < words.size(); ++i) {
            const std::string_view word = words[i];
            const std::size_t equals = word.find('=');
            if (equals == std::string_view::npos) Fail("expected name=value, not " + Quote(word));
            const std::string_view name = word.substr(0, equals), value = word.substr(equals + 1);
            if (name == "steps") {
                for (const std::string_view step : CommaList(value))
                    kind.steps.push_back(static_cast<int>(Number(step, -10, 15)));
            } else if (name == "beats") {
                for (const std::string_view beat : CommaList(value)) kind.beats.push_back(Number(beat, 0.1, 16));
            } else if (name == "unit")
                kind.unit = Number(value, 0.02, 1);
            else if (name == "hold")
                kind.hold = Number(value, 0.1, 4);
            else if (name == "gain")
                kind.gain = Number(value, 0, 2);
            else if (name == "end")
                kind.end = Number(value, -12, 12);
            else
                Fail("a kind takes steps, beats, unit, hold, gain and end, not " + Quote(name));
        }
        // The expansion reads beats[k] for each step k, so the two lists must match in length.
        if (kind.steps.empty() || kind.steps.size() != kind.beats.size())
            Fail("kind " + Quote(kind.name) + " needs as many beats as steps");
        m_set.kinds.push_back(std::move(kind));
    }

    // The expansion takes places modulo the sizes of modes, bases and tones, so an empty list
    // would mean a division by zero.
    void Check() const {
        if (m_set.ids.empty() || m_set.modes.empty() || m_set.bases.empty() || m_set.sexes.empty() ||
            m_set.kinds.empty())
            Fail("a voice set needs ids, modes, bases, at least one sex and one kind");
        for (const VoiceSex& sex : m_set.sexes)
            if (sex.tones.empty()) Fail("sex " + Quote(sex.name) + " has no tone");
    }

    VoiceSet m_set;
    // Line being read, counted from 1; 0 outside the lines.
    int m_line = 0;
};

/// Text that is equal for two lines exactly when they would sound alike.
std::string Fingerprint(const Recipe& recipe) {
    // Leaves out the name, and the seed made from it, because they differ for each line and would
    // hide two equal ones. Peak level and total length are left out too, so kinds that differ just
    // in gain count as alike.
    std::ostringstream text;
    text << recipe.key;
    for (const Event& event : recipe.events) {
        text << '|' << event.source << ' ' << event.time << ' ' << event.pitch.midi << ' ' << event.length << ' '
             << event.gain;
        for (const Setting& setting : event.settings) text << ' ' << setting.name << '=' << setting.value;
    }
    return text.str();
}

// Builds the recipe for the id at `place`. With 5 modes, 3 tones and at least 2 bases, place 7
// gets mode 2, base 1, tone (7 + 2) % 3 = 0 and pace 1.0. None of these choices depends on the
// kind, so a partner keeps them in each mood.
Recipe Line(const VoiceSet& set, const VoiceSex& sex, const VoiceKind& kind, std::size_t place) {
    const std::size_t modeCount = set.modes.size();
    const Mode mode = set.modes[place % modeCount];
    const int base = set.bases[(place / modeCount) % set.bases.size()];
    // The extra 2 per round of modes stops mode and tone from moving in step. With 5 modes and 5
    // tones, places 0 and 5 share a mode but get tones 0 and 2.
    const VoiceTone& tone = sex.tones[(place + 2 * (place / modeCount)) % sex.tones.size()];
    const double unit = kind.unit * kPaces[place % kPaces.size()];

    Recipe recipe;
    recipe.name = VoiceLineName(kind, sex, set.ids[place]);
    recipe.file = set.file + " (" + recipe.name + ")";
    // Hashing the name ties the seed to the line itself, so adding or moving other lines does not
    // change it.
    recipe.seed = HashName(recipe.name.c_str());
    recipe.key = sex.lowest + base;
    recipe.reverbMix = set.reverbMix;
    recipe.reverbSize = set.reverbSize;
    // Each clip is levelled on its own, so a kind's gain sets how loud its lines are against the others.
    recipe.peakDb = std::min(kPeakCeilingDb, set.peakDb + 20.0 * std::log10(std::max(kind.gain, 0.05)));

    double time = 0.0;
    for (std::size_t k = 0; k < kind.steps.size(); ++k) {
        Event event;
        event.time = time;
        event.source = tone.instrument->name;
        event.pitch = {Pitch::Kind::Degree, static_cast<double>(PentatonicSemitones(mode, kind.steps[k]))};
        // Hold stretches the note but not the start of the next one: a beat of 0.1 s with hold 1.5
        // sounds for 0.15 s and overlaps its successor.
        event.length = kind.beats[k] * unit * kind.hold;
        // A line leans towards its last note, which carries the mood.
        event.gain = k + 1 == kind.steps.size() ? 1.0 : 0.8;
        event.settings = tone.settings;
        // Only the last note glides, and an end of 0 adds no setting at all.
        if (k + 1 == kind.steps.size() && kind.end != 0.0) event.settings.push_back({"glide", kind.end});
        recipe.events.push_back(std::move(event));
        time += kind.beats[k] * unit;
    }
    // Beats adding up to 0.4 s give 0.7 s, which the default limits of 0.4 and 1.2 leave alone;
    // 1.2 s of beats would give 1.5 s and is cut to 1.2.
    recipe.length = std::clamp(time + kTailSeconds, set.shortest, set.longest);
    return recipe;
}

}  // namespace

VoiceSet ParseVoiceSet(std::string_view text, std::string file) { return VoiceParser(std::move(file)).Parse(text); }

std::string VoiceLineName(const VoiceKind& kind, const VoiceSex& sex, int id) {
    return kind.name + "_" + sex.name + "_" + std::to_string(id);
}

std::vector<Recipe> ExpandVoiceSet(const VoiceSet& set) {
    std::vector<Recipe> recipes;
    std::map<std::string, std::string> seen;  // fingerprint → line
    for (const VoiceSex& sex : set.sexes) {
        for (const VoiceKind& kind : set.kinds) {
            for (std::size_t place = 0; place < set.ids.size(); ++place) {
                Recipe recipe = Line(set, sex, kind, place);
                // The map keeps the first line's name for each fingerprint, so the error can name
                // both. It spans the whole set, so lines of different sexes or kinds are compared
                // as well.
                const auto [found, added] = seen.emplace(Fingerprint(recipe), recipe.name);
                if (!added)
                    throw RecipeError(set.file + ": " + recipe.name + " would sound just like " + found->second);
                recipes.push_back(std::move(recipe));
            }
        }
    }
    return recipes;
}

}  // namespace soundgen
