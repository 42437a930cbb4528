/*
 * Turns recipe text into a checked Recipe. LoadRecipe reads a file and passes it to ParseRecipe,
 * which runs one Parser over it line by line; the start of each line picks a handler, and the
 * handlers store what they read in `m_recipe`. Order matters: a voice must be defined before a
 * line uses it, and a part joins the phrase opened last. Rules that need the whole recipe wait for
 * Check, after the last line. Errors thrown by the notation and setting parsers are reported again
 * as RecipeError with the place added.
 */
#include "soundgen/recipe.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "soundgen/instrument.h"
#include "soundgen/pitch.h"
#include "soundgen/rng.h"
#include "soundgen/text.h"

namespace soundgen {

namespace {

constexpr double kMaxSeconds = 600.0;

// The result points into `params`, so that vector has to outlive it.
const ParamSpec* FindParam(const std::vector<ParamSpec>& params, std::string_view name) {
    for (const ParamSpec& candidate : params)
        if (candidate.name == name) return &candidate;
    return nullptr;
}

class Parser {
public:
    Parser(std::string name, std::string file) : m_file(std::move(file)) {
        m_recipe.name = std::move(name);
        m_recipe.file = m_file;
        // The default seed comes from the name, so a recipe renders from the same seed each time
        // until it is renamed or a `seed` line overrides it. The parameter `name` has been moved
        // from by now, hence the read from `m_recipe`.
        m_recipe.seed = HashName(m_recipe.name.c_str());
    }

    Recipe Parse(std::string_view text) {
        ForEachLine(text, [&](int number, std::string_view line) {
            // Set before the line is parsed, because Fail and the stored phrases, passages and
            // events take their line number from here.
            m_line = number;
            // ParseNotation and ParseSetting do not know which line they are reading. Their
            // exceptions are caught here so that Fail can put the file and line in front.
            try {
                Line(line);
            } catch (const std::invalid_argument& error) {
                Fail(error.what());
            }
        });
        // Zero stands for no particular line, and Fail then leaves the number out.
        m_line = 0;
        Check();
        // The recipe is moved out, so a Parser is good for one call.
        return std::move(m_recipe);
    }

private:
    // Callers depend on this never returning: Number, for one, dereferences its optional right
    // after the check.
    [[noreturn]] void Fail(const std::string& message) const {
        std::string where = m_file.empty() ? m_recipe.name : m_file;
        if (m_line > 0) where += ":" + std::to_string(m_line);
        throw RecipeError(where + ": " + message);
    }

    double Number(std::string_view word, double low, double high, std::string_view what) const {
        const std::optional<double> value = ToNumber(word);
        if (!value) Fail(std::string(what) + " must be a number, not " + Quote(word));
        // Both bounds are allowed values.
        if (*value < low || *value > high)
            Fail(std::string(what) + " " + std::string(word) + " is outside " + FormatNumber(low) + " .. " +
                 FormatNumber(high));
        return *value;
    }

    void Arguments(const std::vector<std::string_view>& words, std::size_t low, std::size_t high) const {
        // The first word is the directive itself and does not count: "reverb 0.3 0.5" has two
        // values.
        const std::size_t given = words.size() - 1;
        if (given < low || given > high)
            Fail(Quote(words[0]) + " takes " +
                 (low == high ? FormatNumber(low) : FormatNumber(low) + " to " + FormatNumber(high)) + " values, not " +
                 std::to_string(given));
    }

    void Line(std::string_view text) {
        if (text.empty()) return;
        const std::vector<std::string_view> words = Words(text);
        const std::string_view head = words[0];
        // The order of these tests decides how a line is read. A leading number makes an event,
        // and a known directive word wins over a colon further along, so the part form is tried
        // last.
        if (head[0] == '@') return TimedPassage(text);
        if (ToNumber(head)) return TimedEvent(words);
        if (Directive(words)) return;
        const std::size_t colon = text.find(':');
        if (colon != std::string_view::npos) return Part(Trim(text.substr(0, colon)), text.substr(colon + 1));
        Fail("cannot read " + Quote(head) + ": not a setting, a voice, an event or a part");
    }

