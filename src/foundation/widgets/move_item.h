// A carousel: the chosen item settles at the centre at full size, the others beside it, smaller. The
// buttons and drags step the choice; the items glide only while tag_StopMoveItem is cleared, which the
// scenes leave set, so a view draws the glide from the choice, which it reads as "targetNumber".
#pragma once

#include <string>
#include <vector>

#include "engine/view_input.h"
#include "engine/widgets.h"
#include "foundation/widgets/node_geometry.h"

class MoveItem : public engine::Panel, public engine::ViewInput {
public:
    MoveItem(engine::Node* parent, std::string name, bool active = true);

    double objInterval = 100;
    double moveSpeed = 7.9;
    NodeGeometry::Vec3 changeSize{1, 1, 1};
    NodeGeometry::Vec3 initSize{0.8, 0.8, 0.8};
    int targetNumber = 0;
    bool tag_drag = true;
    bool tag_StopMoveItem = true;
    std::vector<engine::Ref<engine::Node>> tfContent;
    engine::Ref<engine::Button> btnLeft;
    engine::Ref<engine::Button> btnRight;
    double initPosx = 0;
    double endPosx = 0;

    /// Chooses the next item (the right button).
    void MoveToLeft();
    /// Chooses the previous item (the left button).
    void MoveToRight();
    void OnBeginDrag(double pointerX);
    void OnDrag(double pointerX);
    void OnEndDrag();
    /// A panel that fills the carousel anew: the first item is chosen again and the buttons follow.
    void SetItems(std::vector<engine::Ref<engine::Node>> items);

    void OnGesture(const std::string& phase, double pointerX) override;

    void OnStart() override;
    void OnUpdate(double deltaTime) override;

private:
    void LayOut();
    void Choose(int number);

    bool m_stepped = false;
};
