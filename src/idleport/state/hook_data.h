// The idle port's live state: its level, its money and the levels of ships and harbour, with the
// values derived from them and the purchases that change them. Plain data; HookCtrl owns one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct HookSaveData;

namespace idleport {

class HookData {
public:
    std::int32_t hook_Lv = 1;
    /// Spendable port money.
    double hook_money = 0;
    /// Income gathered towards the next port level; each level rise takes its cost from it.
    double hook_totalMoney = 0;
    /// All income ever credited; kept and saved, read by no rule.
    double hook_LvMoney = 0;
    /// The ship-count level, which is the number of ships.
    std::int32_t ship_countLv = 1;
    std::int32_t ship_loadLv = 1;
    std::int32_t ship_speedLv = 1;
    /// Bought with talent points.
    std::int32_t port_Lv = 1;
    /// The extra harbours that are open, by name.
    std::vector<std::string> save_PortList;

    // --- Income --------------------------------------------------------------------------------------
    /// Credits income to the money, the level progress and the lifetime sum, then raises the level.
    void AddIncome(double income);
    /// Raises the port level while the gathered income is strictly above the level's cost.
    void UpdateLv();

    // --- Costs; -1 at the top level ----------------------------------------------------------------------
    double GetUpLvCost() const;
    double GetUpCountCost() const;
    double GetUpLoadCost() const;
    double GetUpSpeedCost() const;
    /// Never -1: at the last harbour level its own price is shown, though never paid.
    double GetUpPortLv() const;

    // --- Derived values --------------------------------------------------------------------------------
    std::int32_t GetShipCount() const { return ship_countLv; }
    float GetShipLoad() const;
    float GetShipSpeedCa() const;
    /// The distance a ship covers per second at rate 1.
    float GetShipSpeed(float ship_speedCa) const;
    std::int32_t GetExtraPortCount() const;
    /// The harbour's income bonus in percent.
    double GetExtraAdd() const;

    // --- Purchases --------------------------------------------------------------------------------------
    /// Each pays its price and raises its level when the money covers a price above 0; else nothing.
    void DoUpCount();
    void DoUpLoad();
    void DoUpSpeed();
    /// Pays talent points for one harbour level; gives how many more extra harbours it opens.
    std::int32_t DoUpPortLevel(std::int32_t oldExtraCount);

    // --- The save record ---------------------------------------------------------------------------------
    /// Loads the nine fields, holding damaged levels to their tables and dropping unreadable names.
    void ReadFrom(const HookSaveData& save);
    void WriteTo(HookSaveData& save) const;
    /// The first visit's start values; the harbour level and its harbours stay.
    void ResetForFirstVisit();
};

/// The ship speed coefficient of a speed level: 1 + 0.75 x (level - 1).
float SpeedCoefficient(std::int32_t speedLevel);

}  // namespace idleport
