// Partners, children, banquets and mood events as the life events see them. Until the family is part
// of the life, a life has none of them, and these calls change nothing.
#include "events/common/neighbours.h"

namespace events::neighbours {

void MarryFromRollPool(int) {}
void RebuildPartnerLists() {}
family::FerePersonBase* LifePartner(int) { return nullptr; }
void PartnerAppearCheck(int) {}
void SetBanquetAwardName(const std::string&) {}
void AllowBanquetLevelUpAtOnce(bool) {}
double BanquetAwardValue(int) { return 0; }
int ChildCount() { return 0; }

}  // namespace events::neighbours
