// What a player would see as broken in a settled window: a text cut short or running out of its box,
// and a text or a control lying outside the window where no list can scroll it in.
#pragma once

#include <string>
#include <vector>

class QQuickItem;

namespace window {

/// One line per fault, naming the text or the control; empty when the window looks whole.
std::vector<std::string> LayoutFaults(QQuickItem* root);

}  // namespace window