    // Returns false only for a word it does not know; a known word with bad values fails from
    // inside. In the comma expressions Arguments must stay first, since it guarantees that
    // `words[1]` exists.
    bool Directive(const std::vector<std::string_view>& words) {
        const std::string_view head = words[0];
        Recipe& r = m_recipe;
        // A few values are changed on the way in: `loop` also turns `music` on, `meter` drops any
        // fraction, and `humanize` is written in milliseconds but stored in seconds, so 12 becomes
        // 0.012.
        if (head == "music")
            Arguments(words, 0, 0), r.music = true;
        else if (head == "loop")
            Arguments(words, 0, 0), r.music = true, r.loop = true;
        else if (head == "tempo")
            Arguments(words, 1, 1), r.tempo = Number(words[1], 20, 960, "tempo");
        else if (head == "meter")
            Arguments(words, 1, 1), r.meter = static_cast<int>(Number(words[1], 1, 12, "meter"));
        else if (head == "key")
            Arguments(words, 1, 1), r.key = Key(words[1]);
        else if (head == "length")
            Arguments(words, 1, 1), r.length = Number(words[1], 0.05, kMaxSeconds, "length");
        else if (head == "fade")
            Arguments(words, 1, 1), r.fade = Number(words[1], 0.0, 10.0, "fade");
        else if (head == "limit")
            Arguments(words, 1, 1), r.limitDb = Number(words[1], 0.0, 12.0, "limit");
        else if (head == "peak")
            Arguments(words, 1, 1), r.peakDb = Number(words[1], -30.0, -0.1, "peak");
        else if (head == "humanize")
            Arguments(words, 1, 1), r.humanize = Number(words[1], 0.0, 40.0, "humanize") / 1000.0;
        else if (head == "seed")
            Arguments(words, 1, 1), r.seed = static_cast<std::uint64_t>(Number(words[1], 0, 1e15, "seed"));
        else if (head == "reverb")
            Reverb(words);
        else if (head == "echo")
            Echo(words);
        else if (head == "voice")
            VoiceLine(words);
        else if (head == "phrase")
            PhraseLine(words);
        else if (head == "form")
            FormLine(words);
        else
            return false;
        return true;
    }

    // The key is kept as a MIDI number, 62 for D4.
    double Key(std::string_view word) const {
        const std::optional<double> midi = ParseNoteName(word);
        if (!midi) Fail("key must be a note name such as D4, not " + Quote(word));
        return *midi;
    }

    void Reverb(const std::vector<std::string_view>& words) {
        Arguments(words, 1, 3);
        m_recipe.reverbMix = Number(words[1], 0, 1, "reverb mix");
        // Values left out keep what the recipe already holds. They go by position, so damping
        // cannot be given without a size.
        if (words.size() > 2) m_recipe.reverbSize = Number(words[2], 0, 1, "reverb size");
        if (words.size() > 3) m_recipe.reverbDamp = Number(words[3], 0, 1, "reverb damping");
    }

    void Echo(const std::vector<std::string_view>& words) {
        Arguments(words, 3, 3);
        m_recipe.echoDelay = Number(words[1], 0.01, 2.0, "echo delay");
        m_recipe.echoFeedback = Number(words[2], 0.0, 0.9, "echo feedback");
        m_recipe.echoMix = Number(words[3], 0.0, 1.0, "echo mix");
    }

    const Instrument& InstrumentNamed(std::string_view name) const {
        const Instrument* instrument = FindInstrument(name);
        if (!instrument) {
            std::string known;
            for (const Instrument& i : Instruments()) known += " " + std::string(i.name);
            Fail("unknown instrument " + Quote(name) + "; there are:" + known);
        }
        return *instrument;
    }

