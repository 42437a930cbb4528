// The hero of the current life. It outlives every life, so nothing is cleared by a scene change: Init
// starts a life and ResetData prepares the next one on the way back to the menu. Nothing of it is saved.
//
// The modifier fields (names beginning adj or discount, or ending Rate) are the channel through which the
// skills of houses, partners, banquets, talents and heirlooms change the rules of other features: the
// writer sets the value when its skill takes effect, the reader applies it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/shared_enums.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/scrambled.h"

namespace economy {
class GoodsItem_Pack;
class Industry_Type_pf;
class GoodsData;
}  // namespace economy
namespace family {
class FerePersonBase;
}

namespace core {

class Player : public engine::Object {
public:
    template <class T>
    using Scrambled = engine::Scrambled<T>;
    using Fere = family::FerePersonBase;
    using FereList = std::vector<engine::Ref<Fere>>;

    /// The hero of this runtime.
    static Player& Instance();

    // --- Identity, cash and ages ---------------------------------------------------------------------------
    int difficult_P = 5, simple_P = 10;
    /// Total assets at game over from which the identity roll is unlocked in the save.
    std::int64_t unlockRollIdentityMoney = 10'000'000;
    int difficult_Money = 5000, normal_Money = 10000, simple_Money = 100000;
    Identity m_Identity = Identity::Normal;
    double tempMoney = 100000;
    Scrambled<int> reputation = 0;
    Scrambled<double> money = 5000;
    /// The retirement age.
    Scrambled<int> year_Max = 50;
    /// The age at which a life starts, and the retirement age it starts with.
    Scrambled<int> initAge = 18;
    Scrambled<int> overAge = 60;
    double totalIndustryMoney = 0;
    std::int64_t totalPackMoney = 0;
    std::int64_t shareMoney = 20000;
    /// Total assets captured at game over or early retirement.
    Scrambled<double> gameOverMoney = 0;
    /// Goods already sold at a profit once; spans every life of the process.
    std::vector<std::string> listItemName;

    // --- Partners: the married ones, by property, and the combined set --------------------------------------
    FereList listFere, listFereHeaven, listFereEarth, listFereMan, listFereHarmoney, listFereCombine;
    int curFereSkillLevel = 1;
    int marriredTime = 0;
    bool tag_fereIncidentHappen = false;

    // --- Mood -----------------------------------------------------------------------------------------------------
    Scrambled<int> moodWave_count = 0;
    int initMood = 50;
    Scrambled<int> mood = 0;
    MoodState moodState = MoodState::Normal;
    Scrambled<int> moodRecoverTime = 0;
    int moodRecoverTimeDefault = 2;
    bool tag_keepMood50 = false;
    Scrambled<double> lastTotalMoney = 0;
    Scrambled<double> currentTotalMoney = 0;

    // --- Health: nothing changes it during play -----------------------------------------------------------------
    int health = 100;
    int illFreezeTime = 2;
    int currentillTime = -1;
    int ill_P = 25, ill_Money = 500000, ill_decHealth = 10;
    /// Least total assets at the start of a year for the asset mood rule.
    double moodEventHighMoney = 300000, moodEventLowMoney = 300000;
    /// Growth and shrink ratios of total assets that change the mood.
    double ill_Height = 3, ill_low = 0.333;
    bool tag_assetHighChangeMood = false, tag_assetLowChangeMood = false;

    // --- Goods and industries ---------------------------------------------------------------------------------------
    /// The warehouse stacks, in the order each kind first entered.
    std::vector<std::shared_ptr<economy::GoodsItem_Pack>> m_Items;
    /// The land slots, empty plots included; the industry board keeps this very list.
    std::vector<engine::Ref<economy::Industry_Type_pf>> m_Industry_List;

