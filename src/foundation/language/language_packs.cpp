/*
 * Chooses where the language packs come from and turns table rows into pack entries. A source set
 * for the runtime wins over the pack models.
 */
#include "foundation/language/language_packs.h"

#include <stdexcept>

#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/language/language_dic.h"

namespace {

/// The runtime's source; empty means the pack models.
struct SourceSlot {
    LanguagePackSource source;
};

/// A text cell is unescaped, and a missing one is a failure; a picture path is taken as it is.
std::string Cell(std::optional<std::string_view> cell, bool unescape, std::string_view column) {
    if (!unescape) return cell ? std::string(*cell) : std::string();
    if (!cell) throw std::runtime_error("语言包缺少" + std::string(column) + "列");
    return engine::Unescape(*cell);
}

}  // namespace

// Has to run before the language controller is built, which loads its packs once in its
// constructor and does not ask again.
void SetLanguagePackSource(LanguagePackSource source) {
    engine::Runtime::Current().Single<SourceSlot>().source = std::move(source);
}

LanguagePacks LoadLanguagePacks() {
    auto& slot = engine::Runtime::Current().Single<SourceSlot>();
    return slot.source ? slot.source() : LoadPackModels();
}

bool AddPackRow(LanguagePack& simplified, LanguagePack& traditional, std::optional<std::string_view> key,
                std::optional<std::string_view> simplifiedCell, std::optional<std::string_view> traditionalCell,
                bool unescape) {
    // The mark counts anywhere in the key, so "a//b" is skipped as well.
    if (!key || key->empty() || key->find("//") != std::string_view::npos) return false;
    std::string name(*key);
    // Both columns receive the same keys below, so looking in one is enough.
    if (simplified.contains(name)) throw std::runtime_error("语言包键值重复：" + name);
    // Both cells are read before either column changes, so a throw here leaves the two in step.
    std::string cn = Cell(simplifiedCell, unescape, "简体");
    std::string tw = Cell(traditionalCell, unescape, "繁体");
    simplified.emplace(name, std::move(cn));
    traditional.emplace(std::move(name), std::move(tw));
    return true;
}
