// The type row of a table source says what each column holds, and the packer checks every cell by it:
//
//   int, long, short        a whole number, read as the game reads it ("12.0" is not one)
//   float, double           a decimal number; commas may group the whole part
//   bool                    "yes" or "no" (the game takes only "yes" as true)
//   string                  any text
//   params                  skill parameters: entries id_level_type_value separated by ";"
//   key, img                a key of the text pack or of the picture pack, which must exist
//
// A base type may be followed by [sep], a list of such values ("int[;]" for "1001;1002"), and then by
// "->Folder/Table", which makes each value an ID that the other table must have ("int->Goods/GoodsData").
// An empty cell is allowed (the game reads it as 0, false or no text), except in the ID column.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tablepack {

enum class BaseType { Int, Long, Short, Float, Double, Bool, String, Params, Key, Img };

struct ColumnType {
    BaseType base = BaseType::String;
    std::optional<char> listSeparator;
    std::string reference;  ///< the table whose IDs the values name, or ""
};

/// Nothing for a type text outside the grammar.
std::optional<ColumnType> ParseColumnType(std::string_view text);
/// Why a single value is not of the base type, or nothing when it is.
std::optional<std::string> CheckValue(BaseType base, std::string_view value);

}  // namespace tablepack
