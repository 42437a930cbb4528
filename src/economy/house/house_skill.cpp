/*
 * Applies and withdraws the skill of a house. ActImdSkill filters the skill id and passes on to
 * SwitchOn, which sets a modifier on the hero, registers a yearly handler or enlarges the
 * warehouse, or to SwitchOff, which undoes the first two. ActEachYearSkill later runs the
 * registered handlers against the current house. SwitchOn does not clear what another house set,
 * so the old house has to be switched off before the new one is switched on.
 */
#include "economy/house/house_skill.h"

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "economy/common/economy_context.h"
#include "economy/house/house_ctrl.h"
#include "economy/house/house_data.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/links/links.h"
#include "economy/warehouse/goods_pack.h"
#include "engine/log.h"
#include "engine/numbers.h"

namespace economy {

namespace {

constexpr const char* kReputationHandler = "reputation";
constexpr const char* kRoomHandler = "room";
constexpr std::int32_t kHouseOfIndustries = 1008;
constexpr std::int32_t kHouseOfFamily = 1013;

// A missing parameter counts as 0, which leaves the modifier at the same value as after a reset.
double P(const HouseData& house, int key) { return house.Param(key).value_or(0.0); }

/// Room for nothing, and the count text follows.
void AddRoom(std::int64_t count) {
    Hero().BuyPackRoom(count, 0.0);
    if (auto* hub = Hub(); hub && hub->goodsPack) hub->goodsPack->UpdatePackCount();
}

}  // namespace

void HouseSkill::ActImdSkill(const HouseData& house, bool tag_off) {
    if (house.skillID < 1001 || house.skillID > 1014) {
        engine::Log().debug("没有技能id为{}的 即时 技能", house.skillID);
        return;
    }
    if (house.skillID == 1005) return;  // acts only through the sale of paper
    if (tag_off) {
        SwitchOff(house);
    } else {
        SwitchOn(house);
    }
}

void HouseSkill::SwitchOn(const HouseData& house) {
    auto& hero = Hero();
    switch (house.skillID) {
        case 1001:
            hero.adjHouse_1001 = P(house, 0) / 100;
            UpdateUI_Child();
            break;
        case 1002: hero.adjHouse_1002 = P(house, 0) / 100; break;
        case 1003:
        case 1008:
        case 1013:
            // The three skills share one handler name, so SwitchOff can remove the handler
            // whichever of them added it. The house is passed in when the year turns, not captured
            // here.
            houseEachYearSkill.Add([this](const HouseData& current) { ChangeReputation(current); }, this,
                                   kReputationHandler);
            break;
        case 1004: hero.adjHouse_1004 = static_cast<float>(P(house, 0)) / 100.0f; break;
        case 1006: hero.adjHouse_1006 = P(house, 0) / 100; break;
        case 1007:
            hero.adjHouse_1007 = P(house, 0) / 100;
            UpdateUI_Child();
            break;
        case 1009:
            houseEachYearSkill.Add([this](const HouseData& current) { ChangeRoom(current); }, this, kRoomHandler);
            break;
        case 1010:
            hero.adjHouse_1010_0 = static_cast<float>(P(house, 0));
            // Of the two parameters only the second is a percentage: 25 in the table becomes 0.25,
            // while parameter 0 is stored as it stands.
            hero.adjHouse_1010_1 = static_cast<float>(P(house, 1) / 100);
            UpdateUI_Child();
            break;
        case 1011: hero.adjHouse_1011 = P(house, 0) / 100; break;
        case 1012:
            hero.adjHouse_1012 = P(house, 0);
            UpdateUI_Child();
            break;
        case 1014:
            // Once a life the warehouse doubles, however often the house is bought.
            if (tag_allowRoomDouble) {
                // Nothing in this class sets the flag again, so a second purchase finds it false
                // and adds no room.
                tag_allowRoomDouble = false;
                AddRoom(hero.item_MaxCount);
            }
            break;
        default: break;
    }
}

void HouseSkill::SwitchOff(const HouseData& house) {
    // Only the yearly skills have a handler to remove. Room gained through 1009 or 1014 is kept.
    switch (house.skillID) {
        case 1003:
        case 1008:
        case 1013: houseEachYearSkill.Remove(this, kReputationHandler); break;
        case 1009: houseEachYearSkill.Remove(this, kRoomHandler); break;
        default: break;
    }
    // Must come before the refresh below, so that the child details are rebuilt from the cleared
    // modifiers.
    Reset_Default();
    if (house.skillID == 1001 || house.skillID == 1007 || house.skillID == 1010 || house.skillID == 1012)
        UpdateUI_Child();
}

void HouseSkill::ChangeReputation(const HouseData& house) {
    // Rounding comes before the multiplication: a parameter of 2.4 with 5 buildings gives 2 * 5 =
    // 10, not 12.
    int amount = engine::RoundToInt(P(house, 0));
    // The multipliers follow the house, not the skill.
    if (house.ID == kHouseOfIndustries) {
        auto* hub = Hub();
        // Without a hub or an industry controller the count is 0, and so is the change in
        // reputation.
        amount *= hub && hub->industryCtrl ? hub->industryCtrl->GetBuildingCount() : 0;
    }
    if (house.ID == kHouseOfFamily) amount *= links::PartnerCount() + links::ChildCount();
    Hero().ChangeReputation(amount);
}

void HouseSkill::ChangeRoom(const HouseData& house) { AddRoom(engine::RoundToLong(P(house, 0))); }

void HouseSkill::ActEachYearSkill() {
    if (houseEachYearSkill.Empty() || !m_houses.curHouse) return;
    houseEachYearSkill(*m_houses.curHouse);
}

void HouseSkill::Skill_Self_Imd_1005(const HouseData& /*house*/, bool tag_off) {
    // Integer division drops the remainder, so 37 recorded units are worth 3 points. Switching off
    // takes back the same amount only if the record has not changed in between.
    const int reputation = record_house_1005 / kReputationPerTenUnits;
    if (tag_off) {
        Hero().ChangeReputation(-reputation);
        Reset_Default();
    } else {
        Hero().ChangeReputation(reputation);
    }
}

// Clears the hero's modifiers whichever house set them. The paper record, the doubling flag and
// the yearly handlers are left alone, and the child details are not refreshed, so a caller that
// needs this does it afterwards.
void HouseSkill::Reset_Default() {
    auto& hero = Hero();
    hero.adjHouse_1001 = 0;
    hero.adjHouse_1002 = 0;
    hero.adjHouse_1003 = 0;
    hero.adjHouse_1004 = 0;
    hero.adjHouse_1005 = 0;
    hero.adjHouse_1006 = 0;
    hero.adjHouse_1007 = 0;
    hero.adjHouse_1008 = 0;
    hero.adjHouse_1009 = 0;
    hero.adjHouse_1010_0 = 0;
    hero.adjHouse_1010_1 = 0;
    hero.adjHouse_1011 = 0;
    hero.adjHouse_1012 = 0;
    hero.adjHouse_1013 = 0;
}

void HouseSkill::UpdateUI_Child() { links::ChildrenRefreshDetails(); }

}  // namespace economy
