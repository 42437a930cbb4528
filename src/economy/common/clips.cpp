#include "economy/common/clips.h"

#include "engine/clip.h"
#include "engine/runtime.h"

namespace economy {

void EnsureEconomyClips() {
    auto& clips = engine::CurrentRuntime().Clips();
    if (clips.Find(kClipMoneyPour)) return;
    clips.Add({kClipAdAppear, 0.6, false, {}});
    // The industry video button: the business bar opens on its first frame, the button shows at its end.
    clips.Add({kClipIndustryAd, 1.2, false, {{0.0, kEventAdBefore}, {1.2, kEventAdLast}}});
    clips.Add({kClipIndustryAdShine, 1.0, true, {}});
    clips.Add({kClipMoneyChange, 0.5, false, {}});
    clips.Add({kClipAssetFlyIn, 0.4, false, {}});
    // The badge icon flies to the badge; the popup hides when it lands.
    clips.Add({kClipAssetFlyAway, 0.7, false, {{0.7, kEventHideIcon}}});
    // Coins pour out of an open industry; the slot is told when the last coin has fallen.
    clips.Add({kClipMoneyPour, 1.5, false, {{0.2, kEventAniPlaySound}, {1.5, kEventAniPlayOver}}});
}

}  // namespace economy
