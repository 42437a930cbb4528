// A dimming with a hole: while it shows, a tap inside its rectangle passes through to whatever lies
// below, and a tap outside is caught by the dimming. Its view asks it for every press, and may tell it
// where the hole stands when the hole follows a control of the screen.
#pragma once

#include <string>

#include "engine/view_input.h"
#include "engine/widgets.h"

class HoleMask : public engine::Panel, public engine::ViewInput {
public:
    HoleMask(engine::Node* parent, std::string name, bool active = true);

    /// The hole, in design units ("x", "y" of its top left corner, "width", "height").
    void SetRect(double x, double y, double width, double height);
    /// Whether a tap at this screen point is caught by the masked content (true outside the hole, and
    /// always while the mask is not shown).
    bool IsRaycastLocationValid(double screenX, double screenY) const;

    /// The view measured the control the hole shows: x, y, width, height.
    void OnMeasured(const std::vector<double>& rect) override;
};
