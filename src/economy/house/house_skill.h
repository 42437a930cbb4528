// The skill of the house the hero lives in. Most skills set one modifier of the hero that another
// feature reads; four act once a year, one doubles the warehouse once a life, and one turns profitable
// sales of paper into reputation. Leaving a house clears every house modifier.
#pragma once

#include "engine/callback_list.h"
#include "engine/object.h"

namespace economy {

class HouseData;
class HouseCtrl;

class HouseSkill : public engine::Object {
public:
    explicit HouseSkill(HouseCtrl& houses) : m_houses(houses) {}

    static constexpr int kReputationPerTenUnits = 10;

    /// Units of goods 1003 counted by skill 1005 in this life.
    int record_house_1005 = 0;
    /// Skill 1014 may still double the warehouse.
    bool tag_allowRoomDouble = true;
    /// The yearly part of the current house's skill.
    engine::CallbackList<const HouseData&> houseEachYearSkill;

    /// Switches the skill of `house` on, or off with `tag_off`.
    void ActImdSkill(const HouseData& house, bool tag_off);
    /// The year turn's house step.
    void ActEachYearSkill();
    void Skill_Self_Imd_1005(const HouseData& house, bool tag_off);
    void Reset_Default();
    void UpdateUI_Child();

private:
    void SwitchOn(const HouseData& house);
    void SwitchOff(const HouseData& house);
    void ChangeReputation(const HouseData& house);
    void ChangeRoom(const HouseData& house);

    HouseCtrl& m_houses;
};

}  // namespace economy
