// Where the language controller finds its packs. By default these are the dictionaries of the two pack
// models, read from the data folder; a test may hand in packs of its own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tsl/ordered_map.h"

/// Key to text, or key to picture path: one column of a pack.
using LanguagePack = tsl::ordered_map<std::string, std::string>;

/// The four columns of the two packs. The pointers stay valid as long as the runtime.
struct LanguagePacks {
    const LanguagePack* CN_content = nullptr;
    const LanguagePack* TW_content = nullptr;
    const LanguagePack* CN_img_Path = nullptr;
    const LanguagePack* TW_img_Path = nullptr;
};

using LanguagePackSource = std::function<LanguagePacks()>;

/// Replaces the source for the current runtime; the controller asks it on its first use.
void SetLanguagePackSource(LanguagePackSource source);
LanguagePacks LoadLanguagePacks();

/// Takes one pack row into a simplified and a traditional column. A row whose key is empty or holds
/// "//" (a comment) is skipped and gives false. Texts are unescaped when `unescape` is set (text packs,
/// where a backslash and n is a line break); picture paths are taken as they are. A missing traditional
/// cell, or a key already present, throws.
bool AddPackRow(LanguagePack& simplified, LanguagePack& traditional, std::optional<std::string_view> key,
                std::optional<std::string_view> simplifiedCell, std::optional<std::string_view> traditionalCell,
                bool unescape);
