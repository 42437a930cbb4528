// The idle port's calls into the two hubs and the menu's message chain. Each does nothing while the
// menu is not the current scene.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/sound/sound_type.h"
#include "foundation/widgets/node_geometry.h"

namespace idleport {
class HookReward;
}

namespace idleport::hubs {

/// The menu is the current scene.
bool MenuExists();
/// A common message of the menu, shown at once.
void ShowMenuHintNow(const std::string& text, SoundType sound);
/// The menu's talent-shortage message, shown at once.
void ShowTalentNotEnoughNow();
/// The menu's message chain shows its next message.
void ShowNextMenuHint();
/// Queues the offline-income popup with the amount as text and the seconds away.
void QueueOfflineIncome(const std::string& amount, float seconds);
/// Queues the confirmation of the tripled offline income.
void QueueTripledIncome(const std::string& amount);
/// Queues the popup of a claimed level reward.
void QueueRewardClaimed(const std::string& text, HookReward& reward);
/// The menu writes the talent points again.
void UpdateTalentPoint();
/// The menu's port red point.
void CtrlHookRed(bool isShow);
/// The archive's goods page has news: its red dot and the menu's achievement red dot.
void MarkGoodsArchiveNews();
/// Where the menu's port red point stands, in design units.
NodeGeometry::Vec3 HookRedPointPosition();
/// Lives the player has finished.
double FinishedLives();
/// Extra industry upgrades a year in later lives.
void SetIndustryYearUp(std::int32_t count);

}  // namespace idleport::hubs
