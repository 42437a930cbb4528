// Typed skill parameters: a cell holds entries key_level_type_value separated by ";", and each entry
// is parsed into a StringToStruct. Unlike the Util conversions, bad text here is a failure.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

enum class StructType { None = 0, Long = 1, Int = 2, Float = 3, Double = 4 };

namespace Convert {
/// Strict conversions: bad text throws std::invalid_argument (std::out_of_range when too large).
std::int32_t ToInt32(std::string_view text);
std::int64_t ToInt64(std::string_view text);
float ToSingle(std::string_view text);
double ToDouble(std::string_view text);
}  // namespace Convert

namespace CommonTools {

/// The text as the number type that `type` names, returned as T. T must be exactly that type
/// (int64 for Long, int32 for Int, float, double): any other T throws std::bad_cast. None gives T{}.
template <class T>
T TurnStringToStruct(std::string_view text, StructType type) {
    auto exactly = [](auto value) -> T {
        if constexpr (std::is_same_v<T, decltype(value)>) {
            return value;
        } else {
            throw std::bad_cast();
        }
    };
    switch (type) {
        case StructType::Long: return exactly(Convert::ToInt64(text));
        case StructType::Int: return exactly(Convert::ToInt32(text));
        case StructType::Float: return exactly(Convert::ToSingle(text));
        case StructType::Double: return exactly(Convert::ToDouble(text));
        case StructType::None: break;
    }
    return T{};
}

/// The number of named members of an enumeration, its None member included. The enumeration's owner
/// states it by specialising EnumTraits.
template <class E>
struct EnumTraits;

template <class E>
constexpr int GetEnumCount() {
    return EnumTraits<E>::count;
}

}  // namespace CommonTools

class StringToStruct {
public:
    std::int32_t skillID = 0;
    std::int32_t levelID = 0;
    StructType structType = StructType::None;
    std::string value;

    /// Parses skillID_levelID_type_value. Empty or blank text changes nothing; fewer than four parts or
    /// a bad number throws. Parts after the fourth are ignored.
    void Init(std::string_view text);
    /// "int", "long", "float" and "double", exactly; anything else is None.
    static StructType GetStructType(std::string_view text);

    template <class T>
    T GetValue() const {
        return CommonTools::TurnStringToStruct<T>(value, structType);
    }
};

/// The same fields and behaviour under a second name; nothing uses it.
class StringToInt : public StringToStruct {};
