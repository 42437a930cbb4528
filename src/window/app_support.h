// What the game and kitview share as programs: where the data folder is, and quitting on signals.
#pragma once

#include <filesystem>
#include <functional>

namespace window {

/// The read-only data folder: $LL_CONTENT_DIR, else `<folder of the program>/../data`.
std::filesystem::path ContentDir();
/// Calls `quit` on the main thread when the process gets SIGTERM or SIGINT.
void QuitOnSignals(std::function<void()> quit);

}  // namespace window
