// Recipe files on disk: a ".sound" file is one clip named after the file, a ".voices" file a rule
// for many.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "soundgen/recipe.h"

namespace soundgen {

/// The recipes that one file yields; throws RecipeError for an unknown kind of file or a bad recipe.
std::vector<Recipe> LoadRecipes(const std::filesystem::path& path);

}  // namespace soundgen
