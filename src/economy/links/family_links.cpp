// Partners, children and banquets, as the economy calls them. Until they are in the game a life has no
// partner or child and no banquet skill is pending.
#include "economy/links/links.h"

namespace economy::links {

// Multiplying by 1 leaves an award as it is.
ECONOMY_UNTIL_LANDED double Banquet4002Factor() { return 1; }
ECONOMY_UNTIL_LANDED double BanquetAwardValue(const family::BanquetData&) { return 1; }
ECONOMY_UNTIL_LANDED void Fere1002CountSale(std::int64_t) {}
ECONOMY_UNTIL_LANDED void Fere2002CheckAppear() {}
// An empty list makes OnClickTru stop at its first test, with the message for having no child.
ECONOMY_UNTIL_LANDED std::vector<ChildView> Children() { return {}; }
ECONOMY_UNTIL_LANDED std::string ChildName(const family::ChildEntity&) { return {}; }
ECONOMY_UNTIL_LANDED std::string ChildSexIcon(const family::ChildEntity&) { return {}; }
// Added to DoNextYear's multiplier, so 0 changes nothing: a draw of 1000 stays 1000.
ECONOMY_UNTIL_LANDED double ChildIndustryCoefficient(const family::ChildEntity&) { return 0; }
ECONOMY_UNTIL_LANDED double ChildBankCoefficient(const family::ChildEntity&) { return 0; }
// The slot destroys the industry soon after this call, so a body here must be done with the
// child's post when it returns.
ECONOMY_UNTIL_LANDED void ChildGoToWork(family::ChildEntity&) {}
// RefreshUI calls this for a plot with a manager, so a body that called that slot's RefreshUI
// again would recurse without end.
ECONOMY_UNTIL_LANDED void ChildRefreshViews(family::ChildEntity&) {}
ECONOMY_UNTIL_LANDED void ChildrenRefreshDetails() {}
ECONOMY_UNTIL_LANDED void ShowFamilyChildTab() {}
ECONOMY_UNTIL_LANDED int PartnerCount() { return 0; }
ECONOMY_UNTIL_LANDED int ChildCount() { return 0; }
ECONOMY_UNTIL_LANDED void FereInitForHouse() {}
ECONOMY_UNTIL_LANDED void FereCreateSlots() {}
ECONOMY_UNTIL_LANDED void ChildShowRefresh() {}
ECONOMY_UNTIL_LANDED void DivorceEveryone() {}
ECONOMY_UNTIL_LANDED void SpendInit(SpendCtrl&) {}
ECONOMY_UNTIL_LANDED void ShowTalkWill() {}
ECONOMY_UNTIL_LANDED void ShowDrinksanhua() {}
ECONOMY_UNTIL_LANDED void ShowBet() {}
ECONOMY_UNTIL_LANDED void ShowBanquet() {}
ECONOMY_UNTIL_LANDED void CloseSpendPanels() {}

}  // namespace economy::links
