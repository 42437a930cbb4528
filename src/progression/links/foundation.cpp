// Calls into the foundation's presentation.
#include "foundation/language/multi_language_ctrl.h"
#include "progression/links/links.h"

namespace progression::links {

std::string LanguageText(const std::string& key) { return Util::ToLanguageText(key); }

}  // namespace progression::links
