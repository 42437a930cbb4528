// One sounding event, fully resolved: what an instrument needs to render it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace soundgen {

struct Instrument;

struct Note {
    const Instrument* instrument = nullptr;
    double start = 0.0;   // seconds from the start of the clip
    double length = 0.0;  // written length in seconds; strings and metal may ring on past it
    double hz = 0.0;
    double gain = 1.0;
    double pan = 0.0;    // -1 left .. 1 right
    double wet = 1.0;    // send to the reverb
    double slide = 0.0;  // semitones away at the onset, sliding into the written pitch
    double glide = 0.0;  // semitones away at the end of the written length
    std::uint64_t seed = 0;
    std::map<std::string, double, std::less<>> params;  // the instrument's own, defaults filled in

    double Param(std::string_view name) const;
    /// Semitones away from `hz` at time t after the onset.
    double PitchOffset(double t) const;
    double HzAt(double t) const;
};

}  // namespace soundgen
