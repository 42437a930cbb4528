// The one record that survives from launch to launch. Each feature owns its own fields and changes them
// on the live record, PlayerPrfsTools::PlayData(), then asks the save service to store it. The record is
// stored as JSON with one member per field, named exactly as the field (misspellings included: they are
// the stored names), in declaration order. A member that stored JSON lacks keeps its default here, and
// unknown members are ignored, so records saved by older versions gain new fields.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scrambled.h"
#include "foundation/save/save_enums.h"

struct GiftState {
    std::string giftName;
    bool state = false;
    bool operator==(const GiftState&) const = default;
};

struct GiftStateList {
    std::vector<GiftState> giftList;
    bool operator==(const GiftStateList&) const = default;
};

struct DailyMissionData {
    static constexpr std::size_t kValueCount = 51;
    bool isEligibleForAward = false;
    std::vector<std::int32_t> ID_MissionList;
    std::int32_t missionAccomplishedCount = 0;
    bool isFinished = false;
    bool isInitToday = false;
    std::vector<double> values = std::vector<double>(kValueCount, 0.0);
    bool operator==(const DailyMissionData&) const = default;
};

struct AchievementLevel {
    static constexpr std::size_t kFinishedCount = 51;
    std::int32_t treasure = 0;
    std::int32_t honor = 0;
    std::int32_t matchmaker = 0;
    std::int32_t exhausted = 0;
    std::int32_t opportunity = 0;
    std::int32_t transaction = 0;
    std::int32_t industry = 0;
    std::int32_t collapse = 0;
    std::int32_t harmonious = 0;
    std::int32_t broken = 0;
    bool isInit = false;
    std::vector<bool> isFinishedAchievements = std::vector<bool>(kFinishedCount, false);
    bool operator==(const AchievementLevel&) const = default;
};

struct FereMarried {
    std::int32_t fereID = 0;
    std::int32_t marriedCount = 0;
    bool operator==(const FereMarried&) const = default;
};

struct FereMarriedList {
    std::vector<FereMarried> FemaleFereMarriedList;
    std::vector<FereMarried> MaleFereMarriedList;
    bool operator==(const FereMarriedList&) const = default;
};

struct GoodsState {
    std::int32_t leafID = 0;
    bool tag_sell = true;
    bool tag_unlock = true;
    bool operator==(const GoodsState&) const = default;
};

struct GoodsStateList {
    std::vector<GoodsState> listGoodsState;
    bool operator==(const GoodsStateList&) const = default;
};

struct HeirloomSave {
    std::int32_t ID = 0;      ///< the heirloom table's id
    std::int32_t markID = 0;  ///< this heirloom's own id
    bool tag_equip = false;
    HeirloomQuality quality = HeirloomQuality::None;
    std::int32_t star = 0;
    bool operator==(const HeirloomSave&) const = default;
};

struct HeirloomSaveList {
    static constexpr std::int32_t kEmptySlot = -1;
    std::int32_t curMarkID = 0;  ///< the next heirloom's mark id
    std::vector<HeirloomSave> listHeirloomSaveN;
    std::vector<HeirloomSave> listHeirloomSaveR;
    std::vector<HeirloomSave> listHeirloomSaveSR;
    std::vector<HeirloomSave> listHeirloomSaveSSR;
    std::vector<std::int32_t> listEquip{kEmptySlot, kEmptySlot, kEmptySlot};

    /// The list of one of the four qualities N, R, SR and SSR; null for any other.
    std::vector<HeirloomSave>* GetSaveList(HeirloomQuality quality);
    bool operator==(const HeirloomSaveList&) const = default;
};

struct HeirloomEquipGrooveUnlockSave {
    std::vector<std::int32_t> listUnlock{1, 0, 0};  ///< 1: the slot is unlocked
    bool operator==(const HeirloomEquipGrooveUnlockSave&) const = default;
};

struct CurQualifyingMsg {
    Qualifying_BigLevel bigLv = Qualifying_BigLevel::Qingtong;
    Qualifying_SmallLevel smallLv = Qualifying_SmallLevel::Level3;
    std::int32_t curIntegral = 0;
    bool operator==(const CurQualifyingMsg&) const = default;
};

struct TalentSaveLeaf {
    std::int32_t leafID = 0;
    std::int32_t curLevel = 0;
    bool operator==(const TalentSaveLeaf&) const = default;
};

struct TalentSave {
    std::vector<TalentSaveLeaf> allLeaves;
    bool operator==(const TalentSave&) const = default;
};

struct HookSaveData {
    std::int32_t hook_Lv = 1;
    double hook_money = 80;
    double hook_totalMoney = 0;
    double hook_LvMoney = 0;
    std::int32_t ship_countLv = 1;
    std::int32_t ship_loadLv = 1;
    std::int32_t ship_speedLv = 1;
    std::int32_t port_Lv = 1;
    std::vector<std::string> save_PortList;
    float adTime_remain = -1;
    std::string incomeTime;
    bool operator==(const HookSaveData&) const = default;
};

struct HookRewardData {
    std::vector<std::int32_t> rewardRecord;
    bool operator==(const HookRewardData&) const = default;
};

struct SignInExtRewardRec {
    std::vector<std::int32_t> listExt;
    bool operator==(const SignInExtRewardRec&) const = default;
};

