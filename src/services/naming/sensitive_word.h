// The banned-word table: each row holds banned names, compared with the whole name.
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

    std::vector<std::unordered_set<std::string>> list;
};

/// True when the name may be used: neither the protected name, spread out or not, nor a banned entry.
bool CheckSensitiveWord(std::string_view name);

}  // namespace services
