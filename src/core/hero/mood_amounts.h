// The mood amounts of the yearly mood rules and of the features that move the mood. The mood-event
// controller of a life holds the values in use; these are their defaults.
#pragma once

namespace core {

struct MoodAmounts {
    int assetAdd = 30;
    int assetSub = -30;
    int industryAdd = 2;
    int industrySub = -2;
    int goodsAdd = 4;
    int goodsSub = -8;
    int salinaAdd = 8;
    int salinaSub = -30;
    int fereIncidentAdd = 2;
    int fereIncidentSub = -1;
    int fereMarryAdd = 15;
    int fightChickenWin = 20;
    int fightChickenLose = -5;
};

}  // namespace core
