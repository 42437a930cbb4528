/*
 * Turns a cell of a table's type row into a ColumnType, then judges single values against its base
 * type. The two functions share no state and report in opposite senses: an empty result from
 * ParseColumnType means the type text is invalid, while an empty result from CheckValue means the
 * value is good. Neither splits a list cell nor looks up a reference, so the caller has to do
 * both.
 */
#include "schema.h"

#include "engine/numbers.h"
#include "engine/text.h"
#include "foundation/tables/string_to_struct.h"
#include "foundation/tables/util_convert.h"

namespace tablepack {

// Peels the text from the right: "int[;]->Goods/GoodsData" first gives up the reference, then the
// separator ';', leaving "int" to be looked up. The arrow must go first, because the list suffix
// is recognised only at the very end.
std::optional<ColumnType> ParseColumnType(std::string_view text) {
    ColumnType type;
    text = engine::TrimView(text);
    if (const auto arrow = text.find("->"); arrow != std::string_view::npos) {
        type.reference = std::string(engine::TrimView(text.substr(arrow + 2)));
        if (type.reference.empty()) return std::nullopt;
        text = engine::TrimView(text.substr(0, arrow));
    }
    // The separator is exactly one byte, so "int[]" is not taken as a list and fails the name
    // lookup below.
    if (text.size() >= 3 && text.back() == ']' && text[text.size() - 3] == '[') {
        type.listSeparator = text[text.size() - 2];
        text.remove_suffix(3);
    }
    static const std::pair<std::string_view, BaseType> kNames[] = {
        {"int", BaseType::Int},       {"long", BaseType::Long},     {"short", BaseType::Short},
        {"float", BaseType::Float},   {"double", BaseType::Double}, {"bool", BaseType::Bool},
        {"string", BaseType::String}, {"params", BaseType::Params}, {"key", BaseType::Key},
        {"img", BaseType::Img}};
    // The match is exact and case-sensitive; "Int" or "int [;]", which leaves a trailing space, is
    // refused.
    for (const auto& [name, base] : kNames) {
        if (text != name) continue;
        type.base = base;
        return type;
    }
    return std::nullopt;
}

// Empty text gets no exemption here: an empty bool is refused, so cells that may be empty must be
// skipped before the call.
std::optional<std::string> CheckValue(BaseType base, std::string_view value) {
    // Parses at 64 bits before comparing, so 40000 in a short column is reported as out of range,
    // not as a non-number.
    auto whole = [&](std::int64_t low, std::int64_t high) -> std::optional<std::string> {
        const auto parsed = engine::ParseLong(value);
        if (!parsed) return "\"" + std::string(value) + "\" 不是整数";
        if (*parsed < low || *parsed > high) return "\"" + std::string(value) + "\" 超出范围";
        return std::nullopt;
    };
    switch (base) {
        case BaseType::Int: return whole(INT32_MIN, INT32_MAX);
        case BaseType::Short: return whole(INT16_MIN, INT16_MAX);
        case BaseType::Long: return whole(INT64_MIN, INT64_MAX);
        case BaseType::Float:
        case BaseType::Double:
            // The converted number is discarded; only whether the conversion throws matters.
            try {
                if (base == BaseType::Float) {
                    Convert::ToSingle(value);
                } else {
                    Convert::ToDouble(value);
                }
            } catch (const std::exception&) {
                return "\"" + std::string(value) + "\" 不是数字";
            }
            return std::nullopt;
        case BaseType::Bool:
            if (value == "yes" || value == "no") return std::nullopt;
            return "\"" + std::string(value) + "\" 应为 yes 或 no";
        case BaseType::Params:
            for (const auto& entry : engine::Split(value, ";")) {
                // Blank entries are skipped, so a trailing ";" does no harm.
                if (engine::TrimView(entry).empty()) continue;
                try {
                    StringToStruct parameter;
                    parameter.Init(entry);
                    if (parameter.structType == StructType::None)
                        return "参数 \"" + entry + "\" 的类型不是 int、long、float 或 double";
                    // Reading the value as its declared type makes a bad one throw, and the catch
                    // below reports it.
                    switch (parameter.structType) {
                        case StructType::Int: parameter.GetValue<std::int32_t>(); break;
                        case StructType::Long: parameter.GetValue<std::int64_t>(); break;
                        case StructType::Float: parameter.GetValue<float>(); break;
                        default: parameter.GetValue<double>(); break;
                    }
                } catch (const std::exception& error) {
                    return "参数 \"" + entry + "\" 有误：" + error.what();
                }
            }
            return std::nullopt;
        // Any text passes; whether a key exists depends on the packs, which this function cannot
        // see.
        case BaseType::String:
        case BaseType::Key:
        case BaseType::Img: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace tablepack
