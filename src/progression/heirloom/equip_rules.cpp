/*
 * Decides which heirlooms may go into the equip grooves and opens grooves for diamonds, resolving
 * each stored instance number through the registry.
 */
#include "progression/heirloom/equip_rules.h"

#include "foundation/save/player_prfs_tools.h"
#include "progression/heirloom/heirloom_ctrl.h"

namespace progression::EquipRules {

bool CheckSameEquip(const std::vector<std::int32_t>& grooves, const HeirloomEntity& entity) {
    const auto& registry = HeirloomCtrl::Instance();
    for (const std::int32_t markID : grooves)
        if (const auto* held = registry.Find(markID); held && held->ID() == entity.ID()) return true;
    return false;
}

int GetFreeGrooveIndex(const std::vector<std::int32_t>& grooves, const std::vector<std::int32_t>& unlocked) {
    // A number the registry does not know counts as empty. With grooves {5, -1, -1}, 5 owned and
    // unlocked {1, 1, 0}, the result is 1.
    for (std::size_t i = 0; i < grooves.size() && i < unlocked.size(); ++i)
        if (unlocked[i] != 0 && !HeirloomCtrl::Instance().Find(grooves[i])) return static_cast<int>(i);
    return -1;
}

bool UnlockGroove(LocalSelfJsonData& save, int groove, double cost) {
    if (save.diamond < cost) return false;
    save.diamond -= cost;
    PlayerPrfsTools::WriteHeirloomEquipGrooveData(groove, &save);
    return true;
}

}  // namespace progression::EquipRules
