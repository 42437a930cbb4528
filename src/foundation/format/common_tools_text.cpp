/*
 * Builds display texts for amounts, signed changes and times, and draws random names. Amounts and
 * times are split by magnitude, with the sign put in front separately. The name functions share
 * one path: take the list, fill it if empty, and draw an index from the runtime's generator.
 */
#include "foundation/format/common_tools_text.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "foundation/format/number_text.h"
#include "foundation/format/random_names.h"
#include "foundation/language/multi_language_ctrl.h"

namespace CommonTools {
namespace {

constexpr double kYi = 1e8;
constexpr double kWan = 1e4;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 86400;

const std::string& Draw(std::vector<std::string>& list, std::string_view key) {
    FillNameListIfEmpty(list, key);
    // This relies on Range leaving out its upper bound, as the result is used as an index.
    return list[static_cast<std::size_t>(engine::Runtime::Current().Rng().Range(0, static_cast<int>(list.size())))];
}

}  // namespace

std::string NumToChinese(double p_num) {
    // The game screen writes its money with this every frame; one buffer serves every call.
    static std::string strMoney0;
    // Flooring comes before the sign is taken off, so -0.5 becomes -1 and not 0.
    double p = std::floor(p_num);
    const bool negative = p < 0;
    p = std::fabs(p);
    const double yi = std::floor(p / kYi);
    p -= yi * kYi;
    const double wan = std::floor(p / kWan);
    const double rest = p - wan * kWan;

    strMoney0.clear();
    if (yi != 0) strMoney0 += NumberText::General(yi) + Util::ToLanguageText("tx_code_unitE");
    if (wan != 0) strMoney0 += NumberText::General(wan) + Util::ToLanguageText("tx_code_unitW");
    // Zero has no higher part and is still written as "0", while 100,000,000 ends after its first
    // part.
    if (strMoney0.empty() || rest != 0) strMoney0 += NumberText::General(rest);
    if (negative) strMoney0.insert(0, "-");
    return strMoney0;
}

std::string ValuePlusOrMinus(double value) {
    return value >= 0 ? "+" + NumberText::General(value) : NumberText::General(value);
}

std::string ValuePlusOrMinus(std::int64_t value) {
    return value >= 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// Without this overload an int argument would be ambiguous between double and std::int64_t.
std::string ValuePlusOrMinus(int value) { return ValuePlusOrMinus(static_cast<std::int64_t>(value)); }

std::string TranslateTimeFormat(float time) {
    const std::int64_t total = engine::RoundToLong(time);
    // The parts are taken from the magnitude, as % would keep the minus sign in each: -90 gives
    // "-00:01:30".
    const std::int64_t seconds = std::llabs(total);
    const std::int64_t days = seconds / kSecondsPerDay;
    std::string text = total < 0 ? "-" : "";
    // 90,061 seconds is a day, an hour, a minute and a second: "1.01:01:01".
    if (days > 0) text += std::to_string(days) + ".";
    text += fmt::format("{:02}:{:02}:{:02}", (seconds % kSecondsPerDay) / kSecondsPerHour,
                        (seconds % kSecondsPerHour) / kSecondsPerMinute, seconds % kSecondsPerMinute);
    return text;
}

std::string GetProviceName() {
    auto& lists = RandomNameLists::Instance();
    return Draw(lists.listProvinceName, RandomNameKeys::kProvince);
}

std::string GetBankName() {
    auto& lists = RandomNameLists::Instance();
    return Draw(lists.listBankName, RandomNameKeys::kBank);
}

std::string GetNetName() {
    auto& lists = RandomNameLists::Instance();
    // Drawn in its own statement, since C++ does not fix the order in which + evaluates its
    // operands, and the order decides which draw serves which list.
    const std::string first = Draw(lists.listNetFirstName, RandomNameKeys::kNetFirst);
    return Draw(lists.listNetLastName, RandomNameKeys::kNetLast) + first;
}

}  // namespace CommonTools
