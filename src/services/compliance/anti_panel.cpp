/*
 * Runs the real-name form. The constructor fills in the texts and connects the clicks, and OnShown
 * empties the form at each showing. OK leads to DoAntiAddiction, which hands the inputs to
 * AntiManager only when the agreement is ticked and CheckValidation has passed them. The link in
 * the agreement line opens the agreement's own panel, whose button ticks the box and closes it
 * again.
 */
#include "services/compliance/anti_panel.h"

#include "foundation/language/multi_language_ctrl.h"
#include "services/compliance/anti_manager.h"
#include "services/compliance/anti_validation.h"
#include "services/compliance/msg_const.h"
#include "services/compliance/vantrel_config.h"

namespace services::Vantrel {

namespace {

constexpr int kNameLimit = 25;
// Caps only what can be typed; a shorter number is left for CheckIDCard to judge.
constexpr int kNumberLimit = 18;

}  // namespace

AntiPanel::AntiPanel(engine::Node* parent) : engine::Panel(parent, "antiPanel", false) {
    SetModal(true);
    txTitle.SetText(Util::ToLanguageText("tx_vantrel_antiTitle"));
    txIntro.SetText(Util::ToLanguageText("tx_vantrel_antiIntro"));
    txBusy.SetText(Util::ToLanguageText("tx_vantrel_antiBusy"));
    standInLine.Set("text", Util::ToLanguageText("tx_vantrel_antiStandIn"));
    standInLine.onClick.Set([this] { FillStandInIdentity(); });
    name_InputField.SetPlaceholder(Util::ToLanguageText("tx_vantrel_antiNameHint"));
    name_InputField.SetContent(engine::InputField::Content::Name);
    name_InputField.SetCharacterLimit(kNameLimit);
    idCard_InputField.SetPlaceholder(Util::ToLanguageText("tx_vantrel_antiNumberHint"));
    idCard_InputField.SetCharacterLimit(kNumberLimit);
    xieyiHypertext.SetRich(true);
    xieyiHypertext.SetText(WithBracketLinks(Util::ToLanguageText("tx_vantrel_antiAgreementLine")));
    xieyiHypertext.onLink.Set([this](const std::string& link) { RegexClick(link); });
    ok_Button.Set("text", Util::ToLanguageText("tx_vantrel_ok"));
    ok_Button.onClick.Set([this] { DoAntiAddiction(); });
    xieyi_Panel.SetModal(true);
    txXieyiTitle.SetText(Util::ToLanguageText("tx_vantrel_authAgreementTitle"));
    txXieyiContent.SetRich(true);
    txXieyiContent.SetText(Util::ToLanguageText("tx_vantrel_authAgreement"));
    btnAgreeXieyi.Set("text", Util::ToLanguageText("tx_vantrel_agree"));
    btnAgreeXieyi.onClick.Set([this] { AgreeXieyi(); });
}

void AntiPanel::ShowPanel(bool active) { SetActive(active); }

// Name, number and tick are dropped each time, so the player must agree anew. The fields and the
// toggle are reset without notifying, so that the reset does not count as input.
void AntiPanel::OnShown() {
    antiMsg.HideMsg();
    name_InputField.SetTextWithoutNotify("");
    idCard_InputField.SetTextWithoutNotify("");
    agreeToggle.SetIsOnWithoutNotify(false);
    xieyi_Panel.SetActive(false);
    loading_obj.SetActive(false);
}

void AntiPanel::DoAntiAddiction() {
    // Comes before the input checks: with an empty form and no tick the player is told about the
    // agreement first.
    if (!agreeToggle.IsOn()) {
        ShowMsg(MsgConst::ANTI_NEED_AGREE);
        return;
    }
    std::string name;
    std::string number;
    // CheckValidation has already shown its message when it returns false.
    if (!CheckValidation(name, number)) return;
    AntiManager::Instance().CheckAntiAddiction(name, number);
}

// Both outputs are filled even on failure, so they may be used only after true. The first failing
// test picks the message and empty fields come before malformed ones: a malformed number with an
// empty name reports the empty name.
bool AntiPanel::CheckValidation(std::string& name, std::string& number) {
    // Taken as typed, without trimming; the number is checked before the name.
    number = idCard_InputField.Text();
    name = name_InputField.Text();
    const char* failure = nullptr;
    if (number.empty())
        failure = MsgConst::ANTI_IDCARD_EMPTY;
    else if (name.empty())
        failure = MsgConst::ANTI_NAME_EMPTY;
    else if (!AntiValidation::CheckIDCard(number))
        failure = MsgConst::ANTI_IDCARD_ERROR;
    else if (!AntiValidation::IsCN(name))
        failure = MsgConst::ANTI_NAME_ERROR;
    if (!failure) return true;
    ShowMsg(failure);
    return false;
}

void AntiPanel::AgreeXieyi() {
    // Agreeing only ticks the box; the form is not sent until OK is pressed.
    agreeToggle.SetIsOn(true);
    xieyi_Panel.SetActive(false);
}

void AntiPanel::RegexClick(const std::string& link) {
    // Any other link in the line is ignored.
    if (link == RegexNameConst::RZFUXY) ClickAgree();
}

void AntiPanel::ClickAgree() { xieyi_Panel.SetActive(true); }

// Fills the two fields and nothing more: the tick and OK are still needed, and the values go
// through the same checks as typed ones.
void AntiPanel::FillStandInIdentity() {
    name_InputField.SetText(kStandInName);
    idCard_InputField.SetText(kStandInNumber);
}

}  // namespace services::Vantrel
