// The family of the current life: the babies of a pregnancy (twins one time in twenty), the named
// children in the order they were named, every child's year, the yearly check that cash covers the
// grow-up costs, and the best child at game over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "family/children/child_entity.h"
#include "tsl/ordered_map.h"

namespace family {

class FerePersonBase;

class ChildCtrl : public engine::Node {
public:
    static constexpr int kTwinChance = 5;

    explicit ChildCtrl(engine::Node* parent);

    bool tag_mustPregnent = false;
    bool tag_testMustTwoChildren = false;
    std::int32_t markID = 0;
    /// Every named child that has not left, in the order of naming; the spouses own them.
    std::vector<engine::Ref<ChildEntity>> allChild;
    tsl::ordered_map<std::int32_t, engine::Ref<ChildEntity>> dicAllChild;
    std::string spSex_male = "ui/sex_male";
    std::string spSex_female = "ui/sex_female";
    engine::Ref<ChildEntity> bestChild;

    /// The spouse is pregnant with one baby or twins.
    void SetBornChild(FerePersonBase& spouse);
    /// The spouse's named babies join the family.
    void AdoptBabies(FerePersonBase& spouse);
    void NextYear();
    double GetAllOtherChildrenGrowUpCost(const ChildEntity* except) const;
    bool CanGrowUpAllChildren() const;
    void BecomePoorestGrowUp(const std::string& text);
    float GetMaxProperty();
    /// A child that left with a spouse.
    void Remove(ChildEntity& child);
    std::vector<ChildEntity*> Children() const;
};

}  // namespace family
