// The skill text of a partner as the panels show it: the description up to its note, with each
// parameter's value in place of its placeholder.
#pragma once

#include <string>

namespace family {

class FerePersonBase;

/// The values at the partner's current level.
std::string GetSkillWord(const FerePersonBase& fere);
/// The values at levels 1 to 4 joined by "/", every space removed (the album).
std::string GetSkillWordAllLevels(const FerePersonBase& fere);
/// The description text cut before its first ASCII "(".
std::string CutAtNote(const std::string& text);

}  // namespace family
