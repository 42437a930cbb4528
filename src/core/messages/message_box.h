// A box that shows one message with a button to close it. The chains use several: the common box, the
// left-aligned box, the yearly goods news. Closing one hands control back to its chain.
#pragma once

#include <functional>
#include <string>

#include "engine/widgets.h"

namespace core {

class MessageBox : public engine::Panel {
public:
    /// `onClosed` runs after the box has hidden itself (the chain's ShowHintText).
    MessageBox(engine::Node* parent, std::string name, std::function<void()> onClosed);

    void Show(const std::string& text);
    void Hide() { SetActive(false); }
    bool IsOpen() const { return IsActiveSelf(); }
    const std::string& GetText() const { return txText.GetText(); }

    /// "left" or "center"; the goods news switches between them.
    void SetAlignment(std::string alignment) { txText.Set("alignment", std::move(alignment)); }

    engine::Label txText{this, "txText"};
    engine::Button btnClose;

private:
    std::function<void()> m_onClosed;
};

}  // namespace core
