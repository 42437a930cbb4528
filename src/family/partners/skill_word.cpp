/*
 * Builds a partner's skill text by cutting the description at its note and then filling the
 * numbered placeholders one after another. Both builders share that path and differ in the levels
 * they look up. The cut comes before the filling, so a "(" inside a value cannot shorten the text.
 */
#include "family/partners/skill_word.h"

#include <vector>

#include "engine/text.h"
#include "family/life.h"
#include "family/partners/fere_person_base.h"

namespace family {

namespace {

std::string Placeholder(int index) { return "{" + std::to_string(index) + "}"; }

std::string ValueText(const FerePersonBase& fere, int parameter, int level) {
    // A parameter without an entry at this level gives an empty text, so its placeholder
    // disappears.
    const auto* entry = fere.GetParam(parameter, level);
    return entry ? entry->value : std::string();
}

std::string Description(const FerePersonBase& fere) {
    return fere.afterMarriagePropertyWords.empty() ? std::string()
                                                   : CutAtNote(life::Text(fere.afterMarriagePropertyWords));
}

}  // namespace

std::string CutAtNote(const std::string& text) {
    const auto note = text.find('(');
    return note == std::string::npos ? text : text.substr(0, note);
}

std::string GetSkillWord(const FerePersonBase& fere) {
    std::string text = Description(fere);
    // Placeholders count from 0 and parameters from 1: "{0}" takes parameter 1.
    for (int i = 0; i < fere.fullSkillParamCount; ++i)
        text = engine::ReplaceAll(text, Placeholder(i), ValueText(fere, i + 1, fere.curSkillLevel));
    return text;
}

std::string GetSkillWordAllLevels(const FerePersonBase& fere) {
    constexpr int kLevels = 4;
    std::string text = Description(fere);
    for (int i = 0; i < fere.fullSkillParamCount; ++i) {
        std::string values;
        for (int level = 1; level <= kLevels; ++level) {
            if (level > 1) values += "/";
            values += ValueText(fere, i + 1, level);
        }
        // With values 5, 6, 7 and 8, "up {0} %" becomes "up 5/6/7/8 %", then "up5/6/7/8%" once the
        // spaces go.
        text = engine::ReplaceAll(text, Placeholder(i), values);
    }
    return engine::ReplaceAll(text, " ", "");
}

}  // namespace family
