// The retirement confirmation: its OK ends the life (in a ranked life it first waits for the rivals,
// in a scenario it opens the scenario's result screen); its cancel leaves the life at the retirement age.
#pragma once

#include "engine/widgets.h"

namespace core {

class EnsureGameOver : public engine::Panel {
public:
    explicit EnsureGameOver(engine::Node* parent);

    void Show() { SetActive(true); }
    void Ensure_OK();

    engine::Label txTitle{this, "txTitle"};
    engine::Button btnOk{this, "btnOk"};
    engine::Button btnCancel{this, "btnCancel"};
};

}  // namespace core
