// One life played from wherever the game is to the menu after its end: the policy gives input, game
// time passes, and the loop watches for what a player should never meet.
#pragma once

#include <cstddef>
#include <string>

#include "autoplay/policy.h"
#include "autoplay/report.h"
#include "autoplay/screen.h"
#include "autoplay/session.h"

namespace autoplay {

/// What a player sees of the game at a moment.
struct Sight {
    bool inLife = false;
    bool endScreen = false;
    bool menuReady = false;
};
Sight Look();

struct Life {
    int years = 0;
    double assets = 0;
    double score = 0;
    std::string failure;  ///< empty when the life ended as lives end
    std::string how = "retired";
    std::size_t inputs = 0;
    LifeFigures figures;
};

/// Plays until the menu is back after a life, or until something fails. `mostInputs` bounds a life.
Life PlayLife(Session& session, Hands& hands, Policy& policy, std::size_t mostInputs);

}  // namespace autoplay
