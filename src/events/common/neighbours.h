// What the life events ask of the other features of a life: houses, the warehouse and goods, the bank,
// partners, banquets, achievements, missions, the scenario result screen and videos. Each call does
// nothing (or answers a neutral value) when the controller it reaches is not in the current scene, as
// outside a life. The bodies live in neighbours/, one file per feature.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/common/event_types.h"

namespace economy {
class GoodsData;
}
namespace family {
class FerePersonBase;
}
class TabCtrl_Normal_RedPoint;

namespace events::neighbours {

// --- Economy -----------------------------------------------------------------------------------------------
/// Buys a house through the house-upgrade list without sound, paying its price as any purchase does.
void BuyHouse(int houseID);
/// The warehouse shows its capacity again.
void WarehouseCountUpdate();
/// Adds percentage points to the head bank's storm risk.
void AddBankRisk(double points);
/// This life's copy of a good, or null.
std::shared_ptr<economy::GoodsData> LifeGood(int goodID);
/// The S4 price factor of a good of this life, or null when the life lacks the good.
double* GoodPriceFactor(int goodID);
std::string GoodName(int goodID);
std::string GoodIcon(int goodID);
/// Free goods into the warehouse, as many as fit, without a message.
void GiveGoodsFree(int goodID, long long count);
/// The warehouse lots in warehouse order: the good of each and its count.
struct WarehouseLot {
    int goodID = 0;
    long long count = 0;
};
std::vector<WarehouseLot> WarehouseLots();

// --- Family --------------------------------------------------------------------------------------------------
/// Marries `count` partners drawn one by one from the life's roll pool (never partner 3007), each at
/// full good feeling, counted in the save's married counts, with the wedding sound.
void MarryFromRollPool(int count);
/// The dating and spouse lists are rebuilt (after partners were left out of the life).
void RebuildPartnerLists();
/// The life's copy of a special partner, or null when the life lacks it.
family::FerePersonBase* LifePartner(int fereID);
/// A partner's appear check (2006 after a yearly event, 2007 after a poetry answer).
void PartnerAppearCheck(int fereID);
/// Banquet skill 3003 names the mine it reopened.
void SetBanquetAwardName(const std::string& name);
/// The banquet level-up message may be shown at once, or waits.
void AllowBanquetLevelUpAtOnce(bool allow);
/// The award value of a banquet row (banquet skill 5004's count of free extractions).
double BanquetAwardValue(int banquetID);
/// The number of children of the life.
int ChildCount();
/// The tab group of the life's family panel, or null.
TabCtrl_Normal_RedPoint* FamilyPanelTabs();

// --- Progression ----------------------------------------------------------------------------------------------
void Achievement1008();
void Achievement1011(int years);
void Achievement1050();
/// The `value` of an achievement's row, or nothing.
std::optional<double> AchievementValue(int id);
void ShowAchievement(int id);
void DailyMission(int id);

// --- Online and services -----------------------------------------------------------------------------------
/// The scenario result screen of the life's season; the reward step runs in it.
void ShowScenarioResult(bool leaveEarly);
/// The view-only rank list of a season.
void ShowScenarioRanklist(Drama_Season season);
/// The rewarded video of a scenario play; its reward step counts the play.
void ShowPlayVideo();
/// The rewarded video that doubles a scenario's talent points.
void ShowDoubleTalentVideo();

}  // namespace events::neighbours
