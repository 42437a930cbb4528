// The scenarios and side activities, as the economy calls them. Until they are in the game no scenario
// rule is ever on.
#include "economy/links/links.h"

namespace economy::links {

ECONOMY_UNTIL_LANDED double S2MulLastYear() { return 0; }
ECONOMY_UNTIL_LANDED double S3GoodsPriceFactor() { return 1; }
ECONOMY_UNTIL_LANDED bool S3ShortGoodPrice() { return false; }
ECONOMY_UNTIL_LANDED bool S3BanUpgradeRoom() { return false; }
ECONOMY_UNTIL_LANDED bool S3ShowSpecialHint() { return false; }
ECONOMY_UNTIL_LANDED bool S3BanSealBank() { return false; }
ECONOMY_UNTIL_LANDED double S3ExBuyRoom() { return 0; }
ECONOMY_UNTIL_LANDED int S3ExBankBrokeReputation() { return 0; }
ECONOMY_UNTIL_LANDED bool S4MulGood() { return false; }
ECONOMY_UNTIL_LANDED bool S4RequireTargetGoods() { return false; }
ECONOMY_UNTIL_LANDED double S4BorderGoodMaxPrice() { return 0; }
ECONOMY_UNTIL_LANDED void S4ShowBuyWarning() {}
ECONOMY_UNTIL_LANDED const events::DramaSeasonData_S4_Goods* S4GoodsRow(std::int32_t) { return nullptr; }
ECONOMY_UNTIL_LANDED bool S4TakeHoardHint() { return false; }
ECONOMY_UNTIL_LANDED bool S4BanHouse(std::int32_t) { return false; }
ECONOMY_UNTIL_LANDED void S1ActSkill(int) {}
ECONOMY_UNTIL_LANDED void PoetrySetCanChallenge(int) {}

}  // namespace economy::links
