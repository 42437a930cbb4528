// The banned-name filter: a protected three-character name, caught even with other characters between
// its characters, in its simplified and its traditional form; and the banned-word table, whose entries
// are compared with the whole name.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "foundation/tables/abstract_db_model.h"

namespace services {

class SensitiveWord : public AbstractEntity {
public:
    /// The row's banned names, separated by "、", "," or "，".
    std::string word;
};

class SensitiveWordDBModel : public AbstractDBModel<SensitiveWordDBModel, SensitiveWord> {
public:
    std::string FileName() const override { return "SensitiveWord.data"; }
    SensitiveWord MakeEntity(ReadExcel::GameDataTableParser& parse) override;

    /// Builds one set of banned texts per row, in file order.
    void Init();
    /// The pieces of one row's cell, each without "&" and spaces, in order and without repeats.
    static std::vector<std::string> Pieces(std::string_view word);

    std::vector<std::unordered_set<std::string>> list;
};

/// The two forms of the protected name, three characters each.
inline constexpr std::u32string_view kProtectedSimplified = U"顾骁澜";
inline constexpr std::u32string_view kProtectedTraditional = U"顧驍瀾";

/// The name without "&" and spaces, trimmed: the form the filter compares.
std::string CleanName(std::string_view name);
/// True when the name may be used.
bool CheckSensitiveWord(std::string_view name);

}  // namespace services
