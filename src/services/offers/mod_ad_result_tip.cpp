/*
 * Shows one text in a modal popup and, once it is closed, moves the life on to its next hint.
 */
#include "services/offers/mod_ad_result_tip.h"

#include "services/common/context.h"

namespace services {

ModADResultTip::ModADResultTip(engine::Node* parent) : engine::Panel(parent, "ModADResultTip", false) {
    SetModal(true);
    SetCaption(btnClose, "tx_ui_gotIt");
    btnClose.onClick.Add([this] { OnClickClose(); });
}

void ModADResultTip::Show(const std::string& hint) {
    m_hint.SetText(hint);
    SetActive(true);
}

void ModADResultTip::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
    // Asked for after this popup is hidden, so that the two do not overlap.
    NextLifeHint();
}

}  // namespace services
