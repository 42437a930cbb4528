/*
 * Turns a parsed recipe into finished samples in two stages. A collector first flattens timed
 * events, free passages and the form's phrases into one list of notes with pitch, gain, start and
 * seed settled. The mixer then renders them one by one into a stereo pair and a mono reverb send,
 * and adds room and echo. After that a looped piece is folded onto its start, while anything else
 * is cut to length and faded. Limiting comes after the fold but before the cut, and the level is
 * set last because every earlier step can change the peak.
 */
#include "soundgen/render.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string_view>

#include "soundgen/dsp.h"
#include "soundgen/instrument.h"
#include "soundgen/limiter.h"
#include "soundgen/pitch.h"
#include "soundgen/reverb.h"
#include "soundgen/rng.h"
#include "soundgen/text.h"

namespace soundgen {

namespace {

constexpr double kTremoloSeconds = 0.07;  // a guzheng player's rapid re-plucking, about 14 a second
constexpr double kTremoloLevel = 0.55;
constexpr double kTremoloBrightness = 0.7;
constexpr double kStrumSeconds = 0.014;  // notes struck together are swept a little, low to high
constexpr double kSlideSemitones = -2.0;
constexpr double kDownbeat = 1.1;
constexpr double kOffbeat = 0.88;
constexpr double kAccent = 1.35;
constexpr double kLoudnessWander = 0.06;
constexpr double kRoomLevel = 3.0;
constexpr double kSilenceDb = -60.0;
constexpr double kLongestTailSeconds = 6.0;
// Effects are levelled by their peak, but a held flute note at that peak is far louder to the ear
// than a coin's click. So no stretch of an effect may be louder than this (RMS over a window).
constexpr double kLoudestEffectDb = -14.0;
constexpr double kLoudnessWindowSeconds = 0.3;

// The octave travels beside the note because it is not a field of it: it only takes effect once
// PitchHz works out the frequency.
struct Started {
    Note note;
    double octave = 0.0;
};

/// A note with the instrument's defaults, then each layer of settings on top (voice, then event).
Started Begin(const Instrument& instrument, std::initializer_list<const std::vector<Setting>*> layers) {
    // The common settings that simply replace a field of the note.
    static const std::map<std::string_view, double Note::*> kFields = {
        {"pan", &Note::pan}, {"wet", &Note::wet}, {"glide", &Note::glide}, {"slide", &Note::slide}};
    Started started;
    Note& note = started.note;
    note.instrument = &instrument;
    for (const ParamSpec& param : instrument.params) note.params[std::string(param.name)] = param.fallback;
    for (const std::vector<Setting>* layer : layers) {
        for (const Setting& setting : *layer) {
            const auto field = kFields.find(setting.name);
            if (setting.name == "gain") {
                // Gain is the one setting that multiplies across layers; the others replace what
                // came before. A voice with gain=0.5 and an event with gain=0.5 give a quarter of
                // the note's starting gain, while the event's octave simply overrides the voice's.
                note.gain *= setting.value;
            } else if (setting.name == "octave") {
                started.octave = setting.value;
            } else if (field != kFields.end()) {
                note.*(field->second) = setting.value;
            } else {
                note.params[setting.name] = setting.value;
            }
        }
    }
    return started;
}

// An own pitch falls back first to the voice's pitch, then to the instrument's hitHz. The
// recursive call passes no voice, so it goes one level deep at most. The octave applies on every
// path: with key 60, a degree of 7 semitones and octave -1, the MIDI number is 60 + 7 - 12 = 55.
double PitchHz(const Pitch& pitch, const Recipe& recipe, const Voice* voice, const Instrument& instrument,
               double octave) {
    switch (pitch.kind) {
        case Pitch::Kind::Absolute: return MidiToHz(pitch.midi + 12.0 * octave);
        case Pitch::Kind::Degree: return MidiToHz(recipe.key + pitch.midi + 12.0 * octave);
        case Pitch::Kind::Own: break;
    }
    if (voice && voice->pitch.kind != Pitch::Kind::Own)
        return PitchHz(voice->pitch, recipe, nullptr, instrument, octave);
    return instrument.hitHz * std::exp2(octave);
}

double MetricWeight(double beatInBar) {
    const double nearest = std::round(beatInBar);
    if (std::abs(beatInBar - nearest) > 1e-6) return kOffbeat;
    return std::abs(beatInBar) < 1e-6 ? kDownbeat : 1.0;
}

// Good for one Collect call, which moves the notes out, and it keeps a reference to the recipe.
// Seeds and human looseness draw from separate generators, so turning humanize on does not shift
// the seeds handed to the notes. Seeds follow the order of Add calls, so reordering the loops in
// Collect changes which note gets which seed.
class Collector {
public:
    explicit Collector(const Recipe& recipe)
        : m_recipe(recipe), m_seeds(recipe.seed), m_human(recipe.seed ^ 0x5EEDull) {}

