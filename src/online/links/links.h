// The ranked mode's calls into the features that are not hubs: heirlooms and achievements (progression),
// the scenarios (life events), and the video and share services. Each call is one function here whose
// body lives in the file of that feature beside this header, so that what the ranked mode needs of a
// neighbour is read in one place.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/save/save_enums.h"

namespace engine {
class Image;
class Label;
class Node;
}  // namespace engine

namespace online::links {

// --- Progression --------------------------------------------------------------------------------------------
/// What the box and the season reward show of a granted heirloom.
struct HeirloomShown {
    std::string name;
    std::string icon;
    int starLimit = 0;
    /// The quality badge's picture.
    std::string qualitySprite;
};
/// Draws a row of the quality's pool with its cumulative rates and grants a copy; nothing when the pool
/// is empty.
std::optional<HeirloomShown> GrantRandomHeirloom(HeirloomQuality quality, bool refreshMenu);
/// Grants a copy of the registry's row; nothing for an id without a row (logged by the caller).
std::optional<HeirloomShown> GrantHeirloom(int heirloomId, bool refreshMenu);
/// Achievement 1014's popup in the life's message chain.
void ShowAchievement1014();

// --- Scenarios (life events) -------------------------------------------------------------------------------
/// The luck total of the current season-2 life.
float S2SumLuckAll();
/// The season-4 life ended by buying a good over the price limit.
bool S4EndedOverPriceLimit();
/// The row of a season: its rank icon and its four text keys.
struct DramaSeasonTexts {
    std::string rankIcon;
    std::string leaveEarlyTx;
    std::string resultTitleTx;
    std::string resultTx_1;
    std::string resultTx_2;
};
std::optional<DramaSeasonTexts> DramaSeasonRow(int season);
/// The reward of the band of a season's reward table that a score falls in, or nothing.
std::optional<double> DramaRewardBand(int season, double score);
/// The scenario talent-point popup with a text of points.
void ShowDramaTalentPopup(const std::string& points);

// --- Channel configuration (platform services) -------------------------------------------------------------
/// A value of the channel configuration, "" when it has none.
std::string ChannelConfig(const std::string& key);

// --- Videos and sharing (platform services) -------------------------------------------------------------------
/// The video that triples a ranked life's talent points; its reward comes back through the popup.
void ShowDoubleTalentVideoQualifying();
/// Shares the settlement screen.
void ShareQualifySettlement();

}  // namespace online::links