    // --- Modifiers --------------------------------------------------------------------------------------------------
    double adjHeirloom_4008_0 = 0;
    int adjHeirloom_4008_1 = 0;
    double adjFere_2007 = 0, adjFere_3012 = 0, adjBanquet_3004 = 0, adjFere_2004 = 0, adjFere_2005 = 0,
           adjFere_2006 = 0, adjFere_3010 = 0, adjFere_3011 = 0;
    double adjHeirloom_1001 = 0, adjHeirloom_1002 = 0;
    double adjHouse_1001 = 0, adjHouse_1002 = 0;
    int adjHouse_1003 = 0;
    float adjHouse_1004 = 0;
    int adjHouse_1005 = 0;
    double adjHouse_1006 = 0, adjHouse_1007 = 0;
    int adjHouse_1008 = 0, adjHouse_1009 = 0;
    float adjHouse_1010_0 = 0, adjHouse_1010_1 = 0;
    double adjHouse_1011 = 0, adjHouse_1012 = 0;
    int adjHouse_1013 = 0;
    float adjTalent1008 = 0;
    int adjFereLimit = 0, adjChildLimit = 0;
    double adjChildGrowUpRateMul = 0;
    double adjGoodMulPrice_1001 = 1;
    double adjSalinaRiskRate_fere3009 = 0;
    double adjDailyTriggerRate_fere2003 = 0;
    double adjRougePriceMul = 0, adjIndustryUpgradeRate = 0, adjOneMoreYear = 0;
    /// Percentage bonus on the talent points won at the end of a life.
    double adjGetTalentPointUp = 0;
    double adjSealGoodsGetRoomRate = 0;
    double adjFereIncidentCostSub_heirloom = 0, adjFereIncidentCostSub_talent = 0;
    float adjHouseReputationUp = 0, adjFreeBuyLand = 0, adjDailyEventReputationUp = 0, adjMoodEventRate = 0;
    double industryBrokenRate = 0;
    float fereIncidentChangeRate = 0;
    double industryCloseReturnRate = 0;
    double industry1003IncomeMul = 0, industry1008IncomeMul = 0, industryIncomeMul_talent = 0;
    double discount_buyLand_fere = 0, discount_BuyLand_talent = 0, discount_BuyItem = 0;
    double discoun_house_fere = 0, discoun_house_talent = 0;

    // --- Warehouse limits and further skill values ---------------------------------------------------------------
    int packItemType_Conut = 5;
    std::int64_t item_MaxCount = 100;
    std::int64_t item_CurrentCount = 0;
    std::int64_t gamblingMoney = 0;
    bool tag_mustpregnant = false;
    bool tag_resurgence = false, tag_upChildrenCount = false;
    int childrenHighestLimit = 6;
    bool tag_allowSealNotShow = false;
    double SealNotShowMul = 3;
    float rollNullFereRate = 1;
    double sealItemUpRate = 0;
    double sealIndustryUpRate = 0;
    float gamblingRate = 0;
    double reputationTriggerRate = 0;
    double rateForTalentPoint = 1;
    double rateForTalentPoint_talent = 0;

    // --- Banquet skill flags ---------------------------------------------------------------------------------------
    bool isFinishedBanquetSkill_1004 = false, isFinishedBanquetSkill_2001 = false, isFinishedBanquetSkill_2002 = false;
    int finishedBanquetSkill_2003 = 0;
    bool isFinishedBanquetSkill_3003 = false, isFinishedBanquetSkill_4002 = false, isFinishedBanquetSkill_4004 = false,
         isFinishedBanquetSkill_5003 = false;

    // --- The life's record and its measures -------------------------------------------------------------------------
    std::vector<std::string> m_RecordList;
    bool isMillionaire = false, isMultimillionaire = false, isBillionaire = false;
    bool isTop_1 = false, isTop_2 = false, isTop_3 = false;
    bool isCreateCompany = false, isCloseCompany = false;
    /// Highest total assets of the life.
    Scrambled<double> totalMoneyMax = 0;
    double industrySeal = 0, shopSeal = 0, salinaSeal = 0, bankSeal = 0;
    Scrambled<int> entertainCount = 0;
    double betMoney = 0;

    // --- Per-year flags and the rest
    // ----------------------------------------------------------------------------------
    bool tag_ShowGoodsMsgYear = true;
    bool tag_ShowIncomeMsgYear = true;
    bool tag_idleAbout = false;
    std::int64_t eachIncomeMoney = 0;
    bool tag_sealItemDoublePrice = false;
    double sealItemDoublePriceMul = 2;
    bool tag_starWithNothing = false, tag_GetChildWhenOld = false, tag_childOwnHundredMillion = false,
         tag_aheadRich = false, tag_SonAndDaughter = false, tag_PoorFamilyBestChild = false, tag_GodFavoredOne = false,
         tag_TimesFigures = false;
    /// Achievement 1012 was reached in this life.
    bool isFinishAchievement1012 = false;
    bool isStartRecord = false;

