#include "foundation/widgets/adapt_device.h"

#include "engine/runtime.h"

namespace {

struct Screen {
    double width = 540;
    double height = 960;
    bool needAdapt = false;
};

Screen& TheScreen() { return engine::Runtime::Current().Single<Screen>(); }

}  // namespace

void AdaptDevice::SetScreen(double width, double height) {
    TheScreen().width = width;
    TheScreen().height = height;
}

bool AdaptDevice::isNeedAdapt() { return TheScreen().needAdapt; }

void AdaptDevice::OnStart() {
    auto& screen = TheScreen();
    screen.needAdapt = screen.height / screen.width > kTallRatio;
    cur_position = NodeGeometry::Position(*this);
    Adapt();
}

void AdaptDevice::Adapt() {
    NodeGeometry::Vec3 position = cur_position;
    if (isNeedAdapt()) position[1] += kShift;  // y runs down the screen
    NodeGeometry::SetPosition(*this, position);
}
