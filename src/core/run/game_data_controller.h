// The run state that every feature reads and writes: process-long tunables and look-ups that table
// loaders fill, and the counters and one-shot flags of the current life. Nothing here is cleared by a
// scene change: init_game starts a life and ResetAllData clears it on the way back to the menu.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/shared_enums.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "tsl/ordered_map.h"

namespace economy {
class GoodsData;
class IndustryData;
class StoreData;
}  // namespace economy
namespace family {
class FerePersonBase;
class CharacterData;
}  // namespace family
namespace events {
class DailyEventData;
}
namespace progression {
class AchievementData;
}
struct AchievementSave;

namespace core {

class GameDataController : public engine::Object {
public:
    /// The one controller of this runtime.
    static GameDataController& Instance();

    // --- Tunables and look-ups of the process --------------------------------------------------------------
    std::string talentVersion = "1.0.0";
    /// Hour of the daily reset, China time.
    int RefreshTimeHour = 5;
    // The random-name lists live with the name pickers of the foundation (RandomNameLists); init_main
    // fills them.
    /// This life's goods, per-life copies by goods id, shared by market, warehouse and skills.
    tsl::ordered_map<int, std::shared_ptr<economy::GoodsData>> itemMidDatas;
    std::vector<std::shared_ptr<economy::IndustryData>> currentIndustry;
    /// The partner template of every partner id.
    tsl::ordered_map<int, std::shared_ptr<family::FerePersonBase>> Appointment_Persons_Datas;
    /// Reputation remark thresholds, ascending, and the remark key of each code.
    std::vector<int> Remark_Reputation_Datas;
    tsl::ordered_map<std::string, std::string> Remark_Content_Datas;
    tsl::ordered_map<int, events::DailyEventData*> dicDailyEventData_all, dicDailyEventData_1001,
        dicDailyEventData_2001, dicDailyEventData_3001, dicDailyEventData_4001, dicDailyEventData_5001;
    tsl::ordered_map<int, economy::StoreData*> dicStoreData_talent, dicStoreData_diamond;
    std::vector<std::string> childName_male, childName_female;
    tsl::ordered_map<int, family::CharacterData*> dicCharacter_Datas;
    bool tag_enterGame = false;
    bool tag_outside = false;
    float time_outside = 0;
    SceneType sceneType = SceneType::Loading;
    /// The hero's current age.
    int year = 20;
    double openBankLimit = 1e9;
    float ADCD_mainGetDiamond = 0;
    /// Mood change collected during the year turn and applied at its end.
    int nextYearMoodSum = 0;
    /// Rewarded-video uses left in this life; put back when the player returns to the menu.
    int getPackRoomTime = 5, refeshFereTime = 3, refeshShopTime = 10, surplusAddMoney = 5;
    int doubleTalentPointTime = 3;
    int hookADMaxCount = 5, hookADRefeshTime = 3599;
    /// Diamonds of a diamond video, by the number already watched today; the last serves beyond the end.
    std::vector<double> listDiamondADReward = std::vector<double>(12, 40.0);
    int dramaADLimit_playTime = 3;
    /// Gates on the total talent level.
    int qualifyUnlockLv = 5, heirloomUnlockLv = 3, hookUnlockLv = 1;
    int heirloomADBoxLimit = 10;
    int recordLimit_house_1005 = 10000;
    int roomLimit = 999;
    double assetLv1 = 1e6, assetLv2 = 1e7, assetLv3 = 1e8, assetLv4 = 1e9, assetLv5 = 1e10, assetLv6 = 1e12;
    bool hasInitName = false;
    /// A warm life: softened odds for a player with several lives behind them.
    bool tag_warm = false;
    int warmFrontier = 3;
    double HeirloomSkillCoeffient_4009 = 5;
    /// Written from partner row 0; nothing reads it.
    float nullFereOriginalWeight = 0;

    // --- The current life -----------------------------------------------------------------------------------------
    std::vector<std::shared_ptr<economy::GoodsData>> currentItems;
    tsl::ordered_map<int, int> dicSignIn7Fere;
    int sealShopItemAddReputation = 0;
    bool tag_sellNotChooseGoods = true;
    bool tag_goodMulPrice_1001 = false;
    int yearNum = 0;
    bool tag_heirloomSkillEnable3003 = true;
    bool tag_hasOpenBank = false, tag_hasOpenBankBranch = false;
    bool tag_hasOperateGood1005 = false;
    bool tag_triggerMoodDown = false, tag_triggerMoodUp = false;
    bool tag_triggerAssetViolent = false;
    bool tag_fere3007ChooseSkill = false;
    bool tag_ignoreMoodChange = false;
    float fereWelcomeDelay = 1;
    bool tag_testWarm = false;
    bool tag_beginShowBanquetMsg = false;
    Time_Day dramaCurDay{};
    bool tag_actDrama = false;
    Drama_Season drama_season = Drama_Season::None;
    tsl::ordered_map<int, AchievementSave*> dicACMSave;
    tsl::ordered_map<int, progression::AchievementData*> dicACMOriData;
    /// The achievements reached in this life, in the order reached.
    tsl::ordered_map<int, progression::AchievementData*> dicACMRecord;
    bool tag_sealEearning = true;

    /// Per-life counters; game over adds the first eight to the career totals of the save.
    double collectSalina = 0, sealEearning = 0, expandRoom = 0, buildUpIndustry = 0, upGradeHouse = 0, fereIncident = 0,
           industryBreakUpTime = 0, bankBreakUpTime = 0, meetFereTime = 0, bugLand = 0, fereCount = 0, childCount = 0,
           bugSalina = 0;

    /// The single-round achievement of that id can still be reached in this life.
    bool tag_acm1001 = true, tag_acm1002 = true, tag_acm1003 = true, tag_acm1004 = true, tag_acm1006 = true,
         tag_acm1007 = true, tag_acm1008 = true, tag_acm1009 = true, tag_acm1010 = true, tag_acm1011 = true,
         tag_acm1050 = true;

    // --- Operations ----------------------------------------------------------------------------------------------
    /// Builds the random-name lists once per process; run on the hero's object.
    engine::Routine init_main();
    /// Start of a life: the age is the hero's starting age.
    void init_game();
    /// Return to the menu.
    void ResetAllData();
    void GameOver();
    /// Today's weekday by the device's local clock.
    Time_Day GetCurDay() const;
    /// Counts a marriage with this partner in the save, for the save's partner sex.
    void RecordFere(int fereId);
    AchievementSave* GetAchievementSave(int id) const;
    /// Adds the achievement's row to this life's list unless it is there.
    void RecordAchievement(int id);
    /// The device's anonymous player id, made once.
    std::string GetGuestId();
};

}  // namespace core
