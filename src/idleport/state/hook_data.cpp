/*
 * Holds the rules by which the port earns, spends and rises. Income enters through AddIncome,
 * which also settles the port level; purchases take their price from the same cost getters that
 * the screen reads. Costs and effects are looked up in the level tables at each call and not
 * stored, so a changed level counts at once. ReadFrom and WriteTo carry the state to and from the
 * save record.
 */
#include "idleport/state/hook_data.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/save/player_prfs_tools.h"
#include "idleport/hubs.h"
#include "idleport/tables/level_tables.h"

namespace idleport {
namespace {

constexpr double kFirstVisitMoney = 80;

template <class Model>
std::int32_t RowCount() {
    return static_cast<std::int32_t>(Model::Instance().GetList().size());
}

/// The ship price at a level, or -1 from the table's last row on.
template <class Model>
double ShipCost(std::int32_t level) {
    if (level >= RowCount<Model>()) return -1;
    const auto* row = Model::Instance().Get(level);
    return row ? row->costMoney : -1;
}

const HookPortLevel* HarbourRow(std::int32_t level) { return HookPortLevelDBModel::Instance().Get(level); }

// The inner max keeps the upper bound at 1 or more when a table is empty; std::clamp needs a lower
// bound that is not above the upper one.
std::int32_t Clamp(std::int32_t value, std::int32_t rows) { return std::clamp(value, 1, std::max(1, rows)); }

}  // namespace

float SpeedCoefficient(std::int32_t speedLevel) { return 1.0f + 0.75f * static_cast<float>(speedLevel - 1); }

void HookData::AddIncome(double income) {
    // The sums part ways later: purchases lower hook_money and level rises lower hook_totalMoney,
    // so spending never sets back the progress to the next level.
    hook_money += income;
    hook_totalMoney += income;
    hook_LvMoney += income;
    UpdateLv();
}

void HookData::UpdateLv() {
    // One large income can pass several levels, so the cost is read anew each round. With 250
    // gathered and costs of 100 and then 120, two levels pass and 30 remains. A cost of -1 ends
    // the loop.
    for (double cost = GetUpLvCost(); cost > 0 && hook_totalMoney > cost; cost = GetUpLvCost()) {
        hook_totalMoney -= cost;
        hook_Lv += 1;
    }
}

double HookData::GetUpLvCost() const {
    // Unlike the ship prices, the last row still counts here: with 50 rows, level 50 has a cost
    // and level 51 is the first without one.
    if (hook_Lv > RowCount<HookLevelDBModel>()) return -1;
    const auto* row = HookLevelDBModel::Instance().Get(hook_Lv);
    return row ? row->lvMoney : -1;
}

double HookData::GetUpCountCost() const { return ShipCost<HookCountLevelDBModel>(ship_countLv); }
double HookData::GetUpLoadCost() const { return ShipCost<HookLoadLevelDBModel>(ship_loadLv); }
double HookData::GetUpSpeedCost() const { return ShipCost<HookSpeedLevelDBModel>(ship_speedLv); }

double HookData::GetUpPortLv() const {
    const auto* row = HarbourRow(std::min(port_Lv, RowCount<HookPortLevelDBModel>()));
    return row ? row->costPoint : 0;
}

float HookData::GetShipLoad() const {
    const auto& rows = HookLoadLevelDBModel::Instance().GetList();
    // A level below 1 wraps round to a huge index, so the one bounds test below catches both ends
    // and gives 0.
    const auto index = static_cast<std::size_t>(ship_loadLv - 1);
    return index < rows.size() ? rows[index].loadValue : 0;
}

float HookData::GetShipSpeedCa() const { return SpeedCoefficient(ship_speedLv); }

float HookData::GetShipSpeed(float ship_speedCa) const {
    // Each whole point of the coefficient above 1 adds 2.5 to a base of 100. Level 2 has the
    // coefficient 1.75, which gives 101.875, rounded to 102.
    const double speed = ((static_cast<double>(ship_speedCa) - 1) / 40 + 1) * 100;
    return static_cast<float>(engine::RoundToInt(speed));
}

std::int32_t HookData::GetExtraPortCount() const {
    const auto* row = HarbourRow(port_Lv);
    return row ? row->awardPortCount : 0;
}

double HookData::GetExtraAdd() const {
    const auto* row = HarbourRow(port_Lv);
    // A row value of 125.5 gives a bonus of 25: the fraction is cut off.
    return row ? std::trunc(static_cast<double>(row->extraAdd) - 100) : 0;
}

void HookData::DoUpCount() {
    const double price = GetUpCountCost();
    // The second test is needed at the top level, where the price is -1: the money would cover it,
    // and subtracting it would add money.
    if (hook_money < price || price <= 0) return;
    hook_money -= price;
    ship_countLv += 1;
}

void HookData::DoUpLoad() {
    const double price = GetUpLoadCost();
    if (hook_money < price || price <= 0) return;
    hook_money -= price;
    ship_loadLv += 1;
}

void HookData::DoUpSpeed() {
    const double price = GetUpSpeedCost();
    if (hook_money < price || price <= 0) return;
    hook_money -= price;
    ship_speedLv += 1;
}

std::int32_t HookData::DoUpPortLevel(std::int32_t oldExtraCount) {
    const double price = GetUpPortLv();
    auto& points = PlayerPrfsTools::PlayData().talentPoint;
    if (points < price) return 0;
    // The points reach storage with the next full save of the record.
    points = points - price;
    hubs::UpdateTalentPoint();
    port_Lv += 1;
    // Read after the level has risen, so the row is the new level's. With 2 harbours before and 3
    // in that row the result is 1; a smaller number in the row gives 0, not a negative count.
    return std::max(0, GetExtraPortCount() - oldExtraCount);
}

void HookData::ReadFrom(const HookSaveData& save) {
    // A damaged or hand-edited save must not point past a table: every derived value reads a row.
    hook_Lv = std::max(1, save.hook_Lv);
    hook_money = save.hook_money;
    hook_totalMoney = save.hook_totalMoney;
    hook_LvMoney = save.hook_LvMoney;
    ship_countLv = Clamp(save.ship_countLv, RowCount<HookCountLevelDBModel>());
    ship_loadLv = Clamp(save.ship_loadLv, RowCount<HookLoadLevelDBModel>());
    ship_speedLv = Clamp(save.ship_speedLv, RowCount<HookSpeedLevelDBModel>());
    port_Lv = Clamp(save.port_Lv, RowCount<HookPortLevelDBModel>());
    save_PortList.clear();
    // A name saved twice opens one harbour; a name of no harbour ("None" too) is reported and skipped
    // when the harbours open.
    for (const auto& name : save.save_PortList)
        if (std::find(save_PortList.begin(), save_PortList.end(), name) == save_PortList.end())
            save_PortList.push_back(name);
}

// Mirrors ReadFrom field by field; a new saved field has to be added to both.
void HookData::WriteTo(HookSaveData& save) const {
    save.hook_Lv = hook_Lv;
    save.hook_money = hook_money;
    save.hook_totalMoney = hook_totalMoney;
    save.hook_LvMoney = hook_LvMoney;
    save.ship_countLv = ship_countLv;
    save.ship_loadLv = ship_loadLv;
    save.ship_speedLv = ship_speedLv;
    save.port_Lv = port_Lv;
    save.save_PortList = save_PortList;
}

void HookData::ResetForFirstVisit() {
    hook_Lv = 1;
    hook_money = kFirstVisitMoney;
    hook_totalMoney = 0;
    hook_LvMoney = 0;
    ship_countLv = 1;
    ship_loadLv = 1;
    ship_speedLv = 1;
}

}  // namespace idleport
