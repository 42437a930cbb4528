/*
 * Loads the clip table on demand, taking one known clip as the sign that the table is already
 * there.
 */
#include "economy/common/clips.h"

#include "engine/clip.h"
#include "engine/runtime.h"
#include "foundation/anim/clip_table.h"

namespace economy {

void EnsureEconomyClips() {
    auto& runtime = engine::CurrentRuntime();
    if (!runtime.Clips().Find(kClipMoneyPour)) ClipTable::Load(runtime);
}

}  // namespace economy
