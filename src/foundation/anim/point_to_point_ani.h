// Coins that burst from one point, shake, and fly to another (the idle port's income). Each coin runs
// three phases on the fixed step: a burst to a random point near the start, a shake in place, and a
// flight to the target. Positions are in design units; motion draws from the motion generator.
#pragma once

#include <functional>
#include <string>

#include "engine/clip.h"
#include "engine/widgets.h"
#include "foundation/widgets/node_geometry.h"

class PointToPointAni : public engine::Image {
public:
    PointToPointAni(engine::Node* parent, std::string name, bool active = true);

    void Init(const engine::Node& p1, const engine::Node& p2);
    void Move();
    void SetRandom();
    /// The position moved by `speed` in one of the four directions, drawn each call.
    NodeGeometry::Vec3 Shake(const NodeGeometry::Vec3& pos, float speed);

    void OnFixedUpdate() override;

    /// A coin spawned by a spawner destroys itself at the end of its flight; one placed by hand hides.
    bool tag_test = false;
    /// The spawner's way of destroying a spawned coin.
    std::function<void(PointToPointAni&)> destroy;

    NodeGeometry::Vec3 startPoint{0, 0, 0};
    NodeGeometry::Vec3 randomPoint{0, 0, 0};
    NodeGeometry::Vec3 targetPoint{0, 0, 0};
    float scaleMin = 1;
    float scaleMax = 1;
    float rdPositionMin_X = -150;
    float rdPositionMax_X = 150;
    float rdPositionMin_Y = -150;
    float rdPositionMax_Y = 150;
    float lifetime1 = 1.8f;
    float lifetime2 = 0.9f;
    /// Units per second.
    float shakeDistance = 20;
    float rdLifeTime3Min = 0.5f;
    float rdLifeTime3Max = 2;
    float lifetime3 = 0;
    float lifetimer1 = 0;
    float lifetimer2 = 0;
    float lifetimer3 = 0;
    bool AnimTrigger1 = false;  ///< burst
    bool AnimTrigger2 = false;  ///< shake
    bool AnimTrigger3 = false;  ///< flight

private:
    void Place(const NodeGeometry::Vec3& position) { NodeGeometry::SetPosition(*this, position); }
    void Finish();
};

/// Spawns coins from `p1` to `p2` and plays the coin sound once.
class PointToPointAniCtrl : public engine::Panel {
public:
    PointToPointAniCtrl(engine::Node* parent, std::string name, bool active = true);

    int createCount = 5;
    engine::Ref<engine::Node> p1;
    engine::Ref<engine::Node> p2;
    /// The settings every spawned coin copies (sprite, ranges, times).
    std::function<void(PointToPointAni&)> PreCoin;

    void Move();
    /// Moves the target to a position, then spawns `count` coins.
    void Move(const NodeGeometry::Vec3& tar_position, int count);

    std::size_t CoinCount() const { return m_coins.Size(); }

private:
    engine::List<PointToPointAni> m_coins{this, "coins"};
};
