#include "window/panel_loads.h"

#include <QList>
#include <QPointer>
#include <utility>

namespace window {
namespace {

int g_depth = 0;

QList<QPointer<QObject>>& PutOffPanels() {
    static QList<QPointer<QObject>> panels;
    return panels;
}

}  // namespace

PanelLoadsHeld::PanelLoadsHeld() { ++g_depth; }

PanelLoadsHeld::~PanelLoadsHeld() {
    if (--g_depth > 0) return;
    // A view made now may hand the rules its first measures, which holds and releases loads again: the
    // list is taken first, so those start a list of their own.
    const auto panels = std::exchange(PutOffPanels(), {});
    for (const auto& panel : panels)
        if (panel) QMetaObject::invokeMethod(panel, "load");
}

bool PanelLoadsHeld::PutOff(QObject* panel) {
    if (g_depth == 0 || !panel) return false;
    auto& panels = PutOffPanels();
    if (!panels.contains(panel)) panels.append(panel);
    return true;
}

}  // namespace window
