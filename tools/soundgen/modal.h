// Struck bodies (wood, metal, skin) as a sum of decaying partials.
#pragma once

#include <vector>

#include "soundgen/dsp.h"
#include "soundgen/note.h"
#include "soundgen/rng.h"

namespace soundgen {

struct ModalShape {
    std::vector<Partial> partials;
    double attack = 0.001;        // seconds; never zero, or the onset clicks
    double bloom = 0.0;           // seconds over which the upper partials swell in (gongs)
    double startSemitones = 0.0;  // pitch offset at the strike, settling away (a drum skin's drop)
    double bendSemitones = 0.0;   // pitch offset reached once the strike settles (a gong's rise or fall)
    double bendSeconds = 0.15;
    double beat = 0.0;  // detune of a twin partial, as a ratio; makes metal shimmer
};

/// Adds the partials of `shape` at `hz` into `out` (which must already have its length), scaled by `gain`.
void AddModes(std::vector<float>& out, const Note& note, double hz, const ModalShape& shape, double gain);

/// A short burst of filtered noise at the onset: the stick, the hand, the coin's edge.
void AddStrike(std::vector<float>& out, Rng& rng, double centreHz, double q, double seconds, double gain);

}  // namespace soundgen
