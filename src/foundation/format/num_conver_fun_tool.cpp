/*
 * Writes amounts in counting units, with the unit words fetched from the language texts.
 * UnitConverMOB picks the unit by magnitude; the other two compare with a threshold and leave the
 * tenths to InUnit. A unit without a word falls back to the plain number, so no shortened amount
 * appears without its unit.
 */
#include "foundation/format/num_conver_fun_tool.h"

#include <array>
#include <cmath>
#include <string_view>

#include "foundation/format/number_text.h"
#include "foundation/language/multi_language_ctrl.h"

namespace NumConverFunTool {
namespace {

struct Unit {
    double value;
    std::string_view key;
};

constexpr std::array<Unit, 7> kUnits{{
    {1e4, "tx_code_unitW"},
    {1e6, "tx_code_unitM"},
    {1e7, "tx_code_unitT"},
    {1e8, "tx_code_unitE"},
    {1e10, "tx_code_unitBE"},
    {1e11, "tx_code_unitQE"},
    {1e12, "tx_code_unitWE"},
}};

constexpr double kTenThousand = 1e4;
constexpr double kHundredMillion = 1e8;

/// The count in `unit` with one decimal taken down, followed by the unit word.
std::string InUnit(double count, double unit, const std::string& word) {
    // Counting in tenths lets floor cut the decimal: 19,999 in ten-thousands gives 19 and then
    // 1.9, while 20,500 gives 20 and then 2 without a decimal.
    const double tenths = std::floor(count / (unit / 10));
    const bool whole = std::fmod(tenths, 10) == 0;
    return NumberText::Grouped(tenths / 10, whole ? 0 : 1) + word;
}

}  // namespace

std::string UnitText(double unit) {
    for (const auto& known : kUnits)
        if (known.value == unit) return Util::ToLanguageText(known.key);
    return {};
}

std::string UnitConverMOB(double count) {
    if (std::fabs(count) < kHundredMillion) return UnitConverM(count, kTenThousand, kTenThousand);
    return UnitConver(count, kHundredMillion);
}

std::string UnitConverM(double count, double minCount, double unit) {
    // The threshold is tested before rounding, so with a minimum of 10,000 the amount 9,999.6 is
    // written "10,000" and not in the unit.
    if (std::fabs(count) < minCount) return NumberText::Grouped(count, 0);
    const std::string word = UnitText(unit);
    if (word.empty()) return NumberText::General(count);
    return InUnit(count, unit, word);
}

std::string UnitConver(double count, double unit) {
    if (std::fabs(count) < unit) return NumberText::General(count);
    const std::string word = UnitText(unit);
    if (word.empty()) return NumberText::General(count);
    return InUnit(count, unit, word);
}

}  // namespace NumConverFunTool
