// The rules of the three equip grooves: the first is open from the start, the other two are bought with
// diamonds; no two equipped heirlooms may share a table ID. A groove holds an instance number, -1 when
// empty.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/save/local_self_json_data.h"

namespace progression {

class HeirloomEntity;

namespace EquipRules {

inline constexpr std::array<double, 3> kUnlockCosts{0, 200, 200};

/// Whether an heirloom of the same table ID is already in a groove (the heirloom itself counts).
bool CheckSameEquip(const std::vector<std::int32_t>& grooves, const HeirloomEntity& entity);
/// The lowest open, empty groove; -1 when there is none.
int GetFreeGrooveIndex(const std::vector<std::int32_t>& grooves, const std::vector<std::int32_t>& unlocked);

/// Opens a groove for diamonds: false (nothing changes) when they fall short. Saves the record.
bool UnlockGroove(LocalSelfJsonData& save, int groove, double cost);

}  // namespace EquipRules
}  // namespace progression
