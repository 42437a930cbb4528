// The talent registry of the process: the current talents in table order, grouped by tree and indexed
// by mark id, with their levels. The table loader fills it once; purchases change the levels; every
// life start runs the effects.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "progression/talent/talent_data.h"
#include "progression/talent/talent_skill.h"
#include "tsl/ordered_map.h"

namespace progression {

class TalentCtrl {
public:
    /// The registry of the current runtime.
    static TalentCtrl& Instance();

    TalentSkill talentSkill;
    /// Tree id to its talents in chain order; trees in the order of their first row.
    tsl::ordered_map<std::int32_t, std::vector<TalentData*>> dicTree;
    tsl::ordered_map<std::int32_t, TalentData*> dicTalentItem;
    /// Every current talent in table order: what the effects, the summed level and the screen walk.
    std::vector<TalentData*> listTalentItem;
    bool tag_init = false;

    /// Forgets every talent.
    void Clear();
    /// Takes a copy of a current row into the registry.
    TalentData& Add(TalentData copy);
    /// Links each tree's talents to their neighbours.
    void RelateLeaf();
    /// Binds every talent's effect.
    void GetSkill();
    /// Runs every bound effect, in table order (the begin-game routine).
    void ActSkill();

    /// The sum of every current talent's level.
    int SummedLevel() const;
    TalentData* Find(std::int32_t markID) const;

private:
    std::vector<std::unique_ptr<TalentData>> m_owned;
};

/// The outcome of buying a level.
enum class TalentBuyResult { Bought, NotEnoughPoints, NotOffered };

/// Buys the next level of a talent with the save's points: the price is taken, the level rises and the
/// whole record is saved. A talent that is locked or at its top is not offered and nothing changes.
TalentBuyResult BuyTalentLevel(TalentData& talent, LocalSelfJsonData& save);

/// Whether the talent red point should light: the first talent that can be bought and whose next price
/// the points cover, while the summed level is at most `lightUpToLevel`.
bool TalentRedPointDue(const TalentCtrl& talents, double points, int lightUpToLevel);

}  // namespace progression