    // --- Derived values ---------------------------------------------------------------------------------------------
    /// The land price factor, never below 0.
    double Discount_BuyLand() const;
    /// The house price factor, never below 0.
    double Discoun_house() const;
    float AdjDailyEventReputationUp() const;
    double RateForTalentPoint() const;
    /// The factor on every mood change, never below 0.
    double AdjMoodChange() const;

    // --- A life --------------------------------------------------------------------------------------------------
    /// Start of a life (begin-game step 3).
    void Init();
    /// Return to the menu: zeroes reputation, modifiers, spouse lists and one-shot flags.
    void ResetData();
    /// Identity, starting cash and the first record line.
    void CalculateIndentity();

    // --- Partners --------------------------------------------------------------------------------------------------
    void ClearAllFere();
    void AddOrRemoveFere(Fere& fere, bool add);
    void AllFereMoveToHarmoneyList();
    /// Recomputes the combined set and its level.
    void CombineFere();
    void UpdateFereSkillMul();
    void ClearFereLoveTime();
    void RollProperty() {}

    // --- Mood and reputation
    // ------------------------------------------------------------------------------------------
    void ChangeMood(int change);
    void SetMoodToTarget(int value) { mood = value; }
    void AddMoodCount();
    void UpdateMoodBoomStateTime();
    void GetLastMoodOnNextYear();
    void CalGoodsChangeMood();
    void CalIndustryValueChangeMood();
    void UpdateLastTotalMoney();
    void UpdateCurrentTotalMoney();
    int GetReputation() const { return reputation; }
    void ChangeReputation(int change);
    void SetReputationToTarget(int value) { reputation = value; }
    void DetectAchievement1012(int reputationValue);
    int GetHealth() const { return health; }
    void ChangeHealth(int change);
    int GetCurrentillTime() const { return currentillTime; }

    // --- Totals, records and timers ----------------------------------------------------------------------------------
    /// Cash, warehouse, industries, salt mines, houses and the main bank: only called during a life.
    double GetTotalMoney();
    double GetTotalMoneyMax() const { return totalMoneyMax; }
    /// Highest assets and the one-time milestone lines.
    void RecordByTotalMoney();
    void addPlayerRecord(const std::string& line) { m_RecordList.push_back(line); }
    const std::vector<std::string>& GetPlayerRecord() const { return m_RecordList; }
    void AddMaxYear(int years) { year_Max += years; }
    /// Starts the one-second daily-refresh watcher once per process.
    void StartRecordTime();
    void RefreshSignInTime(const std::string& stamp);
    /// Builds the random-name lists on this object, so that they survive a scene change.
    void StartInitName();
    /// Ages every warehouse stack by one year.
    void UpdateDuration();

    // --- Warehouse and industries (rules of the economy)
    // ---------------------------------------------------------------
    const std::vector<std::shared_ptr<economy::GoodsItem_Pack>>& GetPackItems() const { return m_Items; }
    std::int64_t GetItemCurrentCount() const { return item_CurrentCount; }
    std::int64_t GetPackTotalMoney() const { return totalPackMoney; }
    int BuyItemToPack(economy::GoodsItem_Pack& item);
    int BuyItemToPackForAppointment(economy::GoodsItem_Pack& item);
    bool IfNeedProtect();
    void BuyPackRoom(std::int64_t count, double perRoomPrice);
    void BuyPackRoom(double count, double perRoomPrice);
    void UpdatePackTotalMoney(bool tag_allowResetMul);
    int GetIndustryCount() const { return static_cast<int>(m_Industry_List.size()); }
    std::vector<engine::Ref<economy::Industry_Type_pf>>& GetIndustryList() { return m_Industry_List; }
    double GetTotalIndustryMoney();

private:
    void ResetModifiers();
    engine::Routine RecordRefreshTime();
    engine::Routine InitNameRoutine();
};

/// A partner's property: one per partner, made with it.
class PropertyBase {
public:
    std::string name;
    PropertyType type = PropertyType::None;

    /// Heaven, Earth or Man with equal chance; Harmoney in harmony mode.
    void RollType(bool harmonyMode);
    /// The same from a generator seeded with `seed`.
    void RollType(bool harmonyMode, int seed);
    static std::string GetPropertyName(PropertyType type);
    void SetPropertyType(PropertyType value) { type = value; }
    PropertyType GetPropertyType() const { return type; }
};

}  // namespace core
