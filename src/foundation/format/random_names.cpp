/*
 * Cuts a language text into names and appends them to a list, but leaves a list that already holds
 * names untouched.
 */
#include "foundation/format/random_names.h"

#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"

namespace {
constexpr std::string_view kFullWidthComma = "\xEF\xBC\x8C";  // U+FF0C
}

RandomNameLists& RandomNameLists::Instance() { return engine::Runtime::Current().Single<RandomNameLists>(); }

std::vector<std::string> SplitNameList(std::string_view text) {
    // ASCII commas become full-width first, so one split serves both: "a,b，c" gives a, b and c.
    return engine::Split(engine::ReplaceAll(text, ",", kFullWidthComma), kFullWidthComma);
}

bool FillNameListIfEmpty(std::vector<std::string>& list, std::string_view key) {
    if (!list.empty()) return false;
    for (auto& name : SplitNameList(Util::ToLanguageText(key))) list.push_back(std::move(name));
    return true;
}
