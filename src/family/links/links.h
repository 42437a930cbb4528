// The family's calls into the features beside it: the economy, life events and scenarios, progression,
// the idle port and the platform services. Each call is one function here whose body lives in that
// feature's file beside this header, so that what the family needs of a neighbour is read in one place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/shared_enums.h"
#include "engine/object.h"

namespace economy {
class SpendCtrl;
}  // namespace economy

namespace family {
class ChildEntity;
class DateCtrl;
class BanquetData;
class EntertainCtrl;
}  // namespace family

namespace family::links {

// --- Economy: houses, land, industries, warehouse, bank -------------------------------------------------------
int CurrentHouseId();
int CurrentHouseLevel();
/// Spouses and children the current house allows, its skills and heirlooms included.
int FereLimit();
int ChildLimit();
int IndustryLevel(int industryId);
int LandCount();
void UpdateLandUI();
/// The warehouse view after a change of goods prices.
void UpdateWarehouseView();
void UpdatePackCount();
/// A free lot of goods into the warehouse, as far as its room allows (cash for goods not on offer).
void AddShopItem(int goodsId, std::int64_t count, bool ifShowHint);
/// Extra warehouse rooms at a price each.
void AddRoom(std::int64_t count, double price);

/// One land slot of the industry board, as the children and the banquet rewards see it.
struct IndustrySlot {
    const void* id = nullptr;  ///< the slot itself, for the calls below
    int industryId = 0;
    /// 0 none, 1 being built, 2 open.
    int state = 0;
    int level = 0;
    int levelMax = 0;
    std::string nameKey;
    core::ChildPropertyType type = core::ChildPropertyType::None;
    double curValue = 0;
    double saleMoney = 0;
    engine::Ref<ChildEntity> manager;
};
inline constexpr int kIndustryBuild = 1;
inline constexpr int kIndustryOpen = 2;
/// The slots in display order.
std::vector<IndustrySlot> IndustrySlots();
/// One level up, free of charge.
void UpgradeIndustry(const void* slot);
/// Sold in the normal way: its sale money is paid and the slot freed.
void SellIndustry(const void* slot);
std::string IndustryPropertyWord(const void* slot);
/// The slot's manager (null to clear), and its manager mark refreshed.
void SetIndustryManager(const void* slot, ChildEntity* child);

/// The head bank: 0 none, 1 waiting, 2 building, 3 built.
int BankState();
inline constexpr int kBankBuilt = 3;
/// The head bank's shown name.
std::string BankName();
engine::Ref<ChildEntity> BankManager();
/// The bank's manager (null to clear); the head-bank panel and its danger display follow.
void SetBankManager(ChildEntity* child);
void BankRecordFormerRiskRate();
void BankUpdateUI();
/// Names of the branches waiting to be built.
std::vector<std::string> WaitingBranchNames();
/// Builds the waiting branch of that index, free of charge.
void BuildWaitingBranch(std::size_t index);

/// The spending menu of the entertainment screen: bound at life start, shown again after a pastime.
void SetSpendMenu(economy::SpendCtrl* menu);
void SpendCtrlInit(EntertainCtrl& screen);
void ShowSpendMenu();
void HideSpendMenu();

/// Sells every warehouse lot whole at its average cost times `factor` (banquet reward 3001).
void SellAllLotsAtCost(const BanquetData& banquet);

// --- Life events and scenarios -------------------------------------------------------------------------------
/// The scenario rule flags that the family reads.
struct ScenarioRules {
    bool s1_banFere = false, s4_banFere = false;
    std::vector<int> s1_banFereIds, s4_banFereIds;
    bool s2_banPartOfFamily = false;
    bool s1_loveHasLeastRate = false;
    bool s3_banMood = false, s4_banMood = false;
    bool s1_banBanquet = false, s2_banBanquet = false;
    bool s3_banEnterment = false, s4_banEnterment = false;
    bool s1_banBet = false;
    bool ignoreEntertainTip = false;
    bool s2_meetDailyEventOccasionally = false;
    float s2_rateMeetDailyEvent = 0;
};
ScenarioRules Scenario();
/// Counts one occurrence of a scenario 1 task; outside scenario 1 nothing.
void S1ActSkill(int task);
/// A yearly random event, surely when `forced`.
void ActDailyEvent(bool forced);
/// The poetry quiz's grades finished in this life.
int PoetryFinishedGrades();
/// The asset paid by every won army fight of the record.
std::vector<double> ArmyWonFightAssets();
/// Every army area's enemy assets raised to at least the last asset row's value (banquet reward 5002).
void ArmyRaiseAreas();
/// Salt mines: a sealed owned mine reopened; its name, or empty when none.
std::string ReopenSealedMine();
/// A free mine not owned yet; its shown name, or empty when none.
std::string GrantFreeMine();
/// `extractions` risk-free yields of every working mine; the total, or nothing when none works.
bool YieldWorkingMines(int extractions, double& total);

// --- Progression ---------------------------------------------------------------------------------------------
/// Fires an equipped heirloom's immediate skill; whether it acted.
bool HeirloomActImd(int heirloomId);
/// Fires heirloom 4007's continuous skill when it is equipped (harmony mode).
void HeirloomActHarmony();
/// The popup of an equipped heirloom without its effect.
void HeirloomOnlyShowHint(int heirloomId);
bool HeirloomEquipped(int heirloomId);
void Achievement1002();
/// Whether the 7-day calendar grants this partner, and whether it has been claimed.
bool SignInRewardsFere(int fereId);
bool SignInFereUnlocked(int fereId);
void SignInRefreshRewards();
void DailyMissionExecute(int id, double value, bool isSetValue);

// --- Idle port and services --------------------------------------------------------------------------------------
void HookRefreshRewardRows();
/// The rewarded-video offer that re-rolls the met partners' properties.
void ShowRefreshFereOffer(DateCtrl& dating);

// --- The tutorial and the menu -------------------------------------------------------------------------------
void GuidCheckContinue();
void GuidClose();
/// The ranked-mode tutorial step, and the heirloom pre-tutorial, after the menu's portrait message.
void StartQualifyGuide();
void StartHeirloomGuide();

}  // namespace family::links
