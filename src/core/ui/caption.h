// Captions of buttons from language keys: a button shows the text of its "text" property.
#pragma once

#include <string_view>

#include "engine/widgets.h"

namespace core {

/// The button's caption becomes the text of a language key.
void SetCaption(engine::Button& button, std::string_view key);

}  // namespace core
