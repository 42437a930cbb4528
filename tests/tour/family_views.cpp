#include "tour/family_views.h"

namespace tour {

const std::set<std::string>& FamilyViews() {
    static const std::set<std::string> views = {
        // The family panel: spouses, children and their questions.
        "FamilyCtrl",
        "FereCtrl",
        "FereMsg",
        "FereFlowers",
        "FereBreakUp",
        "ChildShow",
        "ChildItemHead",
        "ChildItemContent",
        "ChildSetName",
        "GrowUpChoice",
        "ChildChangeCharacter",
        "ChildSetJobAsk",
        "ChildDelegate",
        "ChildPost",
        "ChildBeBackAsk",
        "IndustryChildHelp",
        // Partners met, married and jealous.
        "TwoPartnerChoice",
        "TwoPartnerOption",
        "FereEncounter",
        "FereCombineTip",
        "FereIncident",
        "FereAfterIncident",
        // The entertainment screen: pastimes, banquets and dating.
        "EntertainCtrl",
        "EntertainmentHint_FirstIn",
        "EntertainTip",
        "SpendCtrl",
        "MoodSpendPanel",
        "DrinksanhuaCtrl",
        "TalkWillCtrl",
        "BetCtrl",
        "BanquetCtrl",
        "BanquetSelectTap",
        "BanquetAwardHint",
        "DateCtrl",
        "DateRollAsk",
        "DateFereMsg",
        "DateFereAssociate",
        "FereSpecialMarryAsk2006",
        // The menu's partner word and album.
        "HintWithFere_Main",
        "Archive_FereCtrl",
        "Archive_FereMsg",
    };
    return views;
}

}  // namespace tour
