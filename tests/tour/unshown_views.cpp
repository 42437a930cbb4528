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
        // A child of the hero helps at an industry: lives have no children until the family lands; this
        // exemption goes with it.
        {"IndustryChildHelp", "needs a child of the hero"},
        // Panels the tour does not reach yet: each needs its own prepared save or moment (the start, the
        // ranked season and its settlement, the tutorials, the rewards' popups, the port's popups). Each
        // line goes when the tour opens its panel.
        {"AchievementHint", "not toured yet"},
        {"AgeTip", "not toured yet"},
        {"Announcement", "not toured yet"},
        {"AntiMsg", "not toured yet"},
        {"AntiPanel", "not toured yet"},
        {"Archive_Challenge_Hint", "not toured yet"},
        {"Archive_HeirloomCtrl", "not toured yet"},
        {"Archive_Heirloom_Hint", "not toured yet"},
        {"Archive_Market_Hint", "not toured yet"},
        {"AssetLvHint", "not toured yet"},
        {"AuthAgreement", "not toured yet"},
        {"BankChangeHost", "not toured yet"},
        {"BankHint", "not toured yet"},
        {"BankSealEnsure", "not toured yet"},
        {"CoreTextPanel", "not toured yet"},
        {"DailyMissionAwardHint", "not toured yet"},
        {"DailyMissionHint", "not toured yet"},
        {"GameMenu", "not toured yet"},
        {"GuidStepPanel", "not toured yet"},
        {"HeirloomEatEquipped", "not toured yet"},
        {"HeirloomHint_Game", "not toured yet"},
        {"HeirloomTaste", "not toured yet"},
        {"HeirloomTaste_After", "not toured yet"},
        {"HeirloomUnlockGroove_Equip", "not toured yet"},
        {"HeirloomUpEffect_B", "not toured yet"},
        {"HeirloomUpStarHint", "not toured yet"},
        {"HintForHeirloom4009", "not toured yet"},
        {"HoleMask", "not toured yet"},
        {"HookGetRewardTip", "not toured yet"},
        {"HookOfflineTip", "not toured yet"},
        {"HookRewardList", "not toured yet"},
        {"HookSpecialUp", "not toured yet"},
        {"IndustryChangeHost", "not toured yet"},
        {"LifeDetail", "not toured yet"},
        {"MenuAbout", "not toured yet"},
        {"MenuLoadingBar", "not toured yet"},
        {"MoodEventPopup", "not toured yet"},
        {"OnBtnClickChange", "not toured yet"},
        {"OverGuideStep", "not toured yet"},
        {"PrivacyPanel", "not toured yet"},
        {"ProgressionGuide", "not toured yet"},
        {"QualifyBoard", "not toured yet"},
        {"QualifyEnsureRetire", "not toured yet"},
        {"QualifyEnter", "not toured yet"},
        {"QualifyGuide", "not toured yet"},
        {"QualifyIntroduction", "not toured yet"},
        {"QualifyLevelMsg", "not toured yet"},
        {"QualifyRewardBox", "not toured yet"},
        {"QualifySeasonLevel", "not toured yet"},
        {"QualifySeasonReward", "not toured yet"},
        {"QualifySettlement", "not toured yet"},
        {"QualifyTalentPopup", "not toured yet"},
        {"RetireQuestion", "not toured yet"},
        {"SceneLoading", "not toured yet"},
        {"SignInRewardAniCtrl", "not toured yet"},
        {"SignInRewardDetail_7", "not toured yet"},
        {"SignInRewardGetHint_7", "not toured yet"},
        {"SpendCtrl", "not toured yet"},
        {"StartScene", "not toured yet"},
        {"StoreExchangeTalent", "not toured yet"},
        {"SummaryBox", "not toured yet"},
        {"SummaryRow", "not toured yet"},
        {"TabBarOutLine", "not toured yet"},
        {"Toggle", "not toured yet"},
        {"YearSummary", "not toured yet"},
    };
    return views;
}

}  // namespace tour
