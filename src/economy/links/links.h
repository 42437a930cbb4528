// The economy's calls into the partner features: partners and family, life events and scenarios,
// progression, the video and archive services, and the life screen's bars. Each call is one function
// here with one body: the scenarios' and the bars' beside this header, the others in the links/ folder
// of the feature they reach.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.h"

namespace family {
class ChildEntity;
class BanquetData;
}  // namespace family
namespace events {
class DramaSeasonData_S4_Goods;
}
class TabCtrl_Normal;

namespace economy {
class GoodsShop;
class BankArea_Main;
class SpendCtrl;
}  // namespace economy

namespace economy::links {

// --- Scenarios (life events) ----------------------------------------------------------------------------
/// Scenario 2's income share of last year, 0 outside it.
double S2MulLastYear();
/// Scenario 3 multiplies price ranges by this (1 when its rule is off).
double S3GoodsPriceFactor();
bool S3ShortGoodPrice();
bool S3BanUpgradeRoom();
bool S3ShowSpecialHint();
bool S3BanSealBank();
double S3ExBuyRoom();
int S3ExBankBrokeReputation();
bool S4MulGood();
bool S4RequireTargetGoods();
double S4BorderGoodMaxPrice();
/// Scenario 4's price warning instead of a purchase.
void S4ShowBuyWarning();
/// Scenario 4's hoarding row of a goods, linked to the life's copy; null when none.
const events::DramaSeasonData_S4_Goods* S4GoodsRow(std::int32_t goodsId);
/// Clears scenario 4's hoard hint flag and tells whether it was set.
bool S4TakeHoardHint();
bool S4BanHouse(std::int32_t houseId);
/// Counts one occurrence of a scenario 1 task (1002 a High sale, 1004 a branch, 1005 a level-8 industry).
void S1ActSkill(int task);
/// Opens the poetry quiz's grades below `finishLevel`.
void PoetrySetCanChallenge(int finishLevel);

// --- Partners and family ---------------------------------------------------------------------------------
/// Banquet row 4002's award factor, while banquet skill 4002 is pending; 1 otherwise.
double Banquet4002Factor();
double BanquetAwardValue(const family::BanquetData& banquet);
/// Partner 1002's count of goods sold at a profit.
void Fere1002CountSale(std::int64_t units);
/// After a paid industry upgrade, partner 2002 may appear.
void Fere2002CheckAppear();
struct ChildView {
    std::string name;
    std::string sexIcon;
    bool adult = false;
};
/// The life's children, in order.
std::vector<ChildView> Children();
std::string ChildName(const family::ChildEntity& child);
std::string ChildSexIcon(const family::ChildEntity& child);
double ChildIndustryCoefficient(const family::ChildEntity& child);
double ChildBankCoefficient(const family::ChildEntity& child);
/// The child leaves its post and goes back to work.
void ChildGoToWork(family::ChildEntity& child);
/// The child's list entry and detail panel follow its post.
void ChildRefreshViews(family::ChildEntity& child);
/// Every child's detail panel follows the house.
void ChildrenRefreshDetails();
/// The family panel on its child tab, where the player picks a manager.
void ShowFamilyChildTab();
int PartnerCount();
int ChildCount();
/// The partner slots and child panel follow the house limits.
void FereInitForHouse();
void FereCreateSlots();
void ChildShowRefresh();
/// Selling the house: every partner leaves, taking the children along.
void DivorceEveryone();
/// The spend hub's pastimes.
void SpendInit(SpendCtrl& hub);
void ShowTalkWill();
void ShowDrinksanhua();
void ShowBet();
void ShowBanquet();
void CloseSpendPanels();

// --- Progression ----------------------------------------------------------------------------------------
/// Fires an equipped immediate heirloom skill; whether it acted.
bool HeirloomAct(int skillId);
bool HeirloomEquipped(int heirloomId);
void Achievement1001();
void Achievement1004();
void Achievement1009(int years);
void Achievement1010(int years);
/// The target value of an achievement row; 0 when absent.
double AchievementValue(int id);
int DailyMissionGoodsId();
int DailyMissionIndustryId();
int DailyMissionId();
int DailyMissionIdOfIndustry(int industryId);
void DailyMissionExecute(int id, double value, bool isSetValue);
void DailyMissionJudgeAchievement(int id, double value, bool isSetValue);
void TalentRedPoint();

// --- Videos and the menu ------------------------------------------------------------------------------------
/// The market-refresh offer for this market.
void ShowRefreshShopOffer(GoodsShop& shop);
void ShowPackRoomVideo();
/// The industry video offer: uses left, and its panel (the board's video button opens it).
bool IndustryVideoHasUse();
void ShowIndustryVideoOffer();
/// The archive's goods red dot is hidden and the menu's dot re-evaluated.
void ArchiveCloseMaskPoint();
/// The life screen's normal bar of system buttons, shown in place of the business bar.
void ShowNormalSysBar();
/// The normal bar's tab group, or nothing outside a life.
TabCtrl_Normal* NormalSysTabs();

}  // namespace economy::links
