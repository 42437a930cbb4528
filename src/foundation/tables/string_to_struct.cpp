/*
 * Splits one skill parameter into its fields and supplies the strict number conversions. Init
 * converts the two ids at once but stores the value as text. GetValue converts that text later
 * through Convert, so a malformed value passes Init and throws only when it is read.
 */
#include "foundation/tables/string_to_struct.h"

#include <cmath>
#include <limits>

#include "engine/numbers.h"
#include "engine/text.h"

namespace Convert {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

template <class Int>
Int ToWhole(std::string_view text) {
    const auto value = engine::ParseLong(text);
    if (!value) throw std::invalid_argument("不是整数：" + Quoted(text));
    // Checked before the cast, which would otherwise change the number: 2147483648 does not fit an
    // int32 and throws.
    if (*value < std::numeric_limits<Int>::min() || *value > std::numeric_limits<Int>::max())
        throw std::out_of_range("整数超出范围：" + Quoted(text));
    return static_cast<Int>(*value);
}

double ToFraction(std::string_view text) {
    std::string plain;
    bool inWholePart = true;
    for (const char c : text) {
        if (c == '.' || c == 'e' || c == 'E') inWholePart = false;
        // Drops commas only before the first ".", "e" or "E": "1,000.5" becomes "1000.5", while
        // "1.5,0" keeps its comma.
        if (c == ',' && inWholePart) continue;
        plain += c;
    }
    const auto value = engine::ParseDouble(plain);
    if (!value) throw std::invalid_argument("不是数字：" + Quoted(text));
    return *value;
}

}  // namespace

std::int32_t ToInt32(std::string_view text) { return ToWhole<std::int32_t>(text); }
std::int64_t ToInt64(std::string_view text) { return ToWhole<std::int64_t>(text); }

float ToSingle(std::string_view text) {
    const double value = ToFraction(text);
    // A finite 1e39 exceeds the float range and throws; an infinity or NaN is passed on as it is.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
        throw std::out_of_range("数字超出范围：" + Quoted(text));
    return static_cast<float>(value);
}

double ToDouble(std::string_view text) { return ToFraction(text); }

}  // namespace Convert

void StringToStruct::Init(std::string_view text) {
    // Returns before touching a field, so a reused object keeps its earlier entry.
    if (engine::TrimView(text).empty()) return;
    const auto parts = engine::Split(text, "_");
    if (parts.size() < 4)
        throw std::invalid_argument("技能参数应为 编号_等级_类型_数值：\"" + std::string(text) + "\"");
    // For example, "5_2_int_30" gives skillID 5, levelID 2, type Int and the value text "30".
    skillID = Convert::ToInt32(parts[0]);
    levelID = Convert::ToInt32(parts[1]);
    structType = GetStructType(parts[2]);
    value = parts[3];
}

StructType StringToStruct::GetStructType(std::string_view text) {
    if (text == "int") return StructType::Int;
    if (text == "long") return StructType::Long;
    if (text == "float") return StructType::Float;
    if (text == "double") return StructType::Double;
    return StructType::None;
}
