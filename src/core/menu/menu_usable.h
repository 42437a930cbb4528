// Whether a player can use the menu now: what start-up is timed to and what players of whole lives wait for.
#pragma once

namespace engine {
class Runtime;
}

namespace core {

/// The menu is shown, has run its load, and its start can be tapped.
bool MenuIsUsable(engine::Runtime& runtime);

}  // namespace core