    // `from` is the index of the first setting. When it equals the word count the list is simply
    // empty.
    std::vector<Setting> Settings(const std::vector<std::string_view>& words, std::size_t from,
                                  const Instrument& instrument) const {
        std::vector<Setting> settings;
        for (std::size_t i = from; i < words.size(); ++i) settings.push_back(ParseSetting(words[i], instrument));
        return settings;
    }

    void VoiceLine(const std::vector<std::string_view>& words) {
        if (words.size() < 3) Fail("a voice needs a name and an instrument");
        Voice voice;
        voice.name = words[1];
        // A timed event names its source by voice or by instrument in the same position. Keeping
        // the two sets of names apart makes that lookup unambiguous.
        if (m_recipe.FindVoice(voice.name)) Fail("voice " + Quote(voice.name) + " is defined twice");
        if (FindInstrument(voice.name)) Fail("voice " + Quote(voice.name) + " has an instrument's name");
        voice.instrument = &InstrumentNamed(words[2]);
        std::size_t from = 3;
        // The pitch is optional, and a fourth word without an equals sign is taken to be one. If
        // that word is D4, settings start at index 4; if it is already a setting, they start at 3
        // and the pitch keeps its default.
        if (words.size() > 3 && words[3].find('=') == std::string_view::npos) {
            const std::optional<Pitch> pitch = ParsePitch(words[3]);
            if (!pitch) Fail("cannot read the pitch " + Quote(words[3]));
            voice.pitch = *pitch;
            from = 4;
        }
        voice.settings = Settings(words, from, *voice.instrument);
        // Growing the vector can move the voices, so a pointer or reference from FindVoice must
        // not be kept across voice lines. Passages and events store the name instead.
        m_recipe.voices.push_back(std::move(voice));
    }

    void PhraseLine(const std::vector<std::string_view>& words) {
        Arguments(words, 1, 1);
        if (m_recipe.FindPhrase(words[1])) Fail("phrase " + Quote(words[1]) + " is defined twice");
        // The length of 0.0 is a placeholder until Check fills it in from the parts. The line
        // number is kept so that Check can point back here.
        m_recipe.phrases.push_back({std::string(words[1]), {}, 0.0, m_line});
        m_inPhrase = true;
    }

    void FormLine(const std::vector<std::string_view>& words) {
        if (words.size() < 2) Fail("a form lists at least one phrase");
        // Names are only collected, and several form lines add up to one form. Check looks them up
        // at the end, so a form may come before the phrases it lists.
        for (std::size_t i = 1; i < words.size(); ++i) m_recipe.form.emplace_back(words[i]);
        // A form closes the open phrase, and part lines are refused until the next `phrase`. Other
        // directives leave the phrase open.
        m_inPhrase = false;
    }

    const Voice& VoiceNamed(std::string_view name) const {
        const Voice* voice = m_recipe.FindVoice(name);
        if (!voice) Fail("no voice named " + Quote(name) + " (define it with 'voice' first)");
        return *voice;
    }

    void Part(std::string_view voice, std::string_view notes) {
        if (!m_inPhrase) Fail("a part line '" + std::string(voice) + ": ...' belongs inside a phrase");
        // Called only for its failure on an unknown voice; the result is not needed.
        VoiceNamed(voice);
        Phrase& phrase = m_recipe.phrases.back();
        // The bars are checked against the meter in force at this point, so a later `meter` line
        // does not affect parts already read.
        const NotationLine line = ParseNotation(notes, m_recipe.meter);
        // A second line for the same voice continues its part rather than playing alongside it:
        // two lines of 8 beats make one part of 16.
        for (Passage& part : phrase.parts) {
            if (part.voice == voice) return Append(part.notes, line);
        }
        phrase.parts.push_back({std::string(voice), 0.0, line, m_line});
    }

