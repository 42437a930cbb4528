/*
 * Refills labels and pictures from language keys: showing a component registers its Refesh with
 * the controller's replace_Handler, and hiding it takes that entry out again. The subscription's
 * own `this` is the owner tag in both directions, so adding and removing match. Components keyed
 * by node name fill when shown, while the code-driven ones fill on doSet and only subscribe when
 * shown.
 */
#include "foundation/language/replace.h"

#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"

void ReplaceSubscription::Subscribe(std::function<void()> refresh) {
    auto& handler = MultiLanguageCtrl::Instance().replace_Handler;
    // Starting and showing may both lead here, so the old entry goes first; otherwise one language
    // change would refresh twice.
    handler.RemoveAll(this);
    handler.Add(std::move(refresh), this);
}

void ReplaceSubscription::Unsubscribe() {
    // Instance() would create the controller and read the packs, so a component destroyed late
    // first asks whether one exists.
    if (engine::Runtime::Exists() && engine::Runtime::Current().HasSingle<MultiLanguageCtrl>())
        MultiLanguageCtrl::Instance().replace_Handler.RemoveAll(this);
}

bool ReplaceSubscription::ShouldRefresh() const { return MultiLanguageCtrl::Instance().Sys_Language != cur_language; }

void TextReplace::Refesh() {
    if (ShouldRefresh()) SetText(Util::ToLanguageText(Name()));
}

void TextReplace::OnShown() {
    Refesh();
    Subscribe([this] { Refesh(); });
}

void TextReplace::OnHidden() { Unsubscribe(); }

void ImgReplace::Refesh() {
    if (ShouldRefresh()) SetSprite(Util::ToLanguageImg(Name()));
}

void ImgReplace::OnShown() {
    Refesh();
    Subscribe([this] { Refesh(); });
}

void ImgReplace::OnHidden() { Unsubscribe(); }

void CodeTextReplace::doSet(std::string key, std::vector<std::string> arr) {
    cur_keyName = std::move(key);
    arr_Params = std::move(arr);
    Refesh();
}

void CodeTextReplace::Refesh() {
    if (!ShouldRefresh()) return;
    const std::string text = Util::ToLanguageText(cur_keyName);
    SetText(arr_Params.empty() ? text : engine::FormatList(text, arr_Params));
}

void CodeTextReplace::OnShown() {
    Subscribe([this] { Refesh(); });
}

void CodeTextReplace::OnHidden() { Unsubscribe(); }

void CodeImgReplace::doSet(std::string key) {
    cur_keyName = std::move(key);
    Refesh();
}

void CodeImgReplace::Refesh() {
    if (ShouldRefresh()) SetSprite(Util::ToLanguageImg(cur_keyName));
}

void CodeImgReplace::OnShown() {
    Subscribe([this] { Refesh(); });
}

void CodeImgReplace::OnHidden() { Unsubscribe(); }
