/*
 * Carries a measured content size to the panel around it: the size is kept as node properties,
 * then handed to the single callback slot, through which the fitter sets its own height.
 */
#include "foundation/widgets/content_fitter.h"

void FitterSizeEvent::OnRectTransformDimensionsChange(double width, double height) {
    Set("width", width);
    Set("height", height);
    if (change) change({width, height});
}

void FitterSizeEvent::OnMeasured(const std::vector<double>& size) {
    if (size.size() == 2) OnRectTransformDimensionsChange(size[0], size[1]);
}

void FitterSizeExtensions::CallBack(FitterSizeEvent& contentSizeFitter,
                                    std::function<void(FitterSizeEvent::Size)> change) {
    contentSizeFitter.change = std::move(change);
}

ContentFitter::ContentFitter(engine::Node* parent, std::string name, FitterSizeEvent& target, bool active)
    : engine::Panel(parent, std::move(name), active), tar_Transform(target) {
    Set("height", startFitHeight);
    const engine::Ref<ContentFitter> self(this);
    // A target holds one callback, so a second fitter on the same node replaces the first. The Ref
    // is tested on each call because the target can outlive this panel.
    FitterSizeExtensions::CallBack(target, [self](FitterSizeEvent::Size size) {
        if (self) self->Set("height", self->FitHeight(size[1]));
    });
}

double ContentFitter::FitHeight(double contentHeight) const {
    const double grown = contentHeight + minHeight;
    return grown > startFitHeight ? grown : startFitHeight;
}
