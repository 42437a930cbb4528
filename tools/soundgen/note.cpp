/*
 * Looks up a note's parameters and works out its pitch over time from slide and glide, which add
 * up in semitones.
 */
#include "soundgen/note.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "soundgen/dsp.h"

namespace soundgen {

namespace {
constexpr double kSlideSeconds = 0.09;
}

double Note::Param(std::string_view name) const {
    const auto found = params.find(name);
    if (found == params.end())
        throw std::logic_error("instrument asked for an undeclared parameter " + std::string(name));
    return found->second;
}

double Note::PitchOffset(double t) const {
    double offset = 0.0;
    // Short notes spend at most half their length sliding: 0.05 s for a 0.1 s note. The floor
    // avoids dividing by zero at length 0.
    if (slide != 0.0) offset += slide * (1.0 - SmoothStep(t / std::max(1e-4, std::min(kSlideSeconds, 0.5 * length))));
    if (glide != 0.0 && length > 0.0) offset += glide * SmoothStep(t / length);
    return offset;
}

double Note::HzAt(double t) const {
    if (slide == 0.0 && glide == 0.0) return hz;
    return hz * std::exp2(PitchOffset(t) / 12.0);
}

}  // namespace soundgen
