/*
 * Picks the reader by the file's extension, matched exactly and case-sensitively: a single recipe
 * is loaded directly, a voice set is parsed from text and expanded, and anything else throws.
 */
#include "soundgen/catalog.h"

#include "soundgen/voiceset.h"

namespace soundgen {

std::vector<Recipe> LoadRecipes(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    if (extension == ".sound") {
        std::vector<Recipe> one;
        one.push_back(LoadRecipe(path));
        return one;
    }
    if (extension == ".voices") return ExpandVoiceSet(ParseVoiceSet(ReadText(path), path.string()));
    throw RecipeError(path.string() + ": a recipe file ends in .sound or .voices");
}

}  // namespace soundgen
