// The tip that a new partner set raised the spouses' skill level: a row of flowers before and after.
#pragma once

#include <memory>
#include <vector>

#include "engine/widgets.h"

namespace family {

class FereCombineTip : public engine::Panel {
public:
    explicit FereCombineTip(engine::Node* parent);

    engine::Label txContent{this, "txContent"};
    engine::Panel rowBefore{this, "rowBefore"};
    engine::Panel rowAfter{this, "rowAfter"};
    std::vector<std::unique_ptr<engine::Image>> listFlowers, listFlowers2;
    engine::Button btnClose{this, "btnClose"};

    void Show(const std::string& text);
    void UpdateHarmonyFlower();
    void Close();
    /// Flowers lit before and after the rise.
    static std::pair<int, int> LitFlowers();
};

}  // namespace family
