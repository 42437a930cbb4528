/*
 * Computes numbers and short texts from the arguments alone; callers pass in the hero's values and
 * make the random draws.
 */
#include "family/partners/fere_formulas.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "foundation/format/num_conver_fun_tool.h"

namespace family {

int NextGoodFeeling(int current, int gain, bool married) {
    const int sum = current + gain;
    if (married) return kMarriedFeeling;
    // Both 95 + 4 and 95 + 10 end at 99, which keeps 100 for marriage.
    if (sum > 98) return kMaxDatingFeeling;
    return std::max(sum, 0);
}

std::string ShortSkillValueText(double value, bool noPlus) {
    constexpr double kTenThousand = 10000;
    std::string text =
        value <= 100 ? engine::FormatDouble(value) : NumConverFunTool::UnitConverM(value, kTenThousand, kTenThousand);
    if (value >= 0 && !noPlus) text = "+" + text;
    return text;
}

core::SummaryHintType SummaryTypeOf(int fereId) {
    switch (fereId) {
        case 1004:
        case 3001:
        case 3003:
        case 3005:
        case 3012: return core::SummaryHintType::Money;
        default: return core::SummaryHintType::None;
    }
}

double AnnoyChance(int spouses, int combined, double changeRate) {
    // Only the partners beyond the last full three lower the chance. Four spouses with four
    // combined give 0.20 - 0.13 = 0.07; with three combined it stays 0.20.
    const double chance = spouses * 0.05 - 0.13 * (combined % 3) + changeRate;
    return std::max(chance, 0.0);
}

double PacifyCost(double annoyTime, double heirloomPercent, double talentFraction) {
    // The heirloom cut is in percent, the talent cut a fraction. A third annoyance costs 16000;
    // cuts of -10 and -0.1 make it 12800.
    return 1000 * std::pow(4.0, annoyTime - 1) * (1 + heirloomPercent / 100 + talentFraction);
}

int HarmonyLevel(int count, int step) {
    int rise = 0;
    if (step == -1)
        rise = -count;
    else if (step != 0)
        rise = count / step;
    // Seven at step 3 give level 3, and step 0 stays at level 1.
    return std::min(1 + rise, 4);
}

int SetCount(int combined, int step) {
    if (step == 0) return 0;
    if (step == -1) return -combined;
    return combined / step;
}

}  // namespace family
