#include "tour/unshown_views.h"

namespace tour {

const std::map<std::string, std::string>& UnshownViews() {
    static const std::map<std::string, std::string> views = {
        // Not panels: the kit's shared objects and its sample page, which the kit viewer shows.
        {"Kit", "the kit's shared state, no item"},
        {"Theme", "the kit's colours and sizes, no item"},
        {"KitPage", "the kit viewer's sample page"},
        {"KitDialog", "a dialog of the kit viewer's sample page"},
        {"PieChart", "drawn only on the kit viewer's sample page"},
        {"RadarChart", "drawn only on the kit viewer's sample page"},
        // Not panels: effects that play for a moment over a screen and take no taps.
        {"CoinFlight", "coins flying to a figure for a moment"},
        {"MoneyRain", "silver falling while its clip plays"},
        {"PointToPointAniCtrl", "coins of a spawner while they fly"},
        {"HintForHeirloom4009", "gold light over the life screen while its clip plays"},
        {"SceneLoading", "the loading overlay between scenes, gone before a picture settles"},
        // Not panels: widgets that no panel uses.
        {"HoleMask", "no panel dims with it"},
        {"TabBarOutLine", "no panel has outlined tabs"},
        // The family's views, and those that need a spouse or a child: the family has only just landed and
        // the tour does not reach its panels yet; these lines go when it does.
        {"IndustryChildHelp", "needs a child of the hero"},
        {"Archive_FereCtrl", "a view of the family"},
        {"Archive_FereMsg", "a view of the family"},
        {"BanquetAwardHint", "a view of the family"},
        {"BanquetCtrl", "a view of the family"},
        {"BanquetSelectTap", "a view of the family"},
        {"BetCtrl", "a view of the family"},
        {"ChildBeBackAsk", "a view of the family"},
        {"ChildChangeCharacter", "a view of the family"},
        {"ChildDelegate", "a view of the family"},
        {"ChildItemContent", "a view of the family"},
        {"ChildItemHead", "a view of the family"},
        {"ChildSetJobAsk", "a view of the family"},
        {"ChildSetName", "a view of the family"},
        {"ChildShow", "a view of the family"},
        {"DateCtrl", "a view of the family"},
        {"DateFereAssociate", "a view of the family"},
        {"DateFereMsg", "a view of the family"},
        {"DateRollAsk", "a view of the family"},
        {"DrinksanhuaCtrl", "a view of the family"},
        {"EntertainCtrl", "a view of the family"},
        {"EntertainTip", "a view of the family"},
        {"EntertainmentHint_FirstIn", "a view of the family"},
        {"FamilyCtrl", "a view of the family"},
        {"FereAfterIncident", "a view of the family"},
        {"FereBreakUp", "a view of the family"},
        {"FereCombineTip", "a view of the family"},
        {"FereCtrl", "a view of the family"},
        {"FereEncounter", "a view of the family"},
        {"FereFlowers", "a view of the family"},
        {"FereIncident", "a view of the family"},
        {"FereMsg", "a view of the family"},
        {"FereSpecialMarryAsk2006", "a view of the family"},
        {"GrowUpChoice", "a view of the family"},
        {"HintWithFere_Main", "a view of the family"},
        {"MoodSpendPanel", "a view of the family"},
        {"SpendCtrl", "a view of the family"},
        {"TalkWillCtrl", "a view of the family"},
        {"TwoPartnerChoice", "a view of the family"},
        // Panels the tour does not reach yet: each needs its own prepared moment. Each line goes when the
        // tour opens its panel.
        {"BankHint", "not toured yet: a bank storm the hero cannot cover"},
        {"SignInRewardAniCtrl", "not toured yet: a calendar day that gives an heirloom"},
    };
    return views;
}

}  // namespace tour
