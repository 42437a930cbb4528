/*
 * Remembers where a canvas is sorted when it is built, moves it elsewhere on request, and returns
 * it through the same path.
 */
#include "foundation/widgets/ctrl_canvas.h"

#include "foundation/widgets/sorting_layers.h"

CtrlCanvas::CtrlCanvas(engine::Node& canvas, bool isInit) : m_Canvas(canvas), isInit(isInit) {
    if (isInit) return;
    rev_LayerName = SortingLayers::LayerName(canvas);
    rev_Order = SortingLayers::Order(canvas);
}

void CtrlCanvas::ChangeCanvas(const std::string& layerName, int orderLayer) {
    if (m_Canvas) SortingLayers::Set(*m_Canvas, layerName, orderLayer);
    if (!coincide) return;
    for (const auto& target : targetCanvas_list)
        if (target) SortingLayers::Set(*target, layerName, orderLayer + offOrder);
}

// The listed canvases follow here too: rev_Order 3 with offOrder 2 puts them at 5.
void CtrlCanvas::Recover() { ChangeCanvas(rev_LayerName, rev_Order); }
