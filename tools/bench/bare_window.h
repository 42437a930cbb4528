// The reference for start-up: an empty Qt Quick window with one Chinese label, in the game's type face,
// which prints "first_frame" once it has drawn and then ends.
#pragma once

namespace bench {

int ShowBareWindow(int argc, char** argv);

}  // namespace bench
