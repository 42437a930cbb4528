// The synthesis vocabulary: each instrument renders one note into a mono buffer that starts at the onset.
#pragma once

#include <string_view>
#include <vector>

#include "soundgen/note.h"

namespace soundgen {

struct ParamSpec {
    std::string_view name;
    double fallback;
    double low;
    double high;
    std::string_view meaning;
};

struct Instrument {
    std::string_view name;
    std::string_view meaning;
    double hitHz;  // the pitch of a hit written without one
    std::vector<ParamSpec> params;
    std::vector<float> (*render)(const Note&);
};

/// All instruments, in the order the recipe documentation lists them.
const std::vector<Instrument>& Instruments();
const Instrument* FindInstrument(std::string_view name);

/// Parameters that every instrument takes; the recipe layer applies them, not the instrument.
const std::vector<ParamSpec>& CommonParams();

std::vector<float> RenderPluck(const Note& note);
std::vector<float> RenderFlute(const Note& note);
std::vector<float> RenderWood(const Note& note);
std::vector<float> RenderDrum(const Note& note);
std::vector<float> RenderCoin(const Note& note);
std::vector<float> RenderGong(const Note& note);
std::vector<float> RenderBell(const Note& note);
std::vector<float> RenderSwish(const Note& note);
std::vector<float> RenderBubbles(const Note& note);

}  // namespace soundgen
