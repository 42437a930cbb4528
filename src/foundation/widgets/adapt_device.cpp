/*
 * Judges the screen's shape when an element starts and places the element accordingly. The screen
 * size and the verdict are shared through the runtime, while each element keeps its own starting
 * position.
 */
#include "foundation/widgets/adapt_device.h"

#include "engine/runtime.h"
#include "engine/screen_shape.h"

namespace {

struct Adaptation {
    bool needAdapt = false;
};

engine::ScreenShape& TheScreen() { return engine::Runtime::Current().Single<engine::ScreenShape>(); }
Adaptation& TheAdaptation() { return engine::Runtime::Current().Single<Adaptation>(); }

}  // namespace

void AdaptDevice::SetScreen(double width, double height) {
    TheScreen().width = width;
    TheScreen().height = height;
}

bool AdaptDevice::isNeedAdapt() { return TheAdaptation().needAdapt; }

void AdaptDevice::OnStart() {
    const auto& screen = TheScreen();
    // A 1080 by 2340 screen gives about 2.17 and is adapted.
    TheAdaptation().needAdapt = screen.height / screen.width > kTallRatio;
    cur_position = NodeGeometry::Position(*this);
    Adapt();
}

void AdaptDevice::Adapt() {
    // Starting from the stored position keeps repeated calls from adding the shift twice.
    NodeGeometry::Vec3 position = cur_position;
    if (isNeedAdapt()) position[1] += kShift;  // y runs down the screen
    NodeGeometry::SetPosition(*this, position);
}
