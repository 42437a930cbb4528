// Calls into the daily missions. Until they arrive an upgrade counts towards nothing.
#include "idleport/links/links.h"

namespace idleport::links {

void ReportShipUpgrade() {}

}  // namespace idleport::links