    std::vector<Note> Collect() {
        for (const Event& event : m_recipe.events) PlayEvent(event);
        for (const Passage& passage : m_recipe.passages) PlayLine(passage, passage.time, 0.0);
        double beat = 0.0;
        for (const std::string& name : m_recipe.form) {
            const Phrase& phrase = *m_recipe.FindPhrase(name);
            // Within the form a part starts where the phrases before it end, and its own time
            // field is not used. The running beat is passed as well so that accents follow the bar
            // across phrase boundaries.
            for (const Passage& part : phrase.parts) PlayLine(part, beat * m_recipe.SecondsPerBeat(), beat);
            beat += phrase.beats;
        }
        return std::move(m_notes);
    }

private:
    void PlayEvent(const Event& event) {
        // A voice takes precedence over an instrument of the same name. A source that is not a
        // voice must name an instrument, and then has no voice settings to layer.
        const Voice* voice = m_recipe.FindVoice(event.source);
        const Instrument& instrument = voice ? *voice->instrument : *FindInstrument(event.source);
        static const std::vector<Setting> kNone;
        Started started = Begin(instrument, {voice ? &voice->settings : &kNone, &event.settings});
        Note& note = started.note;
        note.start = event.time;
        note.length = event.length;
        note.gain *= event.gain;
        note.hz = PitchHz(event.pitch, m_recipe, voice, instrument, started.octave);
        Add(note);
    }

    void PlayLine(const Passage& passage, double startSeconds, double startBeat) {
        const Voice& voice = *m_recipe.FindVoice(passage.voice);
        const double perBeat = m_recipe.SecondsPerBeat();
        for (const Written& written : passage.notes.notes) {
            Started started = Begin(*voice.instrument, {&voice.settings});
            Note& note = started.note;
            // The bar position counts from the start of the form, not of the phrase: in a meter of
            // 4, beat 2 of a phrase starting at beat 6 is 8 mod 4 = 0, a downbeat. Free passages
            // count from their own start.
            const double beatInBar = std::fmod(startBeat + written.beat, m_recipe.meter);
            note.start = startSeconds + written.beat * perBeat;
            if (m_recipe.humanize > 0.0) {
                // The shift is drawn once per written note, before a chord is split, so its notes
                // move together. Clamping keeps an early note from starting before time zero.
                note.start = std::max(0.0, note.start + m_recipe.humanize * m_human.Bipolar());
                note.gain *= 1.0 + kLoudnessWander * m_human.Bipolar();
            }
            note.length = written.beats * perBeat;
            note.gain *= MetricWeight(beatInBar) * (written.accent ? kAccent : 1.0);
            // A slide set on the voice wins over the notated default.
            if (written.slide && note.slide == 0.0) note.slide = kSlideSemitones;

            std::vector<Pitch> pitches;
            for (const int semitones : written.semitones)
                pitches.push_back({Pitch::Kind::Degree, static_cast<double>(semitones)});
            if (pitches.empty()) pitches.push_back(Pitch{});
            // Dividing by the root of the note count keeps a chord from growing much louder than a
            // single note: four notes each play at half gain.
            note.gain /= std::sqrt(static_cast<double>(pitches.size()));
            for (std::size_t k = 0; k < pitches.size(); ++k) {
                Note one = note;
                one.hz = PitchHz(pitches[k], m_recipe, &voice, *voice.instrument, started.octave);
                one.start += kStrumSeconds * static_cast<double>(k);
                if (written.tremolo)
                    Tremolo(one);
                else
                    Add(one);
            }
        }
    }

    /// Re-strikes the note through its length; only the last stroke is left to ring.
    void Tremolo(const Note& note) {
        // A note of 0.5 s gets 7 strokes; the last starts at 0.42 s and takes the remaining 0.08
        // s, so the total length is kept. A note shorter than one stroke is struck once at its
        // full length.
        const int strokes = std::max(1, static_cast<int>(note.length / kTremoloSeconds));
        for (int k = 0; k < strokes; ++k) {
            Note stroke = note;
            stroke.start = note.start + k * kTremoloSeconds;
            const bool last = k + 1 == strokes;
            stroke.length = last ? note.length - k * kTremoloSeconds : kTremoloSeconds;
            if (!last && stroke.params.contains("ring")) stroke.params["ring"] = kTremoloSeconds;
            // The returning strokes are lighter and softer than the first.
            if (k > 0) {
                // Each stroke is copied from the original note, so the reduction does not compound
                // from stroke to stroke.
                stroke.gain *= kTremoloLevel;
                if (stroke.params.contains("bright")) stroke.params["bright"] *= kTremoloBrightness;
            }
            stroke.slide = k == 0 ? note.slide : 0.0;
            Add(stroke);
        }
    }

