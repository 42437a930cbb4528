// Rewarded videos and the menu's archive and tab bars, as the economy calls them. Until they are in the
// game no video offer opens.
#include "economy/links/links.h"

namespace economy::links {

void ShowRefreshShopOffer(GoodsShop&) {}
void ShowPackRoomVideo() {}
bool IndustryVideoHasUse() { return false; }
void ArchiveCloseMaskPoint() {}
void ShowCompanyTab() {}

}  // namespace economy::links
