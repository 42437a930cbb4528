// A number that counts up or down to its target, one step per frame, over timeNum / the fixed step
// frames (50 frames for one second): it counts frames, not seconds, so a slow frame rate draws it out.
#pragma once

#include <string>

#include "engine/routine.h"
#include "engine/widgets.h"

namespace SetNumDynamically {

/// The counting routine; the caller starts it on one of its own objects, and a second one on the same
/// text after this one ends. It always ends showing exactly targetNum unless it started there.
engine::Routine SetNumByAdding(int targetNum, float timeNum, engine::Label& targetText, std::string preStr,
                               float baseNum);

}  // namespace SetNumDynamically
