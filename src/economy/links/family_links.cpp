// Partners, children and banquets, as the economy calls them. Until they are in the game a life has no
// partner or child and no banquet skill is pending.
#include "economy/links/links.h"

namespace economy::links {

double Banquet4002Factor() { return 1; }
double BanquetAwardValue(const family::BanquetData&) { return 1; }
void Fere1002CountSale(std::int64_t) {}
void Fere2002CheckAppear() {}
std::vector<ChildView> Children() { return {}; }
std::string ChildName(const family::ChildEntity&) { return {}; }
std::string ChildSexIcon(const family::ChildEntity&) { return {}; }
double ChildIndustryCoefficient(const family::ChildEntity&) { return 0; }
double ChildBankCoefficient(const family::ChildEntity&) { return 0; }
void ChildGoToWork(family::ChildEntity&) {}
void ChildRefreshViews(family::ChildEntity&) {}
void ChildrenRefreshDetails() {}
void ShowFamilyChildTab() {}
int PartnerCount() { return 0; }
int ChildCount() { return 0; }
void FereInitForHouse() {}
void FereCreateSlots() {}
void ChildShowRefresh() {}
void DivorceEveryone() {}
void SpendInit(SpendCtrl&) {}
void ShowTalkWill() {}
void ShowDrinksanhua() {}
void ShowBet() {}
void ShowBanquet() {}
void CloseSpendPanels() {}

}  // namespace economy::links
