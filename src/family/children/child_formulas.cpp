/*
 * Pure calculations on their arguments, with no stored state: property values, pay and manager
 * results, the affordable grow-up type and the family code.
 */
#include "family/children/child_formulas.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"

namespace family {

double EffectiveValue(double raw, double houseBonus, double banquetBonus) {
    return std::max(raw + houseBonus + banquetBonus, 1.0);
}

// A value of 100 shows about 0.26, and the cap of 1 is reached at 1400.
float ShowValue(double effectiveValue) {
    const auto x = static_cast<float>(std::log(effectiveValue / 100 + 1) / std::log(15.0));
    return std::min(x, 1.0f);
}

double SalaryRaiseRate(double jobValue, int age) {
    constexpr double kPerYear = -35;
    constexpr double kScale = 2200;
    // Every year past 10 takes 35 off the value: 700 at age 14 gives 560 / 2200, about 0.25.
    return std::clamp((jobValue + (age - 10) * kPerYear) / kScale, 0.02, 0.3);
}

double ManagerCoefficient(double value, float r1, float r2) {
    const float drawn = r1 + r2;
    return std::clamp((value - drawn) / 1000, -1.0, 1.0);
}

std::string SignedPercentFloor(double coefficient) {
    // Rounds down, so -0.004 becomes -1, not 0.
    const auto percent = engine::FloorToLong(coefficient * 100);
    return (percent >= 0 ? "+" : "") + std::to_string(percent);
}

std::string BankRiskChangeText(double coefficient) {
    // The sign flips, since a good manager lowers the risk: 0.25 gives -15.
    const double change = static_cast<double>(engine::FloorToLong(coefficient * 100)) * -0.6;
    return (change >= 0 ? "+" : "") + engine::FormatDouble(change);
}

int GrowUpChoice::HighestAllowed(const std::array<double, 4>& costs, double cash) {
    for (int index = 3; index >= 1; --index)
        if (cash >= costs[index]) return index;
    return 0;
}

// With costs 100, 200, 300, 400 and cash 250, tapping index 3 falls back to 1, unless 3 was
// already on.
int GrowUpChoice::ToggleAfterTap(int index, int curToggle, const std::array<double, 4>& costs, double cash) {
    const int allowed = HighestAllowed(costs, cash);
    if (index <= allowed) return index;
    return index == curToggle ? curToggle : allowed;
}

int GrowUpChoice::RefreshedType(int currentType, const std::array<double, 4>& costs, double cash) {
    int k = currentType - 1;
    for (int j = 1; j <= 3; ++j)
        if (cash <= costs[static_cast<std::size_t>(j - 1)] && k > j - 1) k = j - 1;
    return k + 1;
}

bool GrowUpChoice::Grey(int index, int currentType, const std::array<double, 4>& costs, double cash) {
    // The current type is never grey, even when cash no longer covers it.
    return index > std::max(HighestAllowed(costs, cash), currentType - 1);
}

// Three children, assets of 200 million, four spouses and a show value of 0.5 give 3210 + 3 =
// 3213.
int ChildEvaluateCode(int children, double assets, int spouses, float bestShowValue) {
    const int m = assets < 10'000'000 ? 0 : assets < 100'000'000 ? 1 : 2;
    const int p = bestShowValue >= 0.6f ? 2 : 1;
    const int s = spouses >= 1 ? 1 : 0;
    const int t = spouses < 4 ? 2 : 3;
    if (children == 0) return m == 0 ? 1000 + s : m == 1 ? 1100 + s : 1200 + s;
    if (children == 1) return m == 0 ? 2009 : m == 1 ? 2109 : (p == 2 ? 2229 : 2219);
    if (children <= 6) return m == 0 ? 3009 : m == 1 ? 3100 + t : (p == 2 ? 3229 : 3210 + t);
    return m == 0 ? 4009 : m == 1 ? 4100 + t : (p == 2 ? 4220 + t : 4219);
}

}  // namespace family
