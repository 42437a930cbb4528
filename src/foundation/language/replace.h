// Texts and pictures that fill themselves from a language key and refill when the language changes.
// TextReplace and ImgReplace take the key from their own node's name, so a panel declares
// `TextReplace txTitle{this, "tx_ui_bankTitle"}` and never sets the text; the Code variants take a key
// (and placeholder values) from code.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets.h"
#include "foundation/language/plat_language.h"

/// What the four components share: they listen to language changes while shown.
class ReplaceSubscription {
public:
    /// Stays `none`, so every refresh goes through unless the language itself is `none`.
    PlatLanguage cur_language = PlatLanguage::none;

protected:
    ReplaceSubscription() = default;
    ReplaceSubscription(const ReplaceSubscription&) = delete;
    ReplaceSubscription& operator=(const ReplaceSubscription&) = delete;
    /// A component destroyed while shown stops listening here.
    ~ReplaceSubscription() { Unsubscribe(); }

    void Subscribe(std::function<void()> refresh);
    void Unsubscribe();
    bool ShouldRefresh() const;
};

class TextReplace : public engine::Label, protected ReplaceSubscription {
public:
    using engine::Label::Label;
    void Refesh();
    /// A node made while its panel shows starts here; one shown later is told so at once.
    void OnStart() override { OnShown(); }
    void OnShown() override;
    void OnHidden() override;
};

class ImgReplace : public engine::Image, protected ReplaceSubscription {
public:
    using engine::Image::Image;
    void Refesh();
    /// A node made while its panel shows starts here; one shown later is told so at once.
    void OnStart() override { OnShown(); }
    void OnShown() override;
    void OnHidden() override;
};

class CodeTextReplace : public engine::Label, protected ReplaceSubscription {
public:
    using engine::Label::Label;
    /// Stores the key and the values for {0}, {1} ..., then refreshes.
    void doSet(std::string key, std::vector<std::string> arr = {});
    void Refesh();
    /// A node made while its panel shows starts here; one shown later is told so at once.
    void OnStart() override { OnShown(); }
    void OnShown() override;
    void OnHidden() override;

    std::string cur_keyName;
    std::vector<std::string> arr_Params;
};

class CodeImgReplace : public engine::Image, protected ReplaceSubscription {
public:
    using engine::Image::Image;
    void doSet(std::string key);
    void Refesh();
    /// A node made while its panel shows starts here; one shown later is told so at once.
    void OnStart() override { OnShown(); }
    void OnShown() override;
    void OnHidden() override;

    std::string cur_keyName;
};
