// A dimming with a hole: while it shows, a tap inside its rectangle passes through to whatever lies
// below, and a tap outside is caught by the dimming. Its view asks it for every press.
#pragma once

#include <string>

#include "engine/widgets.h"

class HoleMask : public engine::Panel {
public:
    using engine::Panel::Panel;

    /// The hole, in design units ("x", "y" of its top left corner, "width", "height").
    void SetRect(double x, double y, double width, double height);
    /// Whether a tap at this screen point is caught by the masked content (true outside the hole, and
    /// always while the mask is not shown).
    bool IsRaycastLocationValid(double screenX, double screenY) const;
};
