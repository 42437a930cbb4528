// The record tables that the game ships, by folder and name below "AutoCreate/". The content build
// packs one file for each and stops when a source is missing; the loader checks that each is present.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace RecordTables {

// Names carry neither the "AutoCreate/" folder nor the ".data" ending; FilePath adds both. Change
// the stated size together with the list. One name too many does not compile, but one too few
// compiles and leaves an empty name at the end, for which FilePath would give "AutoCreate/.data"
// and IsRecordTable("") would be true. The views point at string literals, so they stay valid for
// the whole run.
inline constexpr std::array<std::string_view, 69> kNames{
    "Achievement/AchievementData",
    "Army/ArmyConfigurationData",
    "Army/ArmyInvestLuckyValueData",
    "Army/ArmyQualityLuckyValueData",
    "Army/ArmyResultFightAssetLvData",
    "Army/ArmyResultFightLvData",
    "Army/ArmyTypeData",
    "Army/EnemyAssetData",
    "Army/EnemyData",
    "Army/GeneralData",
    "Bank/BankData",
    "Banquet/BanquetData",
    "Banquet/BanquetValueData",
    "BaseData",
    "BBC/SalinaConfigData",
    "BBC/SalinaData",
    "BBC/SalinaEvent",
    "BBC/SalinaExploitState",
    "Challenge/ChallengeData",
    "Child/CharacterData",
    "Child/GrowUpData",
    "Child/JobData",
    "DailyEvent/DailyEventData",
    "DailyEvent/DailyEventTriggerData",
    "Drama/DramaSeasonData",
    "Drama/DramaSeasonData_S1",
    "Drama/DramaSeasonData_S2",
    "Drama/DramaSeasonData_S4_Events",
    "Drama/DramaSeasonData_S4_Goods",
    "Drama/DramaSeasonReward_S1",
    "Drama/DramaSeasonReward_S2",
    "Drama/DramaSeasonReward_S3",
    "Drama/DramaSeasonReward_S4",
    "Entertain/EntertainBase",
    "Fere/FerePersonData",
    "GameOver/ChildEvaluate",
    "GameOver/FereEvaluate",
    "GameOver/OverTalentPData",
    "Goods/GoodsData",
    "Heirloom/HeirloomBoxTriggerData",
    "Heirloom/HeirloomData",
    "Hook/HookCountLevel",
    "Hook/HookLevel",
    "Hook/HookLoadLevel",
    "Hook/HookPortLevel",
    "Hook/HookReward",
    "Hook/HookSpeedLevel",
    "House/HouseData",
    "Industry/IndustryData",
    "Industry/LandCost",
    "Industry/UpCount",
    "MoodEvent/MoodTriggerData",
    "Payment/Payment_Car_Data",
    "Poetry/PoetryData",
    "Poetry/PoetryValue",
    "Qualify/QualifyingBigLevel",
    "Qualify/QualifyingRankingData",
    "Qualify/QualifyingRewardData",
    "Qualify/QualifyingRivalCharacter",
    "Qualify/QualifyingRivalIncomeRate",
    "Qualify/QualifyingSettlementReward",
    "Qualify/QualifyingSmallLevel",
    "Remark/Remark_Condition_data",
    "Remark/Remark_Content_data",
    "SensitiveWord",
    "SignInReward/SignInReward_7_Data",
    "Sound",
    "Store/StoreData",
    "Talent/TalentData",
};

/// The path of a table's file below the read-only data folder: "AutoCreate/Goods/GoodsData.data".
inline std::string FilePath(std::string_view name) { return "AutoCreate/" + std::string(name) + ".data"; }

// Compares the whole name, case and subfolder included: "Goods/GoodsData" is found, while
// "GoodsData", "goods/goodsdata" and "Goods/GoodsData.data" are not.
inline bool IsRecordTable(std::string_view name) {
    // A plain scan of at most 69 names, so the list needs no sorting and a new name may go
    // anywhere in it.
    for (const auto known : kNames)
        if (known == name) return true;
    return false;
}

}  // namespace RecordTables
