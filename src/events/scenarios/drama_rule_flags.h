// The rule flags of a scenario life. The season that runs sets its flags before the life is built, and
// the other features test them to skip or refuse what the scenario closes. Every flag is false in a
// normal or ranked life and stays as the season set it until the life scene is left.
//
// Readers reach them as `GameCtrl::instance->dramaCtrl->tag_...`; a refused action shows the text
// "tx_ui_drama_funtionBanned" (see DramaCtrl::ShowFunctionBanned).
#pragma once

namespace events {

struct DramaRuleFlags {
    // --- Every scenario ---------------------------------------------------------------------------------
    /// Achievements 1001 to 1011, 1050 and the reputation achievement do nothing; no career statistics.
    bool tag_ignoreAchievement = false;
    /// The entertainment panel's first-visit tip is not shown.
    bool tag_ignoreEntertainTip = false;
    /// No asset-level message is queued.
    bool tag_ignoreAssetLvHint = false;
    /// Daily-mission progress is not counted.
    bool tag_ignoreDailyMission = false;
    /// The end-of-life challenge is never offered.
    bool tag_banChallenge = false;

    // --- S1: lifespan bought with drawn tasks ----------------------------------------------------------
    /// A spouse's intimacy chance is raised to 0.2 when lower.
    bool tag_s1_loveHasLeastRate = false;
    /// No yearly random event starts.
    bool tag_s1_banDailyEvent = false;
    /// Opening the cockfight bet is refused.
    bool tag_s1_banBet = false;
    /// Partners 1001, 2003 and 2005 are left out of the life.
    bool tag_s1_banFere = false;
    /// Banquet rows 2002, 2003 and 5003 are not loaded.
    bool tag_s1_banBanquet = false;
    /// The retirement age opens the game-over confirmation at once, without the five more years.
    bool tag_s1_gameoverDirectly = false;
    /// Holds back the business tip of a scenario's first entry. No season's rules set it today; the
    /// life's message chain clears it whenever it runs empty, so that it never outlasts one chain.
    bool tag_s1_ignoreBBCTipWhenFirstIn = false;

    // --- S2: luck from yearly events --------------------------------------------------------------------
    /// Banquet rows 1003, 2004 and 3004 are not loaded.
    bool tag_s2_banBanquet = false;
    /// Events marked `dramaS2Ban` are left out of the life's pool.
    bool tag_s2_banPartOfDailyEvent = false;
    /// The special partners 1002 and 2001 to 2007 are not bound; the family panel opens on its first
    /// remaining tab.
    bool tag_s2_banPartOfFamily = false;
    /// Every request for a yearly event brings one (first-play mode still blocks it).
    bool tag_s2_mustMeetDailyEvent = false;
    /// A paid drink, talk or bet may bring a yearly event (DramaSeason_S2::rate_meetDailyEventOccationally).
    bool tag_s2_meetDailyEventOccasionally = false;
    /// The age-milestone money offer is never shown.
    bool tag_s2_ignoreAgeMoney = false;

    // --- S3: a huge fortune in a closed economy --------------------------------------------------------
    /// Opening the army tab is refused.
    bool tag_s3_banArmy = false;
    /// Entertainment is refused; the banquet level-up message is not built.
    bool tag_s3_banEnterment = false;
    /// Buying warehouse room is refused.
    bool tag_s3_banUpgradeRoom = false;
    /// Salt mines cannot be sold, keep their value when closed or spent, and are bought back at
    /// DramaSeason_S3::mulSealSalina to the power of their closures.
    bool tag_s3_banSealSalina = false;
    /// The age-milestone money offer is never shown.
    bool tag_s3_ignoreAgeMoney = false;
    /// Goods price ranges are multiplied by DramaSeason_S3::mulGood before the yearly roll.
    bool tag_s3_mulGood = false;
    /// Market and warehouse prices are shown in Chinese units.
    bool tag_s3_shortGoodPrice = false;
    /// Bank storms ignore their protection; a bank break-up and a Low-price sale bring the S3 bonuses.
    bool tag_s3_showSpecialHint = false;
    /// The mood never changes; the year turn skips its mood steps and the partner incidents.
    bool tag_s3_banMood = false;
    /// No yearly random event starts.
    bool tag_s3_banDailyEvent = false;
    /// The normal system bar opens on the market tab.
    bool tag_s3_banIndustry = false;
    /// The head bank's detail panel and selling a branch are refused.
    bool tag_s3_banSealBank = false;

    // --- S4: weather market and hoarding ---------------------------------------------------------------
    /// The yearly summary is replaced by the weather message tab (DramaSeason_S4::ShowMsgTab).
    bool tag_s4_banSummary = false;
    /// The market holds only goods 1005 to 1009 and 1011; the price-limit warning; the hoard mark.
    bool tag_s4_requireTargetGoods = false;
    /// Switching to the business-panel bar is refused.
    bool tag_s4_banBBC = false;
    /// As tag_s3_banIndustry.
    bool tag_s4_banIndustry = false;
    /// As tag_s3_banEnterment.
    bool tag_s4_banEnterment = false;
    /// Goods price ranges are multiplied by each good's own `mul_dramaGoodData_s4`.
    bool tag_s4_mulGood = false;
    /// The age-milestone money offer is never shown.
    bool tag_s4_ignoreAgeMoney = false;
    /// As tag_s3_banMood.
    bool tag_s4_banMood = false;
    /// No yearly random event starts.
    bool tag_s4_banDailyEvent = false;
    /// The seventeen partners of DramaSeason_S4::arrInt_banFere are left out of the life.
    bool tag_s4_banFere = false;
    /// The eight houses of DramaSeason_S4::arrInt_banHouse are not offered.
    bool tag_s4_banHouse = false;

    /// Any of the three flags that stop the yearly random event.
    bool BansDailyEvent() const { return tag_s1_banDailyEvent || tag_s3_banDailyEvent || tag_s4_banDailyEvent; }
    /// Whether the mood is frozen for the life (S3 or S4).
    bool BansMood() const { return tag_s3_banMood || tag_s4_banMood; }
    /// Whether entertainment is closed (S3 or S4).
    bool BansEntertainment() const { return tag_s3_banEnterment || tag_s4_banEnterment; }
    /// Whether industries are closed (S3 or S4).
    bool BansIndustry() const { return tag_s3_banIndustry || tag_s4_banIndustry; }
    /// Whether the age-milestone money offer is closed (S2, S3 or S4).
    bool IgnoresAgeMoney() const { return tag_s2_ignoreAgeMoney || tag_s3_ignoreAgeMoney || tag_s4_ignoreAgeMoney; }
};

}  // namespace events
