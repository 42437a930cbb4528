/*
 * Drives the dialogs around consent: agreeing stores the consent, hides the dialog and runs the
 * bound event, while refusing too often quits. Tapped links go through the manager, which is asked
 * to show the matching agreement text. The minors' notice leads only to quitting.
 */
#include "services/compliance/privacy_panels.h"

#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "services/compliance/local_user.h"
#include "services/compliance/msg_const.h"
#include "services/compliance/vantrel_manager.h"

namespace services::Vantrel {

PrivacyPanel::PrivacyPanel(engine::Node* parent, VantrelManager& manager)
    : engine::Panel(parent, "privacyPanel", false), m_manager(manager) {
    SetModal(true);
    txTitle.SetText(Util::ToLanguageText("tx_vantrel_privacyTitle"));
    regexHypertext.SetRich(true);
    regexHypertext.SetText(WithBracketLinks(Util::ToLanguageText("tx_vantrel_privacyConsent")));
    // The handlers capture this; the widgets that hold them are members of the same panel.
    regexHypertext.onLink.Set([this](const std::string& link) { RegexClick(link); });
    reject_Btn.Set("text", Util::ToLanguageText("tx_vantrel_reject"));
    agree_Btn.Set("text", Util::ToLanguageText("tx_vantrel_agree"));
    reject_Btn.onClick.Set([this] { RejectEvent(); });
    agree_Btn.onClick.Set([this] { AgreeEvent(); });
}

void PrivacyPanel::RejectEvent() {
    // The count is compared before it is raised: with a maximum of 1 the first refusal (0 < 1)
    // shows the notice and the second (1 < 1 fails) quits.
    if (rejectCount < rejectMaxCount)
        antiMsg.ShowMsg(MsgConst::ANTI_AGREE_CONTINUE);
    else
        engine::Runtime::Current().Quit();
    ++rejectCount;
}

void PrivacyPanel::AgreeEvent() {
    // Stored before the event runs, so code started by agreeEvent can already read the consent.
    LocalUser::SetAgreePrivacy();
    SetActive(false);
    if (agreeEvent) agreeEvent();
}

void PrivacyPanel::RegexClick(const std::string& link) {
    // The link carries the title with its brackets, as WithBracketLinks writes it, so the
    // constants must match that text exactly.
    if (link == RegexNameConst::YHXY)
        m_manager.ShowXieyi(XieyiType::YHXY);
    else if (link == RegexNameConst::YSZC)
        m_manager.ShowXieyi(XieyiType::YSZC);
}

XieyiPanel::XieyiPanel(engine::Node* parent) : engine::Panel(parent, "xieyiPanel", false) {
    SetModal(true);
    content.SetRich(true);
    btnClose.onClick.Set([this] { ClosePanel(); });
}

void XieyiPanel::ShowXieyi(XieyiType type) {
    // The view reacts to a change of the number, not to its value, so adding 1 is enough.
    // Reopening the same text keeps the reading position; lastType starts as None, so the first
    // opening resets as well.
    if (type != lastType) contentRectTransform.Set("scrollReset", contentRectTransform.Number("scrollReset") + 1);
    const auto& data = XieyiData::Current();
    if (type == XieyiType::YSZC) {
        title.SetText(XieyiData::YSZC_Title);
        content.SetText(engine::Format(
            Util::ToLanguageText(XieyiData::YSZC_Content),
            {data.company, data.address, data.gameName, data.email, data.update_time, data.effective_time}));
    } else if (type == XieyiType::YHXY) {
        title.SetText(XieyiData::YHXY_Title);
        content.SetText(engine::Format(Util::ToLanguageText(XieyiData::YHXY_Content), {data.company, data.gameName}));
    }
    // Any other type reaches this point with the title and text left as they were.
    SetAsLastSibling();
    SetActive(true);
    // Updated last, because the scroll check above needs the previous type.
    lastType = type;
}

MinorMsgPanel::MinorMsgPanel(engine::Node* parent) : engine::Panel(parent, "minorMsgPanel", false) {
    SetModal(true);
    txTitle.SetText(Util::ToLanguageText("tx_vantrel_minorTitle"));
    txContent.SetText(Util::ToLanguageText("tx_vantrel_minorNotice"));
    ok_Button.Set("text", Util::ToLanguageText("tx_vantrel_minorQuit"));
}

void MinorMsgPanel::ShowMsg() {
    SetActive(true);
    // Until this runs the button has no handler. Repeated calls set the same action again.
    ok_Button.onClick.Set([this] { EventAction(); });
    SetAsLastSibling();
    ok_Button.SetActive(true);
}

// Nothing here hides the notice, so the player cannot return to the game through it.
void MinorMsgPanel::EventAction() { engine::Runtime::Current().Quit(); }

}  // namespace services::Vantrel
