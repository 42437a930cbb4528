// What a player would see as broken in a settled window: a text cut short or running out of its box,
// and a text or a control that no scrolling brings wholly into sight: cut by a box that clips it, past
// the end of the list that holds it, or off the stage (in a wide window, in the margins beside it); and
// a wrapped text whose lines break where a Chinese book would not (book_lines.h).
#pragma once

#include <string>
#include <vector>

class QQuickItem;

namespace window {

/// One line per fault, naming the text or the control; empty when the window looks whole.
std::vector<std::string> LayoutFaults(QQuickItem* root);

}  // namespace window
