// The rules of raising an heirloom's star: the target is fed heirlooms of its own star, of any quality
// and any kind, one per material groove; the materials are eaten. There is no other price.
#pragma once

#include <vector>

namespace progression {

class HeirloomEntity;

namespace StarUpRules {

enum class Check { PutFirst, AtStarLimit, PutFull, AskEquipped, Ready };

/// What the star-up button answers for a target (null when groove 0 is empty) and its materials (null
/// for an empty groove).
Check CheckUpStar(const HeirloomEntity* target, const std::vector<HeirloomEntity*>& materials);
/// Whether an heirloom may go into a groove now: any heirloom while every groove is empty, else only one
/// of the star the placed ones share.
bool CanPlace(const HeirloomEntity& candidate, const std::vector<HeirloomEntity*>& placed);

/// Raises the target one star and eats the materials: they leave every list and any equip groove, and
/// every change is stored. The equipped list is given back without the eaten ones.
void ActUpStar(HeirloomEntity& target, const std::vector<HeirloomEntity*>& materials);

}  // namespace StarUpRules
}  // namespace progression
