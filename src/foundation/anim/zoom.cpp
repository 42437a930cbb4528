/*
 * Adds a small amount to an element's scale on each update and reverses the direction every
 * half-cycle. Init belongs before Play, as it records the resting scale that Stop writes back.
 */
#include "foundation/anim/zoom.h"

#include "engine/runtime.h"
#include "foundation/widgets/node_geometry.h"

namespace {

/// Whatever pulse was initialised last; a weak reference, as pulses come and go with their panels.
struct LastZoom {
    engine::Ref<Zoom> zoom;
};

constexpr float kFramesPerSecond = 60;

}  // namespace

Zoom::Zoom(engine::Node* parent, std::string name, bool active) : engine::Node(parent, std::move(name), active) {
    WantUpdates();
}

Zoom::~Zoom() = default;

Zoom* Zoom::insatnce() {
    if (!engine::Runtime::Exists()) return nullptr;
    return engine::Runtime::Current().Single<LastZoom>().zoom.get();
}

void Zoom::Init() {
    engine::Runtime::Current().Single<LastZoom>().zoom = this;
    // Whatever scale the node has now becomes the resting one, so a call in mid-pulse would keep
    // the pulsed size.
    const auto scale = NodeGeometry::Scale(*this);
    for (int i = 0; i < 3; ++i) m_scale[i] = startScale[i] = static_cast<float>(scale[static_cast<std::size_t>(i)]);
}

void Zoom::Play() { isPlay = true; }

void Zoom::Stop() {
    if (!insatnce()) return;
    isPlay = false;
    for (int i = 0; i < 3; ++i) m_scale[i] = startScale[i];
    WriteScale();
}

void Zoom::OnUpdate(double deltaTime) {
    if (!isPlay) return;
    const auto dt = static_cast<float>(deltaTime);
    // The turn is checked before the step, so the update that reaches playTime still moves the old
    // way.
    if (curPlayTime >= playTime) {
        curPlayTime = 0;
        dir = -dir;
    }
    // With speed 10, half a second changes the scale by 10 * 0.5 / 60, about 0.083.
    m_scale[0] += speedX * dt * static_cast<float>(dir) / kFramesPerSecond;
    m_scale[1] += speedY * dt * static_cast<float>(dir) / kFramesPerSecond;
    curPlayTime += dt;
    WriteScale();
}

void Zoom::WriteScale() { NodeGeometry::SetScale(*this, {m_scale[0], m_scale[1], m_scale[2]}); }
