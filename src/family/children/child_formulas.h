// The child rules that need no widget: effective values, the show value and radar curve, salary raises,
// manager coefficients, the grow-up choice and the game-over family code.
#pragma once

#include <array>
#include <string>

namespace family {

/// A property's value as every decision reads it: raw + the house and banquet bonuses, at least 1.
double EffectiveValue(double raw, double houseBonus, double banquetBonus);
/// min(1, log₁₅(value / 100 + 1)) in single precision: the show value and each radar point.
float ShowValue(double effectiveValue);
/// The yearly raise of a worker's salary, 2 % to 30 %.
double SalaryRaiseRate(double jobValue, int age);
/// A manager's coefficient from its property value and the two drawn floats, within −1..1.
double ManagerCoefficient(double value, float r1, float r2);
/// floor(x × 100) with "+" in front when it is 0 or more.
std::string SignedPercentFloor(double coefficient);
/// The bank line's risk change: floor(x × 100) × −0.6, "+" in front when it is 0 or more.
std::string BankRiskChangeText(double coefficient);

/// The grow-up choice of the children panel and the naming dialog. `costs` are C₁..C₄: each type's
/// cost plus what every other child costs.
struct GrowUpChoice {
    /// The highest affordable toggle index; type 1 (index 0) always is.
    static int HighestAllowed(const std::array<double, 4>& costs, double cash);
    /// The toggle that a tap on toggle `index` leaves on: itself when affordable; the one already
    /// accepted when it is tapped again; else the highest affordable one.
    static int ToggleAfterTap(int index, int curToggle, const std::array<double, 4>& costs, double cash);
    /// The refresh: the current type lowered while cash does not exceed the lower types' costs.
    static int RefreshedType(int currentType, const std::array<double, 4>& costs, double cash);
    /// Whether toggle `index` is drawn grey.
    static bool Grey(int index, int currentType, const std::array<double, 4>& costs, double cash);
};

/// The four-digit game-over code by children, assets, spouses and the best show value.
int ChildEvaluateCode(int children, double assets, int spouses, float bestShowValue);

}  // namespace family
