// Panels make or drop their views once the rules have answered an input or run a frame, not at each
// change on the way: the rules may open a panel and close it again, or open one tab and then another,
// within one tap, and a view made for a state that never reaches the screen is lost work in that tap.
#pragma once

#include <QObject>

namespace window {

/// While one lives, a panel whose node is shown or hidden puts off making or dropping its view; when the
/// outermost one ends, every panel put off makes or drops its view for the state its node is in then.
class PanelLoadsHeld final {
public:
    PanelLoadsHeld();
    ~PanelLoadsHeld();
    PanelLoadsHeld(const PanelLoadsHeld&) = delete;
    PanelLoadsHeld& operator=(const PanelLoadsHeld&) = delete;

    /// Puts off the panel's `load()` if loads are held now, once however often it asks; false if they
    /// are not, and the panel loads at once.
    static bool PutOff(QObject* panel);
};

}  // namespace window
