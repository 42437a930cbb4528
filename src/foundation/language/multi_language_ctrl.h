// The current language packs: every text shown to the player is named by a key and looked up here, and
// pictures with words in them likewise. One controller per runtime, made on first use, which is also
// when the two pack files are read.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/callback_list.h"
#include "foundation/language/language_packs.h"
#include "foundation/language/plat_language.h"
#include "foundation/save/save_enums.h"

class MultiLanguageCtrl {
public:
    /// The controller of the current runtime; its first use reads both packs. A pack that cannot be read
    /// throws, stores no controller, and the next call tries again.
    static MultiLanguageCtrl& Instance();

    MultiLanguageCtrl();

    /// The text of a key in the current pack, or null for a key the pack lacks (logged, and in a strict
    /// runtime reported as a failure).
    const std::string* GetText(std::string_view key) const;
    /// The text of a key, or null for a key the pack lacks, without a report: for texts that may or may
    /// not have a variant.
    const std::string* FindText(std::string_view key) const;
    /// The picture key of an image key, or null for a key the pack lacks (logged as above). The first
    /// request of a key checks that its picture exists, which throws when it does not.
    const std::string* GetImg(std::string_view key);
    /// Forgets the pictures already looked up; the scene switcher calls it after each scene change.
    void ReleaseImg() { img_Sprite.clear(); }
    /// Switches the packs and asks every replace component to refresh. Nothing in the game calls it.
    void ChangeLanguagePack(PlatLanguage language);

    PlatLanguage Sys_Language = PlatLanguage::zh_CN;
    /// Fired on a language change; the replace components refresh on it.
    engine::CallbackList<> replace_Handler;

private:
    void LoadData();

    LanguagePacks m_packs;

    const LanguagePack* cur_languageTPack = nullptr;
    const LanguagePack* cur_languageIPack = nullptr;
    std::unordered_map<std::string, std::string> img_Sprite;
};

namespace Util {

/// The text of a language key, or "" for a missing key (see MultiLanguageCtrl::GetText).
std::string ToLanguageText(std::string_view key);
/// The picture key of an image key, or "" for a missing key.
std::string ToLanguageImg(std::string_view key);
/// The text of a key told for the sex of the partners a life offers: when they are men (the hero is a
/// woman) and the pack has the key's "_male" variant, that variant, so that a heroine is offered a
/// suitor and not a bride; otherwise the key's own text.
std::string ToLanguageTextForPartners(std::string_view key, Sex partners);

}  // namespace Util
