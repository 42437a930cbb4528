// A scroll view that, when a drag ends, glides its nearest child to the centre. The content's
// "position" is its scroll offset: y grows as the list scrolls down, x falls as it scrolls right. The snap positions
// are worked out once, from the sizes the children have when the view is set up; children added later have none.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/view_input.h"
#include "engine/widgets.h"

class AutoMediate : public engine::Panel, public engine::ViewInput {
public:
    /// The content's layout, as its layout group states it.
    struct Layout {
        enum class Kind { None, Vertical, Horizontal, Grid } kind = Kind::None;
        double spacing = 0;    ///< vertical and horizontal groups
        double cellWidth = 0;  ///< grids
        double cellHeight = 0;
        double spacingX = 0;
        double spacingY = 0;
    };

    /// The view's "width" and "height" and the content's children's sizes are read at once.
    AutoMediate(engine::Node* parent, std::string name, engine::Node* content, Layout layout, int dir,
                bool active = true);
    /// The same, for a view whose size the scene gives: "width" and "height" are set first.
    struct Size {
        double width = 0;
        double height = 0;
    };
    AutoMediate(engine::Node* parent, std::string name, engine::Node* content, Layout layout, int dir, Size view,
                bool active = true);

    int Dir = 0;  ///< 0 horizontal, 1 vertical
    bool isCentering = false;
    double MoveToCenterSpeed = 10;
    double stopDistance = 1;
    engine::Ref<engine::Node> content;
    /// The content coordinate that centres each child.
    std::vector<double> childrenPos;
    double targetPos = 0;
    int curCenterChildIndex = -1;

    /// The centred child, or null.
    engine::Node* CurCenterChildItem() const;

    void OnBeginDrag();
    void OnEndDrag();
    void OnUpdate(double deltaTime) override;
    /// Glides the content until this child stands in the centre (a picker's current choice).
    void CenterOn(int index);
    /// The player's drag: the content follows the pointer, and the nearest child is centred at its end.
    void OnGesture(const std::string& phase, double coordinate) override;
    /// Called with the child that a drag's end has brought to the centre.
    std::function<void(int)> onCentered;

private:
    void Setup(const Layout& layout);
    void ComputePositions(const Layout& layout);
    double ContentCoordinate() const;
    void SetContentCoordinate(double value);

    double m_dragPointer = 0;
    double m_dragContent = 0;
};
