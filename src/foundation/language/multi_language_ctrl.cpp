/*
 * Looks up texts and picture paths by key in the packs of the current language. The packs are
 * loaded once, and a language change only points the controller at other columns, empties the
 * picture cache and then calls the handlers. The Util functions wrap the lookups and give copies,
 * with an empty string for a missing key.
 */
#include "foundation/language/multi_language_ctrl.h"

#include <filesystem>
#include <stdexcept>

#include "engine/log.h"
#include "engine/runtime.h"

namespace {

/// A missing key shows nothing and is logged; where every text must exist (tests, the automatic
/// player) it is a failure as well.
void ReportMissing(std::string_view what, std::string_view key) {
    auto& runtime = engine::Runtime::Current();
    std::string line = std::string(what) + std::string(key);
    if (runtime.IsStrict()) {
        runtime.ReportFailure(std::move(line));
    } else {
        engine::Log().debug("{}", line);
    }
}

}  // namespace

MultiLanguageCtrl& MultiLanguageCtrl::Instance() { return engine::Runtime::Current().Single<MultiLanguageCtrl>(); }

MultiLanguageCtrl::MultiLanguageCtrl() : m_packs(LoadLanguagePacks()) { LoadData(); }

void MultiLanguageCtrl::LoadData() {
    // Cached paths belong to the language before; GetImg asks the cache first and would go on
    // returning them.
    img_Sprite.clear();
    switch (Sys_Language) {
        case PlatLanguage::zh_TW:
            cur_languageTPack = m_packs.TW_content;
            cur_languageIPack = m_packs.TW_img_Path;
            break;
        // Every language without a column of its own falls back to the simplified one.
        case PlatLanguage::zh_CN:
        case PlatLanguage::ja:
        case PlatLanguage::th:
        case PlatLanguage::ko:
        case PlatLanguage::none:
            cur_languageTPack = m_packs.CN_content;
            cur_languageIPack = m_packs.CN_img_Path;
            break;
    }
}

const std::string* MultiLanguageCtrl::GetText(std::string_view key) const {
    if (const std::string* text = FindText(key)) return text;
    ReportMissing("不存在文本键值：", key);
    return nullptr;
}

// The silent lookup, for keys that may rightly be absent; GetText adds the report.
const std::string* MultiLanguageCtrl::FindText(std::string_view key) const {
    if (!cur_languageTPack) return nullptr;
    const auto found = cur_languageTPack->find(std::string(key));
    return found != cur_languageTPack->end() ? &found->second : nullptr;
}

// The result points into the cache, which a language change clears, so it should be copied rather
// than kept.
const std::string* MultiLanguageCtrl::GetImg(std::string_view key) {
    const std::string name(key);
    if (const auto cached = img_Sprite.find(name); cached != img_Sprite.end()) return &cached->second;
    const std::string* path = nullptr;
    if (cur_languageIPack) {
        const auto found = cur_languageIPack->find(name);
        if (found != cur_languageIPack->end()) path = &found->second;
    }
    if (!path) {
        ReportMissing("不存在图片键值：", key);
        return nullptr;
    }
    // A picture key names art/<key>.svg in the data folder; one that leads nowhere is a fault of the pack.
    const auto file = engine::Runtime::Current().GetPorts().files->ContentPath("art/" + *path + ".svg");
    // Unlike a missing key, this throws whether or not the runtime is strict. It is checked once
    // per key and language, since only a path that passed is cached.
    if (!std::filesystem::exists(file)) throw std::runtime_error("图片键值 " + name + " 的图片不存在：" + *path);
    return &img_Sprite.emplace(name, *path).first->second;
}

void MultiLanguageCtrl::ChangeLanguagePack(PlatLanguage language) {
    Sys_Language = language;
    // The columns are switched before the handlers run, so a handler that asks for its text again
    // gets the new language.
    LoadData();
    replace_Handler();
}

namespace Util {

std::string ToLanguageText(std::string_view key) {
    const std::string* text = MultiLanguageCtrl::Instance().GetText(key);
    return text ? *text : std::string();
}

std::string ToLanguageImg(std::string_view key) {
    const std::string* sprite = MultiLanguageCtrl::Instance().GetImg(key);
    return sprite ? *sprite : std::string();
}

std::string ToLanguageTextForPartners(std::string_view key, Sex partners) {
    if (partners == Sex::Male) {
        const std::string variant = std::string(key) + "_male";
        // Most keys need no male form, so its absence is not reported: "greet" tries "greet_male"
        // and then falls back to "greet", which is reported if missing too.
        if (const std::string* text = MultiLanguageCtrl::Instance().FindText(variant)) return *text;
    }
    return ToLanguageText(key);
}

}  // namespace Util
