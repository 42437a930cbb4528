// Coins, gongs and bells: inharmonic partials with twin modes that beat against each other.
#include <algorithm>
#include <cmath>
#include <vector>

#include "soundgen/instrument.h"
#include "soundgen/modal.h"
#include "soundgen/rng.h"

namespace soundgen {

namespace {

// Caps the bounces of one coin even when a high bounce setting keeps them loud.
constexpr int kMaxBounces = 6;
constexpr double kFirstBounceSeconds = 0.11;
constexpr double kBounceShrink = 0.62;  // each bounce comes sooner than the one before

// One clink, first landing or bounce alike: seconds from the onset, level, and pitch before the
// partials are applied.
struct Hit {
    double time;
    double gain;
    double hz;
};

/// Spreads `count` primary hits over the note, denser early (lean < 0) or late (lean > 0), each
/// followed by its bounces.
std::vector<Hit> CoinHits(const Note& note, Rng& rng) {
    const int count = static_cast<int>(note.Param("count"));
    const double spread = note.Param("spread");
    const double bounce = note.Param("bounce");
    const double fall = note.Param("fall");
    // Bends a uniform draw from 0 to 1 towards one end. Lean 1 gives exponent 0.5, so a draw of
    // 0.25 lands at 0.5 of the length; lean -1 gives 2, and the same draw lands at 0.0625.
    const double exponent = std::exp2(-note.Param("lean"));
    std::vector<Hit> hits;
    for (int k = 0; k < count; ++k) {
        // A lone coin lands at the onset at full gain, with no draw spent on either.
        const double time = count == 1 ? 0.0 : note.length * std::pow(rng.Uniform(), exponent);
        const double progress = note.length > 0.0 ? time / note.length : 0.0;
        const double gain = (count == 1 ? 1.0 : rng.Range(0.45, 1.0)) * (1.0 - fall * progress);
        const double hz = note.hz * std::exp2(rng.Range(-spread, spread) / 12.0);
        hits.push_back({time, gain, hz});
        double at = time, interval = kFirstBounceSeconds * rng.Range(0.8, 1.2), level = gain;
        for (int b = 0; b < kMaxBounces && bounce > 0.0; ++b) {
            level *= bounce;
            // Ends the chain once a bounce is too faint to matter. From gain 1 with bounce 0.5 the
            // levels run 0.5, 0.25, 0.125, 0.0625, and the fifth, 0.03125, is dropped.
            if (level < 0.04) break;
            at += interval;
            interval *= kBounceShrink;
            hits.push_back({at, level, hz * rng.Range(0.99, 1.01)});
        }
    }
    return hits;
}

// Draws fresh ratios and levels on each call, so no two clinks ring quite alike. The draws come
// from the note's shared generator, so adding or moving one changes the coins after it.
ModalShape CoinShape(double decay, Rng& rng) {
    static constexpr Partial kCoin[] = {{1.0, 0.7, 1.0},   {1.43, 1.0, 0.9}, {1.97, 0.8, 0.75},
                                        {2.52, 0.55, 0.6}, {3.17, 0.4, 0.5}, {3.98, 0.25, 0.4}};
    ModalShape shape;
    for (const Partial& p : kCoin)
        shape.partials.push_back({p.ratio * rng.Range(0.98, 1.02), p.amp * rng.Range(0.6, 1.0), p.seconds * decay});
    shape.attack = 0.0003;
    shape.beat = 0.003;
    return shape;
}

}  // namespace

std::vector<float> RenderCoin(const Note& note) {
    Rng rng(note.seed);
    const double decay = note.Param("decay");
    const std::vector<Hit> hits = CoinHits(note, rng);
    // Hits are not in time order, and bounces can land after the note's length, so the end is
    // found by looking at them all.
    double last = 0.0;
    for (const Hit& hit : hits) last = std::max(last, hit.time);
    // AddModes drops a partial 80 dB down, which a 60 dB decay reaches after 1.33 times its
    // seconds; 1.35 leaves room for that.
    std::vector<float> out(SecondsToFrames(last + decay * 1.35 + 0.01));
    for (const Hit& hit : hits) {
        // AddModes and AddStrike write from the first frame of their buffer, so each clink is
        // rendered on its own and then mixed in at its time.
        std::vector<float> one(SecondsToFrames(decay * 1.35 + 0.01));
        AddModes(one, note, hit.hz, CoinShape(decay, rng), 0.35 * hit.gain);
        AddStrike(one, rng, 7000.0, 1.0, 0.0006, 0.6 * hit.gain);
        const std::size_t offset = SecondsToFrames(hit.time);
        // Offset and length are rounded separately and may together pass the end by a frame, hence
        // the second test.
        for (std::size_t i = 0; i < one.size() && offset + i < out.size(); ++i) out[offset + i] += one[i];
    }
    return out;
}

std::vector<float> RenderGong(const Note& note) {
    const double decay = note.Param("decay");
    ModalShape shape;
    // A gong's partials crowd together and reach far up; the upper ones die first.
    static constexpr Partial kGong[] = {{1.0, 1.0, 1.0},    {1.48, 0.55, 0.85}, {1.98, 0.65, 0.75}, {2.47, 0.45, 0.6},
                                        {2.98, 0.4, 0.5},   {3.52, 0.32, 0.42}, {4.14, 0.26, 0.36}, {4.93, 0.2, 0.3},
                                        {5.81, 0.16, 0.26}, {6.72, 0.12, 0.22}, {7.93, 0.09, 0.19}, {9.21, 0.07, 0.16},
                                        {10.83, 0.05, 0.13}};
    for (const Partial& p : kGong) shape.partials.push_back({p.ratio, p.amp, p.seconds * decay});
    shape.attack = 0.002;
    shape.bloom = note.Param("bloom");
    // The bend is approached exponentially: with -2 semitones and 0.18 seconds, the pitch is about
    // 1.26 semitones down after 0.18 s.
    shape.bendSemitones = note.Param("bend");
    shape.bendSeconds = 0.18;
    // Detunes the twin of each partial: at 220 Hz the lowest pair lies 0.55 Hz apart and so swells
    // about once in two seconds.
    shape.beat = 0.0025;
    std::vector<float> out(SecondsToFrames(decay * 1.35 + 0.01));
    AddModes(out, note, note.hz, shape, 0.3);
    Rng rng(note.seed);
    // The strike follows the pitch at three times its frequency, 660 Hz for a 220 Hz gong, until
    // the 8000 Hz cap holds it.
    AddStrike(out, rng, std::min(8000.0, note.hz * 3.0), 0.8, 0.006, 0.5 * note.Param("mallet"));
    return out;
}

std::vector<float> RenderBell(const Note& note) {
    const double decay = note.Param("decay");
    ModalShape shape;
    shape.partials = {
        {1.0, 1.0, decay}, {2.71, 0.5, decay * 0.6}, {5.12, 0.25, decay * 0.35}, {8.18, 0.1, decay * 0.2}};
    shape.attack = 0.0008;
    // A wobble of 0 makes AddModes render one mode per partial instead of a beating pair.
    shape.beat = note.Param("wobble");
    std::vector<float> out(SecondsToFrames(decay * 1.35 + 0.01));
    AddModes(out, note, note.hz, shape, 0.6);
    Rng rng(note.seed);
    AddStrike(out, rng, std::min(9000.0, note.hz * 4.0), 1.2, 0.0015, 0.4 * note.Param("mallet"));
    return out;
}

}  // namespace soundgen
