/*
 * Moves coins through burst, shake and flight, with three flags as the state: a fixed step runs
 * one phase, and a finished phase clears its flag and sets the next. The controller creates each
 * coin, configures it, gives it its end points with Init and starts it with Move. The timers count
 * up to 1, the end of a phase, rather than in seconds. Finish then removes a spawned coin or hides
 * one placed by hand.
 */
#include "foundation/anim/point_to_point_ani.h"

#include <algorithm>

#include "engine/runtime.h"
#include "foundation/sound/sound_ctrl.h"

namespace {

constexpr auto kStep = static_cast<float>(engine::Runtime::kFixedStep);

engine::Random& Motion() { return engine::Runtime::Current().MotionRng(); }

}  // namespace

PointToPointAni::PointToPointAni(engine::Node* parent, std::string name, bool active)
    : engine::Image(parent, std::move(name), active) {
    WantFixedUpdates();
}

void PointToPointAni::Init(const engine::Node& p1, const engine::Node& p2) {
    // The positions are copied here, so a coin under way does not follow nodes that move later.
    startPoint = NodeGeometry::Position(p1);
    targetPoint = NodeGeometry::Position(p2);
    Place(startPoint);
    SetActive(false);
}

void PointToPointAni::Move() {
    SetRandom();
    Place(startPoint);
    // The view draws a coin off its own start and the flight's share of the way, wherever it puts them.
    NodeGeometry::Write(*this, "origin", startPoint);
    NodeGeometry::Write(*this, "spread", randomPoint);
    Set("leg", 0.0);
    AnimTrigger1 = true;
    AnimTrigger2 = false;
    AnimTrigger3 = false;
    SetActive(true);
}

void PointToPointAni::SetRandom() {
    const float s = Motion().Range(scaleMin, scaleMax);
    NodeGeometry::SetScale(*this, {s, s, 0});
    lifetime3 = Motion().Range(rdLifeTime3Min, rdLifeTime3Max);
    const float dx = Motion().Range(rdPositionMin_X, rdPositionMax_X);
    const float dy = Motion().Range(rdPositionMin_Y, rdPositionMax_Y);
    // An offset from the start at the same depth: start (100, 50) with draws of -30 and 20 gives
    // (70, 70).
    randomPoint = {startPoint[0] + dx, startPoint[1] + dy, startPoint[2]};
    AnimTrigger1 = true;
}

NodeGeometry::Vec3 PointToPointAni::Shake(const NodeGeometry::Vec3& pos, float speed) {
    constexpr double kDirections[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};  // left, right, up, down
    const auto& d = kDirections[Motion().Range(0, 4)];
    return {pos[0] + d[0] * speed, pos[1] + d[1] * speed, pos[2]};
}

void PointToPointAni::OnFixedUpdate() {
    if (AnimTrigger1) {
        // Both additions, as the burst always did: it takes 33 steps, not lifetime1 seconds.
        lifetimer1 += kStep;
        lifetimer1 += kStep / lifetime1;
        Place(NodeGeometry::Lerp(startPoint, randomPoint, std::min(lifetimer1, 1.0f)));
        if (lifetimer1 >= 1) {
            lifetimer1 = lifetimer2 = 0;
            AnimTrigger1 = false;
            AnimTrigger2 = true;
        }
    } else if (AnimTrigger2) {
        lifetimer2 += kStep / lifetime2;
        // Each step moves on from the last position, so the coin wanders instead of trembling
        // about one point.
        Place(Shake(NodeGeometry::Position(*this), shakeDistance * kStep));
        if (lifetimer2 >= 1) {
            lifetimer1 = lifetimer2 = 0;
            AnimTrigger2 = false;
            AnimTrigger3 = true;
            lifetimer3 = 0;
        }
    } else if (AnimTrigger3) {
        lifetimer3 += kStep / lifetime3;
        // Capped at 1 so that the last step lands on the target and does not pass it.
        const float leg = std::min(lifetimer3, 1.0f);
        // The flight starts at the burst's end point, so whatever the shake added is dropped.
        Place(NodeGeometry::Lerp(randomPoint, targetPoint, leg));
        Set("leg", static_cast<double>(leg));
        if (lifetimer3 >= 1) Finish();
    }
}

void PointToPointAni::Finish() {
    AnimTrigger1 = AnimTrigger2 = AnimTrigger3 = false;
    lifetimer1 = lifetimer2 = lifetimer3 = 0;
    if (tag_test && destroy) {
        destroy(*this);
    } else {
        SetActive(false);
    }
}

PointToPointAniCtrl::PointToPointAniCtrl(engine::Node* parent, std::string name, bool active)
    : engine::Panel(parent, std::move(name), active) {}

void PointToPointAniCtrl::Move() {
    // Without both end points no coin is made, yet the sound below still plays.
    for (int i = 0; i < createCount && p1 && p2; ++i) {
        auto& coin = m_coins.Add("");  // rows of the list, which its view draws
        // The settings come first: Move draws from the ranges they set, and the next two lines
        // override the coin's ending.
        if (PreCoin) PreCoin(coin);
        coin.tag_test = true;
        coin.destroy = [this](PointToPointAni& done) { m_coins.Remove(done); };
        coin.Init(*p1, *p2);
        coin.Move();
    }
    SoundCtrl::instance().Play(SoundType::HookOffline);
}

void PointToPointAniCtrl::Move(const NodeGeometry::Vec3& tar_position, int count) {
    if (p2) NodeGeometry::SetPosition(*p2, tar_position);
    // The count stays, so a later plain Move spawns as many.
    createCount = count;
    Move();
}
