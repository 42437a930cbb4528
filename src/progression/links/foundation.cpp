// Calls into the foundation's presentation. Until its language packs arrive every key reads as no text.
#include "progression/links/links.h"

namespace progression::links {

std::string LanguageText(const std::string&) { return {}; }

}  // namespace progression::links
