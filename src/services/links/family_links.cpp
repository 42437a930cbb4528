// Partners, as the platform services call them. Until they are in the game no dating list is shown.
#include "services/links/links.h"

namespace services::links {

SERVICES_UNTIL_LANDED void DatingRefresh(family::DateCtrl&) {}

}  // namespace services::links
