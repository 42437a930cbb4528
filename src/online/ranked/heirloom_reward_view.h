// How the ranked rewards show a granted heirloom: the season's reward table and the settlement's box
// draw it alike.
#pragma once

#include <memory>
#include <vector>

#include "engine/widgets.h"
#include "online/links/links.h"

namespace online {

/// The nodes of one heirloom reward: its picture, name, quality badge and row of stars.
struct HeirloomRewardNodes {
    engine::Image& icon;
    engine::Label& name;
    engine::Image& quality;
    const std::vector<std::unique_ptr<engine::Image>>& starSlots;
    const std::vector<std::unique_ptr<engine::Image>>& stars;
};

/// A new heirloom has its star slots up to its limit, and only the first star lit.
inline void ShowHeirloomReward(const links::HeirloomShown& shown, const HeirloomRewardNodes& nodes) {
    nodes.icon.SetActive(true);
    nodes.quality.SetActive(true);
    nodes.name.SetText(shown.name);
    nodes.icon.SetSprite(shown.icon);
    for (std::size_t i = 0; i < nodes.starSlots.size() && i < nodes.stars.size(); ++i) {
        nodes.starSlots[i]->SetActive(static_cast<int>(i) <= shown.starLimit);
        nodes.stars[i]->SetActive(i == 0);
    }
    nodes.quality.SetSprite(shown.qualitySprite);
}

}  // namespace online
