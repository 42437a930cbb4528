// Wood block and soft drum: short modal bodies with a strike on top.
#include <algorithm>
#include <cmath>
#include <vector>

#include "soundgen/instrument.h"
#include "soundgen/modal.h"
#include "soundgen/rng.h"

namespace soundgen {

namespace {
// Frames a set of partials needs before its longest one has died away (-80 dB).
std::size_t RingFrames(double longestSeconds) { return SecondsToFrames(longestSeconds * 1.35 + 0.01); }
}  // namespace

std::vector<float> RenderWood(const Note& note) {
    const double decay = note.Param("decay");
    const double tone = note.Param("tone");
    ModalShape shape;
    shape.partials = {
        {1.0, 1.0, decay}, {1.76, 0.42, decay * 0.7}, {2.94, 0.22, decay * 0.45}, {4.21, 0.09, decay * 0.3}};
    shape.attack = 0.0006;
    shape.startSemitones = 0.6;  // the block is pressed in by the stick for an instant
    shape.bendSeconds = 0.004;
    std::vector<float> out(RingFrames(decay));
    AddModes(out, note, note.HzAt(0.0), shape, 1.0);
    Rng rng(note.seed);
    AddStrike(out, rng, std::min(9000.0, note.hz * 2.6), 1.2, 0.0015, 1.2 * tone);
    return out;
}

std::vector<float> RenderDrum(const Note& note) {
    const double decay = note.Param("decay");
    const double tone = note.Param("tone");
    ModalShape shape;
    shape.partials = {
        {1.0, 1.0, decay}, {1.59, 0.33, decay * 0.5}, {2.14, 0.16, decay * 0.34}, {2.65, 0.07, decay * 0.25}};
    shape.attack = 0.0012;
    shape.startSemitones = note.Param("sweep");
    shape.bendSeconds = 0.03;
    std::vector<float> out(RingFrames(decay));
    AddModes(out, note, note.hz, shape, 1.0);
    Rng rng(note.seed);
    AddStrike(out, rng, 900.0, 0.7, 0.01, 2.0 * tone);
    // A hint of saturation gives the skin its weight without making it louder.
    for (float& x : out) x = static_cast<float>(std::tanh(1.6 * x) / std::tanh(1.6));
    return out;
}

}  // namespace soundgen
