#include "core/messages/message_box.h"
#include "core/ui/caption.h"

#include "foundation/sound/sound_ctrl.h"

namespace core {

MessageBox::MessageBox(engine::Node* parent, std::string name, std::function<void()> onClosed)
    : engine::Panel(parent, std::move(name), false), btnClose(this, "btnClose"), m_onClosed(std::move(onClosed)) {
    // A message box is a popup of its chain: nothing under it can be tapped until it is closed.
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    SetCaption(btnClose, "tx_ui_ok");
    btnClose.onClick.Add([this] {
        SoundCtrl::instance().Play(SoundType::Close);
        Hide();
        if (m_onClosed) m_onClosed();
    });
}

void MessageBox::Show(const std::string& text) {
    txText.SetText(text);
    SetActive(true);
}

}  // namespace core
