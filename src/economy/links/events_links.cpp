// The scenarios and side activities, as the economy calls them. Until they are in the game no scenario
// rule is ever on.
#include "economy/links/links.h"

namespace economy::links {

double S2MulLastYear() { return 0; }
double S3GoodsPriceFactor() { return 1; }
bool S3ShortGoodPrice() { return false; }
bool S3BanUpgradeRoom() { return false; }
bool S3ShowSpecialHint() { return false; }
bool S3BanSealBank() { return false; }
double S3ExBuyRoom() { return 0; }
int S3ExBankBrokeReputation() { return 0; }
bool S4MulGood() { return false; }
bool S4RequireTargetGoods() { return false; }
double S4BorderGoodMaxPrice() { return 0; }
void S4ShowBuyWarning() {}
const events::DramaSeasonData_S4_Goods* S4GoodsRow(std::int32_t) { return nullptr; }
bool S4TakeHoardHint() { return false; }
bool S4BanHouse(std::int32_t) { return false; }
void S1ActSkill(int) {}
void PoetrySetCanChallenge(int) {}

}  // namespace economy::links
