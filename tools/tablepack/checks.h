// Checks of ids and invariants that a feature adds for its own tables and texts. A feature puts a file
// in tools/tablepack/checks/ that registers them:
//
//     TABLEPACK_CHECK(goods_prices) {
//         const auto* goods = content.FindTable("Goods/GoodsData");
//         for (const auto& row : goods->rows)
//             if (Util::ToDouble(goods->Cell(row, "minPrice")) > Util::ToDouble(goods->Cell(row, "maxPrice")))
//                 report.Error(goods->file, row.line, 0, "最低价高于最高价");
//     }
//
// Every check runs once per build, after each table passed its own cell and reference checks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pack.h"

namespace tablepack {

using Check = std::function<void(Content& content, Report& report)>;

struct NamedCheck {
    std::string name;
    Check check;
};

/// Adds a check; the registering file's static object calls this before main.
bool RegisterCheck(std::string name, Check check);
const std::vector<NamedCheck>& Checks();
void RunChecks(Content& content);

}  // namespace tablepack

#define TABLEPACK_CHECK(name)                                                                       \
    static void tablepack_check_##name(::tablepack::Content& content, ::tablepack::Report& report); \
    [[maybe_unused]] static const bool tablepack_registered_##name =                                \
        ::tablepack::RegisterCheck(#name, tablepack_check_##name);                                  \
    static void tablepack_check_##name([[maybe_unused]] ::tablepack::Content& content,              \
                                       [[maybe_unused]] ::tablepack::Report& report)
