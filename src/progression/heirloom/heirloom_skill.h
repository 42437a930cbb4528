// The skills that equipped heirlooms carry into a life. A continuous skill is set once at the start of
// the life (4007 when the dating starts); an immediate one is fired by an event of another feature and
// usually acts by chance. The effect is chosen by the row's skill id, and every firing site names the
// heirloom by its table ID, so each row carries the skill of its own number.
#pragma once

#include <cstdint>

namespace progression {

class HeirloomEntity;

class HeirloomSkill {
public:
    /// Every continuous skill of the equipped map, in groove order (begin-game step 8, and the trial).
    void ActEquipNotImdSkill();
    /// The on-demand continuous skill of that heirloom, when it is equipped and of that kind.
    void ActEquipNotImdSkill_independently(std::int32_t ID);
    /// Fires the immediate skill of the equipped heirloom; whether it acted.
    bool ActEquipImdSkill(std::int32_t HeirloomID);
    /// Queues the skill popup of an equipped heirloom without its effect.
    void OnlyShowHint(std::int32_t ID);

private:
    /// First-play mode, or the trial's offer pending: no heirloom acts.
    static bool Blocked();
    static void ActContinuous(HeirloomEntity& heirloom);
    static bool ActImmediate(HeirloomEntity& heirloom);
};

}  // namespace progression
