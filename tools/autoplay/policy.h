// The two ways of playing. A policy gives one or a few inputs a step, or none when it sees nothing to do.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "autoplay/screen.h"

namespace autoplay {

class Policy {
public:
    virtual ~Policy() = default;
    /// Gives input; false when nothing was given.
    virtual bool Step(Hands& hands) = 0;
    /// A new life has started (the policy may reset what it knows of the last one).
    virtual void LifeStarted() {}
    /// The next life the policy starts from the menu is a scenario's, when the scenarios are open.
    virtual bool ScenarioNext() const { return false; }
};

/// Plays like a sensible person: reads the messages, trades, builds, retires, and starts again.
std::unique_ptr<Policy> MakeCareful(std::uint64_t seed);
/// Presses anything pressable, drags anywhere and types rubbish.
std::unique_ptr<Policy> MakeRandom(std::uint64_t seed);

}  // namespace autoplay
