// Calls into partners and family. Until they arrive there is no partner to unlock or to draw.
#include "idleport/links/links.h"

namespace idleport::links {

bool UnlockFere(std::int32_t) { return false; }
std::string FereName(std::int32_t, Sex) { return {}; }
std::string FereHeadIcon(std::int32_t, Sex) { return {}; }
std::string FerePortrait(std::int32_t, Sex) { return {}; }
std::string FereSpritePathFemale(std::int32_t) { return {}; }
void RefreshFereArchive() {}

}  // namespace idleport::links
