/*
 * Keeps the hole as four node properties and tests taps against them.
 */
#include "foundation/widgets/hole_mask.h"

HoleMask::HoleMask(engine::Node* parent, std::string name, bool active)
    : engine::Panel(parent, std::move(name), active) {
    SetRect(0, 0, 0, 0);
}

void HoleMask::SetRect(double x, double y, double width, double height) {
    Set("x", x);
    Set("y", y);
    Set("width", width);
    Set("height", height);
}

bool HoleMask::IsRaycastLocationValid(double screenX, double screenY) const {
    if (!IsShown()) return true;
    const double x = Number("x");
    const double y = Number("y");
    // All four edges belong to the hole: with x 10 and width 20, taps at 10 and 30 pass through if
    // their y fits, and 31 is caught.
    const bool inside =
        screenX >= x && screenX <= x + Number("width") && screenY >= y && screenY <= y + Number("height");
    return !inside;
}

void HoleMask::OnMeasured(const std::vector<double>& rect) {
    if (rect.size() == 4) SetRect(rect[0], rect[1], rect[2], rect[3]);
}
