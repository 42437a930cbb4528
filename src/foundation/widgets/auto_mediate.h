// A scroll view that, when a drag ends, glides its nearest child to the centre. The content's
// "position" is its scroll offset: y grows as the list scrolls down, x falls as it scrolls right. The snap positions
// are worked out once, from the sizes the children have when the view is set up; children added later have none.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets.h"

class AutoMediate : public engine::Panel {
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

private:
    void ComputePositions(const Layout& layout);
    double ContentCoordinate() const;
    void SetContentCoordinate(double value);
};