struct AchievementSave {
    std::int32_t markID = 0;
    double count = 0;
    bool tag_get = false;
    bool tag_getReward = false;
    bool operator==(const AchievementSave&) const = default;
};

struct AchievementSaveList {
    std::vector<AchievementSave> listACMSave;
    bool operator==(const AchievementSaveList&) const = default;
};

/// The fields in stored order. Comments name the owning feature where it is not obvious.
struct LocalSelfJsonData {
    bool tag_unlockRollIdentity = false;
    bool tag_FirstTimeIn = true;  ///< the tutorial is still running
    bool tag_FirstTimeInQuailifying = false;
    Sex fereSex = Sex::Female;
    std::string name;
    double historicHighMoney = 0;
    double allRound = 0;
    double retireMoneyAvg = 0;
    std::string onHookAdSpeedTime = "5/23/2019 0:00:00 AM";
    std::string onHookAd30Time = "5/23/2019 0:00:00 AM";
    std::int32_t diamondAdTime = 0;
    std::int32_t curSeason = 1;
    std::int32_t wangzheMedalTime = 0;
    std::int32_t millionaireTime = 0;
    std::int32_t multimillionaireTime = 0;
    std::int32_t oneHundredMillion = 0;
    // The four reputation counters read as if named backwards: unknownTime counts the most famous lives.
    std::int32_t unknownTime = 0;
    std::int32_t littleFameTime = 0;
    std::int32_t wellKnownTime = 0;
    std::int32_t LegendsTime = 0;
    engine::Scrambled<double> talentPoint = 180;
    engine::Scrambled<double> diamond = 0;
    std::string talentVersion = "1.0.0";
    bool tag_deleteAD = false;  ///< debug switch, stays off
    bool tag_Sound = true;
    bool tag_BgSound = true;
    bool tag_comment = false;
    bool tag_unlockQualifying = false;
    bool tag_unlockFamilyInfluence = false;
    bool tag_unlockHeirloom = false;
    std::string familyInfItemCurLevel;
    std::int32_t doublePointTimes = 0;
    std::int32_t doublePointTimes_AD = 0;
    std::int32_t hook_Income_ADCount = 0;  ///< 5 after every daily reset
    std::int32_t hook_adTime_remain = 1800;
    bool tag_onHookGuid = false;
    GiftStateList m_GiftStateList;
    DailyMissionData dailyMissionData;
    AchievementLevel achievementLevel;
    FereMarriedList fereMarriedList;
    GoodsStateList goodsStateList;
    HeirloomSaveList heirloomSaveList;  ///< stored apart, under its own key
    HeirloomEquipGrooveUnlockSave heirloomEquipGrooveUnlockSave;
    bool tag_freeLottery = true;
    std::int32_t heirloomADBoxTime = 0;
    std::int32_t heirloomSilverTime = 0;
    std::int32_t heirloomGoldTime = 0;
    std::int32_t heirloomRamdomSSR = 0;
    CurQualifyingMsg m_CurQualifyingMsg;
    TalentSave talentSave;
    HookSaveData hookSave;
    HookRewardData hookReward;
    std::string signInTime_7 = "5/23/1949 0:00:00 AM";
    std::int32_t signInRewardIndex_7 = -1;
    bool tag_signInGetAward_7 = false;
    bool tag_signInAllowAward_7 = true;
    std::string gameVersion = "0.0.0";
    bool isCompleteChallenge = false;
    bool isCompleteAchievement_1012 = false;
    bool isCompleteAchievement_1014 = false;
    bool isShowAchievement_1014 = true;
    std::int32_t warmCal = 0;
    SignInExtRewardRec signInExtRewardRec;
    std::int32_t dramaPlayCount = 0;
    std::int32_t dramaADcount = 0;
    Time_Day dramaPlayDay = Time_Day::None;
    double dramaBestRecord_s1 = 0;
    double dramaBestRecord_s2 = 0;
    double dramaBestRecord_s3_1 = 200000000000.0;
    double dramaBestRecord_s4 = 0;
    double dramaBestRecord_s5 = 0;
    double dramaBestRecord_s6 = 0;
    double dramaBestRecord_s7 = 0;
    AchievementSaveList achievementSaveList;
    // Career totals, added to at the end of each life.
    double cumulationMoney = 0;
    double cumulationReputation = 0;
    double cumulationMeetFere = 0;
    double collectSalina = 0;
    double sealEearning = 0;
    double expandRoom = 0;
    double buildUpIndustry = 0;
    double industryBrokeDown = 0;
    double bankBreakUpTime = 0;
    double upGradeHouse = 0;
    double fereIncident = 0;
    bool tag_famousFamily = false;

    /// A complete, independent copy.
    LocalSelfJsonData Clone() const { return *this; }
    bool operator==(const LocalSelfJsonData& other) const;
};

/// The stored JSON of a record, compact. `FromSaveJson` throws SaveJsonError on text that is not a JSON
/// object; members of the wrong type keep their defaults.
struct SaveJsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
std::string ToSaveJson(const LocalSelfJsonData& record);
std::string ToSaveJson(const HeirloomSaveList& list);
void FromSaveJson(std::string_view json, LocalSelfJsonData& record);
void FromSaveJson(std::string_view json, HeirloomSaveList& list);