    void TimedPassage(std::string_view text) {
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos) Fail("a timed part reads '@SECONDS VOICE: notes'");
        // Takes the text between the @ and the colon: "@2.5 lead: 1 2" leaves "2.5 lead".
        const std::vector<std::string_view> head = Words(text.substr(1, colon - 1));
        if (head.size() != 2) Fail("a timed part reads '@SECONDS VOICE: notes'");
        Passage passage;
        passage.time = Number(head[0], 0, kMaxSeconds, "time");
        // This has to be a defined voice. Unlike an event, a timed part cannot name an instrument
        // directly.
        passage.voice = VoiceNamed(head[1]).name;
        passage.notes = ParseNotation(text.substr(colon + 1), m_recipe.meter);
        passage.line = m_line;
        m_recipe.passages.push_back(std::move(passage));
    }

    void TimedEvent(const std::vector<std::string_view>& words) {
        if (words.size() < 5) Fail("an event reads 'SECONDS INSTRUMENT PITCH LENGTH GAIN [name=value ...]'");
        Event event;
        event.time = Number(words[0], 0, kMaxSeconds, "time");
        event.source = words[1];
        const Voice* voice = m_recipe.FindVoice(event.source);
        // Settings are checked against the instrument that will sound, whether it was reached
        // through a voice or named outright. InstrumentNamed fails if the source is neither.
        const Instrument& instrument = voice ? *voice->instrument : InstrumentNamed(event.source);
        const std::optional<Pitch> pitch = ParsePitch(words[2]);
        if (!pitch) Fail("cannot read the pitch " + Quote(words[2]));
        event.pitch = *pitch;
        event.length = Number(words[3], 0.001, kMaxSeconds, "length");
        event.gain = Number(words[4], 0.0, 4.0, "gain");
        event.settings = Settings(words, 5, instrument);
        event.line = m_line;
        m_recipe.events.push_back(std::move(event));
    }

    void Check() {
        for (Phrase& phrase : m_recipe.phrases) {
            // Errors about a phrase now point at the line that opened it, although the whole text
            // has been read.
            m_line = phrase.line;
            if (phrase.parts.empty()) Fail("phrase " + Quote(phrase.name) + " has no parts");
            // The first part sets the length of the phrase and the others must match it, so a
            // phrase has one length whichever voice is asked. This must follow the test for empty
            // parts, as `front()` needs an element.
            phrase.beats = phrase.parts.front().notes.beats;
            for (const Passage& part : phrase.parts) {
                if (std::abs(part.notes.beats - phrase.beats) > 1e-9)
                    Fail("in phrase " + Quote(phrase.name) + " part " + Quote(part.voice) + " lasts " +
                         FormatNumber(part.notes.beats) + " beats but " + Quote(phrase.parts.front().voice) +
                         " lasts " + FormatNumber(phrase.beats));
            }
        }
        m_line = 0;
        // FormBeats relies on this check: it follows the result of FindPhrase without testing it.
        for (const std::string& name : m_recipe.form)
            if (!m_recipe.FindPhrase(name)) Fail("the form names " + Quote(name) + ", which is no phrase");
        if (!m_recipe.phrases.empty() && m_recipe.form.empty()) Fail("phrases are written but no form plays them");
        if (m_recipe.loop && m_recipe.form.empty()) Fail("a loop needs a form: its length is the form's");
        if (m_recipe.events.empty() && m_recipe.passages.empty() && m_recipe.form.empty())
            Fail("the recipe plays nothing");
    }

    Recipe m_recipe;
    std::string m_file;
    int m_line = 0;
    bool m_inPhrase = false;
};

}  // namespace

const Voice* Recipe::FindVoice(std::string_view voice) const {
    for (const Voice& v : voices)
        if (v.name == voice) return &v;
    return nullptr;
}

const Phrase* Recipe::FindPhrase(std::string_view phrase) const {
    for (const Phrase& p : phrases)
        if (p.name == phrase) return &p;
    return nullptr;
}

