/*
 * Steps a chosen index through a row of items and, when allowed, glides the row towards it.
 * Buttons and drags both end in Choose, which changes the index and the property the view reads.
 * OnUpdate then works from that index alone, so no glide state is kept besides the items' own
 * positions and scales.
 */
#include "foundation/widgets/move_item.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

MoveItem::MoveItem(engine::Node* parent, std::string name, bool active)
    : engine::Panel(parent, std::move(name), active) {
    WantUpdates();
    Set("targetNumber", static_cast<double>(targetNumber));
}

void MoveItem::OnStart() {
    const engine::Ref<MoveItem> self(this);
    // The left button calls MoveToRight: the names tell which way the row travels, while the
    // choice goes to the previous item.
    if (btnLeft)
        btnLeft->onClick.Add([self] {
            if (self) self->MoveToRight();
        });
    if (btnRight)
        btnRight->onClick.Add([self] {
            if (self) self->MoveToLeft();
        });
    if (btnLeft) btnLeft->SetActive(false);
    LayOut();
}

void MoveItem::LayOut() {
    const auto origin = NodeGeometry::Position(*this);
    for (std::size_t i = 0; i < tfContent.size(); ++i) {
        if (!tfContent[i]) continue;
        auto& item = *tfContent[i];
        const auto parent = item.Parent() ? NodeGeometry::Position(*item.Parent()) : NodeGeometry::Vec3{0, 0, 0};
        // Only x comes from the carousel; y and z are the item's parent's. With the carousel at x
        // 40 and an interval of 100, the items stand at 40, 140 and 240.
        NodeGeometry::SetPosition(item, {origin[0] + static_cast<double>(i) * objInterval, parent[1], parent[2]});
        NodeGeometry::SetScale(item, static_cast<int>(i) == targetNumber ? changeSize : initSize);
    }
}

void MoveItem::SetItems(std::vector<engine::Ref<engine::Node>> items) {
    tfContent = std::move(items);
    // Must come before LayOut, which gives full size to the item at targetNumber; an old index
    // could also lie beyond the new list.
    Choose(0);
    if (btnLeft) btnLeft->SetActive(false);
    if (btnRight) btnRight->SetActive(tfContent.size() > 1);
    LayOut();
}

// Keeps the field and the property equal; a direct write to targetNumber would leave the view with
// the old choice.
void MoveItem::Choose(int number) {
    targetNumber = number;
    Set("targetNumber", static_cast<double>(number));
}

void MoveItem::OnGesture(const std::string& phase, double pointerX) {
    if (!tag_drag) return;
    if (phase == "begin") OnBeginDrag(pointerX);
    if (phase == "move") OnDrag(pointerX);
    if (phase == "end") OnEndDrag();
}

void MoveItem::OnUpdate(double deltaTime) {
    if (tag_StopMoveItem || targetNumber < 0 || static_cast<std::size_t>(targetNumber) >= tfContent.size()) return;
    if (!tfContent[static_cast<std::size_t>(targetNumber)]) return;
    // Taken before the loop moves anything, so that every item shifts by the same amount and the
    // spacing holds.
    const double chosenX = NodeGeometry::Position(*tfContent[static_cast<std::size_t>(targetNumber)])[0];
    // A frame of 0.02 s at speed 7.9 covers 0.158 of the way; the clamp stops a long frame from
    // overshooting.
    const double t = std::clamp(deltaTime * moveSpeed, 0.0, 1.0);
    for (std::size_t i = 0; i < tfContent.size(); ++i) {
        if (!tfContent[i]) continue;
        auto& item = *tfContent[i];
        const auto position = NodeGeometry::Position(item);
        const NodeGeometry::Vec3 destination{position[0] - chosenX, position[1], position[2]};
        NodeGeometry::SetPosition(item, NodeGeometry::Lerp(position, destination, t));
        // The chosen item starts growing only once it is less than one interval from x 0; until
        // then it keeps to the small size like the others.
        const bool settling =
            static_cast<int>(i) == targetNumber && std::fabs(destination[0] - position[0]) < objInterval;
        NodeGeometry::SetScale(item,
                               NodeGeometry::Lerp(NodeGeometry::Scale(item), settling ? changeSize : initSize, t));
    }
}

void MoveItem::MoveToLeft() {
    engine::Log().debug("left");
    const int last = static_cast<int>(tfContent.size()) - 1;
    if (targetNumber >= last) return;
    Choose(targetNumber + 1);
    if (btnRight && targetNumber == last) btnRight->SetActive(false);
    if (btnLeft) btnLeft->SetActive(true);
}

void MoveItem::MoveToRight() {
    engine::Log().debug("right");
    if (targetNumber <= 0) return;
    Choose(targetNumber - 1);
    if (btnLeft && targetNumber == 0) btnLeft->SetActive(false);
    if (btnRight) btnRight->SetActive(true);
}

void MoveItem::OnBeginDrag(double pointerX) {
    initPosx = pointerX;
    m_stepped = false;
}

void MoveItem::OnDrag(double pointerX) {
    engine::Log().debug("drag");
    endPosx = pointerX;
    // One drag makes one step at most, however far it goes; a move without any change of x does
    // not use that step up.
    if (m_stepped || endPosx == initPosx) return;
    m_stepped = true;
    const int last = static_cast<int>(tfContent.size()) - 1;
    if (endPosx < initPosx) {
        // With an empty list last is -1, and the inner max keeps the choice at 0.
        Choose(std::min(targetNumber + 1, std::max(last, 0)));
    } else {
        Choose(std::max(targetNumber - 1, 0));
    }
}

void MoveItem::OnEndDrag() { m_stepped = false; }