    void Add(Note note) {
        note.seed = m_seeds.Next();
        m_notes.push_back(std::move(note));
    }

    const Recipe& m_recipe;
    Rng m_seeds;
    Rng m_human;
    std::vector<Note> m_notes;
};

// Extra time for the effects to die away. Echo repeats shrink by the feedback each pass, so a
// delay of 0.25 s with feedback 0.5 needs about 10 passes, or 2.5 s, to fall by 60 dB. The two
// tails add up because the echo also repeats the room.
double TailSeconds(const Recipe& recipe) {
    double tail = 0.0;
    if (recipe.reverbMix > 0.0) tail += ReverbTailSeconds(recipe.reverbSize);
    if (recipe.echoMix > 0.0 && recipe.echoFeedback > 0.0)
        tail += recipe.echoDelay * std::log(0.001) / std::log(recipe.echoFeedback);
    return std::min(tail, kLongestTailSeconds);
}

Stereo Mix(const Recipe& recipe, const std::vector<Note>& notes) {
    // A clip of fixed length needs nothing rendered past its end.
    const bool capped = recipe.length && !recipe.loop;
    const std::size_t cap = capped ? SecondsToFrames(*recipe.length) : std::numeric_limits<std::size_t>::max();
    Stereo mix;
    std::vector<float> send;
    // Each note is mixed in as soon as it is rendered, so a long piece never holds all its notes at once.
    for (const Note& note : notes) {
        const std::size_t offset = SecondsToFrames(note.start);
        // Skipping late notes here also keeps cap - offset below from wrapping around, as both are
        // unsigned.
        if (offset >= cap) continue;
        const std::vector<float> samples = note.instrument->render(note);
        const std::size_t count = std::min(samples.size(), cap - offset);
        if (offset + count > mix.Frames()) {
            mix.left.resize(offset + count);
            mix.right.resize(offset + count);
            send.resize(offset + count);
        }
        // Pan -1 to 1 maps to a quarter circle, which keeps the summed power constant. The root of
        // 2 makes a centred note pass at its own gain on both sides; hard left gives 1.41 and 0.
        const double angle = (note.pan + 1.0) * std::numbers::pi / 4.0;
        const auto left = static_cast<float>(note.gain * std::cos(angle) * std::numbers::sqrt2);
        const auto right = static_cast<float>(note.gain * std::sin(angle) * std::numbers::sqrt2);
        const auto wet = static_cast<float>(note.gain * note.wet);
        for (std::size_t i = 0; i < count; ++i) {
            mix.left[offset + i] += left * samples[i];
            mix.right[offset + i] += right * samples[i];
            send[offset + i] += wet * samples[i];
        }
    }
    // The tail must be added before the effects run: the room is only as long as the send, and the
    // echo works in place without lengthening the mix.
    const std::size_t frames = std::min(cap, mix.Frames() + SecondsToFrames(TailSeconds(recipe)));
    mix.left.resize(frames);
    mix.right.resize(frames);
    send.resize(frames);
    if (recipe.reverbMix > 0.0) {
        const Stereo room = Reverberate(send, recipe.reverbSize, recipe.reverbDamp, recipe.music);
        const auto level = static_cast<float>(recipe.reverbMix * kRoomLevel);
        for (std::size_t i = 0; i < frames; ++i) {
            mix.left[i] += level * room.left[i];
            mix.right[i] += level * room.right[i];
        }
    }
    if (recipe.echoMix > 0.0) Echo(mix, recipe.echoDelay, recipe.echoFeedback, recipe.echoMix);
    return mix;
}

/// Adds everything past the loop's end back onto its start, so that notes and room ring across the seam.
void CloseLoop(std::vector<float>& side, std::size_t loopFrames) {
    // The modulo lets a tail longer than the loop wrap more than once: with 100 loop frames,
    // sample 250 lands on 50. loopFrames must be above zero.
    for (std::size_t i = loopFrames; i < side.size(); ++i) side[i % loopFrames] += side[i];
    side.resize(loopFrames);
}

/// The loudest RMS level over any window of the channel.
double LoudestWindow(const std::vector<float>& side) {
    // A clip shorter than the window is averaged over its own length, so a brief click is not
    // diluted by silence.
    const std::size_t window = std::min(side.size(), SecondsToFrames(kLoudnessWindowSeconds));
    if (window == 0) return 0.0;
    double sum = 0.0, loudest = 0.0;
    for (std::size_t i = 0; i < side.size(); ++i) {
        sum += static_cast<double>(side[i]) * side[i];
        // Sliding sum: the sample leaving the window is dropped as a new one enters, and only full
        // windows are compared.
        if (i >= window) sum -= static_cast<double>(side[i - window]) * side[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    return std::sqrt(std::max(0.0, loudest) / static_cast<double>(window));
}

double Peak(const std::vector<std::vector<float>>& channels) {
    double peak = 0.0;
    for (const std::vector<float>& side : channels)
        for (const float x : side) peak = std::max(peak, static_cast<double>(std::abs(x)));
    return peak;
}

std::size_t AudibleEnd(const Stereo& mix) {
    double peak = 0.0;
    for (std::size_t i = 0; i < mix.Frames(); ++i)
        peak =
            std::max({peak, static_cast<double>(std::abs(mix.left[i])), static_cast<double>(std::abs(mix.right[i]))});
    // The threshold is relative to the clip's own peak, at a thousandth of it, and both sides must
    // fall below it. 10 ms is then kept after the last audible sample.
    const double threshold = peak * std::pow(10.0, kSilenceDb / 20.0);
    std::size_t end = mix.Frames();
    while (end > 0 && std::abs(mix.left[end - 1]) <= threshold && std::abs(mix.right[end - 1]) <= threshold) --end;
    return std::min(mix.Frames(), end + SecondsToFrames(0.01));
}

}  // namespace

double Clip::Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }

std::vector<Note> CollectNotes(const Recipe& recipe) { return Collector(recipe).Collect(); }

Clip Render(const Recipe& recipe) {
    Stereo mix = Mix(recipe, CollectNotes(recipe));
    if (recipe.loop) {
        const std::size_t loopFrames = SecondsToFrames(recipe.FormBeats() * recipe.SecondsPerBeat());
        if (mix.Frames() < loopFrames) mix.left.resize(loopFrames), mix.right.resize(loopFrames);
        CloseLoop(mix.left, loopFrames);
        CloseLoop(mix.right, loopFrames);
        LimitPeaks(mix, recipe.limitDb, true);
    } else {
        LimitPeaks(mix, recipe.limitDb, false);
        const std::size_t end = recipe.length ? SecondsToFrames(*recipe.length) : AudibleEnd(mix);
        mix.left.resize(end);
        mix.right.resize(end);
        const double seconds = static_cast<double>(end) / kSampleRate;
        // With a set length the default fade is 15% of it up to 0.2 s: 0.075 s for a 0.5 s clip,
        // 0.2 s for 2 s. Without one the sound has already died away, so 15 ms is enough.
        const double fade = recipe.fade.value_or(recipe.length ? std::min(0.2, 0.15 * seconds) : 0.015);
        FadeEdges(mix.left, 0.001, fade);
        FadeEdges(mix.right, 0.001, fade);
    }

    Clip clip;
    if (recipe.music) {
        clip.channels = {std::move(mix.left), std::move(mix.right)};
    } else {
        std::vector<float> mono(mix.Frames());
        // Averaging leaves a centred note at its own gain, since both sides carry it in full.
        for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (mix.left[i] + mix.right[i]);
        clip.channels = {std::move(mono)};
    }
    const std::string where = recipe.file.empty() ? recipe.name : recipe.file;
    if (!recipe.music && clip.Seconds() > kLongestEffectSeconds)
        throw RecipeError(where + ": the effect lasts " + FormatNumber(clip.Seconds()) + " s; effects stay under " +
                          FormatNumber(kLongestEffectSeconds) + " s (set 'length', or mark it 'music')");
    const double peak = Peak(clip.channels);
    if (peak < 1e-6) throw RecipeError(where + ": renders to silence");
    // Two limits compete and the smaller scale wins. With peakDb -3, a held note with peak 0.5 and
    // loudest RMS 0.35 gets min(1.42, 0.57) = 0.57, while a click with RMS 0.05 is set by its
    // peak. One scale for all channels preserves the stereo balance.
    double scale = std::pow(10.0, recipe.peakDb / 20.0) / peak;
    if (!recipe.music)
        scale = std::min(scale, std::pow(10.0, kLoudestEffectDb / 20.0) / LoudestWindow(clip.channels[0]));
    for (std::vector<float>& side : clip.channels)
        for (float& x : side) x = static_cast<float>(x * scale);
    return clip;
}

}  // namespace soundgen
