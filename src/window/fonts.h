// The game's type face, loaded from its files so that no other face stands in.
#pragma once

namespace window {

/// Loads LXGW WenKai and makes it the application's font; false if its files are missing.
bool LoadFonts();

}  // namespace window
