// Partners, children, banquets and mood events as the life events see them. Until the family is part
// of the life, a life has none of them, and these calls change nothing.
#include "events/common/neighbours.h"

namespace events::neighbours {

namespace {
// The mood amounts of a salt-mine yield and strike while no mood-event controller says otherwise.
constexpr int kSalinaAdd = 8;
constexpr int kSalinaSub = -30;
}  // namespace

void MarryFromRollPool(int) {}
void RebuildPartnerLists() {}
family::FerePersonBase* LifePartner(int) { return nullptr; }
void PartnerAppearCheck(int) {}
void SetBanquetAwardName(const std::string&) {}
void AllowBanquetLevelUpAtOnce(bool) {}
int SalinaMoodAdd() { return kSalinaAdd; }
int SalinaMoodSub() { return kSalinaSub; }
int ChildCount() { return 0; }

}  // namespace events::neighbours
