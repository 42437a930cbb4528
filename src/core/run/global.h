// Flags of the process that everyone reads: a life is running, the pending reward of each rewarded-video
// purpose, tutorial and rank-list flags, red dots, the two button tints, and the skill-parameter helpers.
// Nothing here is saved.
#pragma once

#include <string>
#include <vector>

#include "core/shared_enums.h"
#include "engine/routine.h"

class StringToStruct;

namespace core {

class Global {
public:
    /// The flags of this runtime.
    static Global& Instance();

    /// The tutorial life: the life started in first-play mode (never a ranked life).
    bool tag_firstRound = false;
    std::string talentVersion = "1.0.0";
    /// A life is running.
    bool isGameStart = false;
    bool isRetired = false;
    /// Goods that are not on offer this year may be sold at the off-market price.
    bool allowGoodsSealByHalfPrice = true;

    // Pending-reward flags: set when the video of that purpose really starts, cleared by its reward.
    bool tag_delayRetired = false;
    bool tag_rollHeirloomADBox = false;
    bool tag_ADAddMoney = false;
    bool tag_ADAddMoneyNew = false;
    bool tag_ADIndustry = false;
    bool tag_DoubelSciencePointAD = false;
    bool tag_DoubelSciencePointAD_Qualifying = false;
    bool tag_DoubelSciencePointAD_Drama = false;
    bool tag_AddPlayTime_Drama = false;
    bool tag_diamondADReward = false;
    bool tag_getPackRoomAD = false;
    bool tag_refeshFereAD = false;
    bool tag_refeshShopAD = false;
    bool tag_avoidAD = false;
    bool tag_ADHookSpeed = false;
    bool tag_ADHookDouble = false;
    bool tag_ADHook30 = false;
    bool tag_ADDailyMissionDouble = false;

    // Rank lists loaded in the menu or in the life.
    bool tag_finishRanklistNationalLoad_main = false;
    bool tag_finishRanklistNationalLoad_game = false;
    bool tag_finishRanklistLastLoad_main = false;
    bool tag_finishRanklistLastLoad_game = false;
    Drama_Season tag_finishDRHasRewardLoad_main = Drama_Season::None;
    Drama_Season tag_finishDRHasRewardLoad_game = Drama_Season::None;
    Drama_Season tag_finishDRNoRewardLoad_main = Drama_Season::None;
    Drama_Season tag_finishDRNoRewardLoad_game = Drama_Season::None;

    // Guides still to run.
    bool tag_talentGuid = false;
    bool tag_signIn7Guid = false;
    bool tag_heirloomGuid = false;
    bool tag_qualifyGuid = false;

    /// Extra industry upgrades a year granted by idle-port rewards.
    int industryYearUp_ext = 0;

    /// The two shared waits of the timed step routines.
    engine::EndOfFrame waitEndOfFrame{};
    engine::Seconds WaitForOneSeconds{1.0};

    /// Tint of an action button whose cost the cash cannot cover, and of one it can.
    std::string disable_Color = "#ACA6A6FF";
    std::string normal_Color = "#FFFFFFFF";

    // Red dots of the menu's achievement button.
    bool achieve_Masket = false;
    bool achieve_Achievement = false;

    /// Splits a skill-parameter text at ";" and appends one parsed entry per part.
    static void SetSkillParamsList(std::vector<StringToStruct>& list, const std::string& text);
    /// The first entry with this key and level, or null.
    static const StringToStruct* GetParam(const std::vector<StringToStruct>& list, int skillID, int levelID);
    /// The display name of a weekday, or "" for None.
    static std::string GetDayName(Time_Day day);
};

}  // namespace core
