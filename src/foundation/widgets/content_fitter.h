// Panels that grow with their content. A FitterSizeEvent is a node whose view reports its size; a
// ContentFitter keeps its own height at the content's height plus a margin, and never below a floor:
// with the defaults a panel is 1200 high until its content passes 700, then the content plus 500.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/view_input.h"
#include "engine/widgets.h"

class FitterSizeEvent : public engine::Panel, public engine::ViewInput {
public:
    using engine::Panel::Panel;
    using Size = std::array<double, 2>;

    /// The view's report of a new size: kept as "width" and "height", then handed to `change`.
    void OnRectTransformDimensionsChange(double width, double height);
    /// The view measured the content: width, height.
    void OnMeasured(const std::vector<double>& size) override;

    std::function<void(Size)> change;
};

namespace FitterSizeExtensions {
/// Replaces the size callback of a content node.
void CallBack(FitterSizeEvent& contentSizeFitter, std::function<void(FitterSizeEvent::Size)> change);
}  // namespace FitterSizeExtensions

class ContentFitter : public engine::Panel {
public:
    /// Follows the size of `target` from now on.
    ContentFitter(engine::Node* parent, std::string name, FitterSizeEvent& target, bool active = true);

    double minHeight = 500;
    double startFitHeight = 1200;
    engine::Ref<FitterSizeEvent> tar_Transform;

    /// The height for a content height.
    double FitHeight(double contentHeight) const;
};
