/*
 * Decides whether a star-up can go ahead and carries it out on the registry and the stored data.
 * Both checks only read; ActUpStar does not repeat them, so its caller must check first.
 */
#include "progression/heirloom/star_up_rules.h"

#include <algorithm>

#include "foundation/save/player_prfs_tools.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/heirloom/heirloom_data.h"
#include "progression/mission/daily_mission_state.h"

namespace progression::StarUpRules {

Check CheckUpStar(const HeirloomEntity* target, const std::vector<HeirloomEntity*>& materials) {
    if (!target) return Check::PutFirst;
    if (target->oriData && target->Star() >= target->oriData->starLimit) return Check::AtStarLimit;
    // The null test has to precede the equipped test, which dereferences every material.
    if (std::ranges::any_of(materials, [](const HeirloomEntity* m) { return m == nullptr; })) return Check::PutFull;
    if (std::ranges::any_of(materials, [](const HeirloomEntity* m) { return m->saveData.tag_equip; }))
        return Check::AskEquipped;
    return Check::Ready;
}

bool CanPlace(const HeirloomEntity& candidate, const std::vector<HeirloomEntity*>& placed) {
    for (const auto* entity : placed)
        if (entity && entity->Star() != candidate.Star()) return false;
    return true;
}

void ActUpStar(HeirloomEntity& target, const std::vector<HeirloomEntity*>& materials) {
    auto& registry = HeirloomCtrl::Instance();
    target.saveData.star += 1;
    const auto quality = target.oriData ? target.oriData->quality : HeirloomQuality::None;
    // Stored data is written by quality, so the target's quality is written here and each
    // material's own quality in the loop.
    PlayerPrfsTools::WriteHeirloomData(nullptr, true, quality);
    for (auto* material : materials) {
        if (!material) continue;
        // The ID and quality are copied out first, because the material must not be read once it
        // has been removed.
        const std::int32_t markID = material->MarkID();
        const auto eatenQuality = material->oriData ? material->oriData->quality : HeirloomQuality::None;
        // The slot is overwritten with the empty mark, not erased, so the other equipped heirlooms
        // keep their positions.
        std::ranges::replace(registry.listEquip, markID, HeirloomCtrl::kEmpty);
        registry.RemoveHeirloomEntity(markID);
        PlayerPrfsTools::WriteHeirloomData(nullptr, true, eatenQuality);
    }
    // Written after the loop, so one write covers all the slots cleared there.
    PlayerPrfsTools::WriteHeirloomEquipData();
    DailyMissionState::Instance().DailyMissionExecute(1017, 0, false);
}

}  // namespace progression::StarUpRules
