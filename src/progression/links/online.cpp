// Calls into the ranked mode. Until it arrives no rival board keeps an age.
#include "progression/links/links.h"

namespace progression::links {

bool QualifyTestHide() { return false; }
void SetRivalsKeepAge() {}

}  // namespace progression::links
