// Calls into the economy. Until it arrives there is no goods, industry or house table to unlock.
#include "idleport/links/links.h"

namespace idleport::links {

bool UnlockGoods(std::int32_t) { return false; }
bool ShowIndustry(std::int32_t) { return false; }
bool UnlockHouse(std::int32_t) { return false; }
std::string IndustryPicture(std::int32_t) { return {}; }
std::string HousePicture(std::int32_t) { return {}; }

}  // namespace idleport::links
