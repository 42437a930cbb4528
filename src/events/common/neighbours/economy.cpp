// The economy as the life events see it. Until the economy is part of the life, a life has no houses,
// goods or bank to touch, and these calls change nothing.
#include "events/common/neighbours.h"

namespace events::neighbours {

void BuyHouse(int) {}
void WarehouseCountUpdate() {}
void AddBankRisk(double) {}
std::shared_ptr<economy::GoodsData> LifeGood(int) { return nullptr; }
double* GoodPriceFactor(int) { return nullptr; }
std::string GoodName(int) { return {}; }
std::string GoodIcon(int) { return {}; }
void GiveGoodsFree(int, long long) {}
std::vector<WarehouseLot> WarehouseLots() { return {}; }

}  // namespace events::neighbours
