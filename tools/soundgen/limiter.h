// A look-ahead peak limiter: plucked notes leave music with a few sharp peaks, which would otherwise
// decide its level on their own.
#pragma once

#include "soundgen/reverb.h"

namespace soundgen {

/// Lowers the mix smoothly wherever it would pass `depthDb` below its current peak, ramping down
/// just before a peak and recovering slowly after it. `circular` treats the mix as a loop, so the
/// gain runs on across the seam.
void LimitPeaks(Stereo& mix, double depthDb, bool circular);

}  // namespace soundgen
