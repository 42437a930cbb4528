#include "foundation/widgets/hole_mask.h"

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
    const bool inside =
        screenX >= x && screenX <= x + Number("width") && screenY >= y && screenY <= y + Number("height");
    return !inside;
}
