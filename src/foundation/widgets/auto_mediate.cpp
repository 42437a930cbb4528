/*
 * Scrolls a list and brings the child nearest the centre to rest there. Setup works out once, for
 * each child, the content coordinate that centres it. A drag moves the content directly; its end
 * picks the nearest of those coordinates, and the updates then ease the content towards it. Dir
 * selects the axis, and every coordinate here belongs to the content, not to a child.
 */
#include "foundation/widgets/auto_mediate.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "foundation/widgets/node_geometry.h"

namespace {
constexpr int kVertical = 1;
}

AutoMediate::AutoMediate(engine::Node* parent, std::string name, engine::Node* contentNode, Layout layout, int dir,
                         bool active)
    : engine::Panel(parent, std::move(name), active), Dir(dir), content(contentNode) {
    Setup(layout);
}

AutoMediate::AutoMediate(engine::Node* parent, std::string name, engine::Node* contentNode, Layout layout, int dir,
                         Size view, bool active)
    : engine::Panel(parent, std::move(name), active), Dir(dir), content(contentNode) {
    // The size must be set before Setup, which measures the centring positions against it.
    Set("width", view.width);
    Set("height", view.height);
    Setup(layout);
}

// Positions are computed here only, from the children the content already has; children added or
// resized later do not change them.
void AutoMediate::Setup(const Layout& layout) {
    WantUpdates();
    if (!content) {
        engine::Log().error("ScrollRect is null");
        return;
    }
    if (layout.kind == Layout::Kind::None) {
        engine::Log().error("LayoutGroup component is null");
        return;
    }
    ComputePositions(layout);
    // The view places the content by its position from the start.
    SetContentCoordinate(ContentCoordinate());
}

// Fills childrenPos in child order. In a vertical list with a view 400 high, children 100 high and
// spacing 10, the first position is 50 - 200 = -150 and the next are -40 and 70. Horizontally the
// signs turn round: the same numbers as widths give 150, 40 and -70. A layout that contradicts Dir
// leaves the list empty, and centring then does nothing.
void AutoMediate::ComputePositions(const Layout& layout) {
    using Kind = Layout::Kind;
    const double W = Number("width");
    const double H = Number("height");
    const auto& children = content->Children();
    if (Dir == kVertical && layout.kind == Kind::Horizontal) {
        engine::Log().error("Vertical ScrollView is using HorizontalLayoutGroup");
        return;
    }
    if (Dir != kVertical && layout.kind == Kind::Vertical) {
        engine::Log().error("Horizontal ScrollView is using VerticalLayoutGroup");
        return;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const double w = children[i]->Number("width");
        const double h = children[i]->Number("height");
        if (i == 0) {
            if (layout.kind == Kind::Vertical) childrenPos.push_back(h / 2 - H / 2);
            if (layout.kind == Kind::Grid)
                childrenPos.push_back(Dir == kVertical ? layout.cellHeight / 2 - H / 2 : W / 2 - layout.cellWidth / 2);
            if (layout.kind == Kind::Horizontal) childrenPos.push_back(W / 2 - w / 2);
            continue;
        }
        // The first child has pushed its position by now, so there is a value to build on.
        const double previous = childrenPos.back();
        if (layout.kind == Kind::Vertical) {
            childrenPos.push_back(previous + layout.spacing + h / 2 + children[i - 1]->Number("height") / 2);
        } else if (layout.kind == Kind::Horizontal) {
            childrenPos.push_back(previous - (layout.spacing + w / 2 + children[i - 1]->Number("width") / 2));
        } else if (Dir == kVertical) {
            childrenPos.push_back(previous + layout.cellHeight + layout.spacingY);
        } else {
            childrenPos.push_back(previous - (layout.cellWidth + layout.spacingX));
        }
    }
}

// Null before anything has been chosen, during a drag, and when the index lies beyond the current
// children.
engine::Node* AutoMediate::CurCenterChildItem() const {
    if (!content || curCenterChildIndex < 0) return nullptr;
    const auto& children = content->Children();
    const auto index = static_cast<std::size_t>(curCenterChildIndex);
    return index < children.size() ? children[index] : nullptr;
}

double AutoMediate::ContentCoordinate() const {
    const auto position = NodeGeometry::Position(*content);
    return Dir == kVertical ? position[1] : position[0];
}

void AutoMediate::SetContentCoordinate(double value) {
    auto position = NodeGeometry::Position(*content);
    position[Dir == kVertical ? 1 : 0] = value;
    NodeGeometry::SetPosition(*content, position);
}

// Stops the easing, which would otherwise pull the content away from the pointer on each update.
void AutoMediate::OnBeginDrag() {
    isCentering = false;
    curCenterChildIndex = -1;
}

void AutoMediate::OnEndDrag() {
    if (!content || childrenPos.empty()) return;
    const double current = ContentCoordinate();
    std::size_t nearest = 0;
    // The strict comparison leaves a tie with the earlier child: with positions -150 and -40, a
    // coordinate of -95 is 55 from both and stays with the first.
    for (std::size_t i = 1; i < childrenPos.size(); ++i)
        if (std::fabs(childrenPos[i] - current) < std::fabs(childrenPos[nearest] - current)) nearest = i;
    targetPos = childrenPos[nearest];
    curCenterChildIndex = static_cast<int>(nearest);
    isCentering = true;
}

void AutoMediate::OnUpdate(double deltaTime) {
    if (!isCentering || !content) return;
    // The share of the remaining distance covered in this update: a speed of 10 over 0.02 seconds
    // covers a fifth. The cap of 1 keeps a long frame from overshooting the target.
    const double t = std::clamp(MoveToCenterSpeed * deltaTime, 0.0, 1.0);
    const double current = ContentCoordinate();
    SetContentCoordinate(current + (targetPos - current) * t);
    if (std::fabs(ContentCoordinate() - targetPos) < stopDistance) isCentering = false;
}

// Only sets the target; OnUpdate does the moving. An index without a position is ignored, and
// onCentered is not called.
void AutoMediate::CenterOn(int index) {
    if (!content || index < 0 || static_cast<std::size_t>(index) >= childrenPos.size()) return;
    targetPos = childrenPos[static_cast<std::size_t>(index)];
    curCenterChildIndex = index;
    isCentering = true;
}

void AutoMediate::OnGesture(const std::string& phase, double coordinate) {
    if (!content) return;
    // A pointer moving down scrolls a vertical list up, which raises its coordinate.
    const double sign = Dir == kVertical ? -1 : 1;
    if (phase == "begin") {
        OnBeginDrag();
        m_dragPointer = coordinate;
        m_dragContent = ContentCoordinate();
    } else if (phase == "move") {
        // Measured from where the drag began, so steps do not accumulate error: on a vertical
        // list, a pointer going from 300 to 340 takes content from -40 to -80.
        SetContentCoordinate(m_dragContent + sign * (coordinate - m_dragPointer));
    } else if (phase == "end") {
        OnEndDrag();
        // Told as soon as the child is chosen, while the content may still be easing. With no
        // positions the index is still -1 from the begin phase and nothing is told.
        if (onCentered && curCenterChildIndex >= 0) onCentered(curCenterChildIndex);
    }
}
