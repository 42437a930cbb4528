// Turns a recipe into a finished clip: notes rendered and mixed, the room added, the loop closed,
// the level set.
#pragma once

#include <vector>

#include "soundgen/note.h"
#include "soundgen/recipe.h"

namespace soundgen {

/// An effect longer than this is a mistake in its recipe: effects are short.
inline constexpr double kLongestEffectSeconds = 3.0;

struct Clip {
    std::vector<std::vector<float>> channels;  // one per channel, all the same length
    std::size_t Frames() const { return channels.empty() ? 0 : channels.front().size(); }
    double Seconds() const;
};

/// Every note the recipe plays, in seconds, with its parameters resolved.
std::vector<Note> CollectNotes(const Recipe& recipe);

/// Renders the recipe; throws RecipeError if the result is silent or an effect is too long.
Clip Render(const Recipe& recipe);

}  // namespace soundgen