double Recipe::FormBeats() const {
    double beats = 0.0;
    // Each name must belong to a phrase, which Check ensures for parsed recipes. Repeats count
    // each time: a form A B A with 8 and 4 beats gives 20.
    for (const std::string& name : form) beats += FindPhrase(name)->beats;
    return beats;
}

std::optional<Pitch> ParsePitch(std::string_view token) {
    // Both marks give a default Pitch, one with no note of its own.
    if (token == "-" || token == "x") return Pitch{};
    if (token.size() > 2 && token.substr(token.size() - 2) == "hz") {
        const std::optional<double> hz = ToNumber(token.substr(0, token.size() - 2));
        if (!hz || *hz < 10.0 || *hz > 20000.0) return std::nullopt;
        // Inverts MidiToHz, so 880hz becomes 81. The range test above also keeps the logarithm
        // away from zero and negative values.
        return Pitch{Pitch::Kind::Absolute, 69.0 + 12.0 * std::log2(*hz / 440.0)};
    }
    // Case keeps the two spellings apart: B4 is a note name, while b4 fails here and is read below
    // as a lowered fourth degree.
    if (const std::optional<double> midi = ParseNoteName(token)) return Pitch{Pitch::Kind::Absolute, *midi};
    try {
        const NotationLine line = ParseNotation(token, 4);
        // Accepts exactly one degree lasting one beat. 5' passes as 19 semitones, while 1/5 has
        // two degrees, 1_ lasts half a beat and 0 yields no note. The meter passed above matters
        // only to bar lines and repeats. A notation error ends in nullopt, leaving the caller to
        // word the message.
        if (line.notes.size() == 1 && line.notes[0].semitones.size() == 1 && line.beats == 1.0)
            return Pitch{Pitch::Kind::Degree, static_cast<double>(line.notes[0].semitones[0])};
    } catch (const std::invalid_argument&) {
    }
    return std::nullopt;
}

Setting ParseSetting(std::string_view token, const Instrument& instrument) {
    const std::size_t equals = token.find('=');
    if (equals == std::string_view::npos) throw std::invalid_argument("expected name=value, not " + Quote(token));
    const std::string_view name = token.substr(0, equals);
    // The instrument's own parameters are searched first, so one that shares a name with a common
    // parameter takes its place, range included.
    const ParamSpec* found = FindParam(instrument.params, name);
    if (!found) found = FindParam(CommonParams(), name);
    if (!found) {
        std::string known;
        for (const ParamSpec& p : instrument.params) known += " " + std::string(p.name);
        for (const ParamSpec& p : CommonParams()) known += " " + std::string(p.name);
        throw std::invalid_argument(std::string(instrument.name) + " has no setting " + Quote(name) +
                                    "; it takes:" + known);
    }
    const std::optional<double> value = ToNumber(token.substr(equals + 1));
    if (!value) throw std::invalid_argument(Quote(name) + " must be a number in " + Quote(token));
    if (*value < found->low || *value > found->high)
        throw std::invalid_argument(Quote(name) + " " + FormatNumber(*value) + " is outside " +
                                    FormatNumber(found->low) + " .. " + FormatNumber(found->high));
    // The name is copied into a string, so the setting does not depend on the recipe text staying
    // alive.
    return {std::string(name), *value};
}

std::string ReadText(const std::filesystem::path& path) {
    // Binary mode delivers the bytes as stored, without translating line endings.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RecipeError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Recipe ParseRecipe(std::string_view text, std::string name, std::string file) {
    return Parser(std::move(name), std::move(file)).Parse(text);
}

Recipe LoadRecipe(const std::filesystem::path& path) {
    // The file name without its extension becomes the recipe's name and so its default seed.
    // Moving the file to another folder keeps the seed; renaming it does not.
    return ParseRecipe(ReadText(path), path.stem().string(), path.string());
}

}  // namespace soundgen
