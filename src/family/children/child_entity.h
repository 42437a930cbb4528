// One child of the hero in the current life. Born to a spouse, it gets a name and three traits drawn from
// that spouse's list, grows four properties for nine years under a yearly paid grow-up type, and at 10
// gets a job by its best property: it may work it (a scholar pays reputation each year, the others a
// share of a rising salary) or manage an industry or the head bank. Nothing of a child is saved.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/shared_enums.h"
#include "engine/object.h"
#include "family/children/child_tables.h"
#include "foundation/save/save_enums.h"

namespace family {

class FerePersonBase;
class ChildItemHead;
class ChildItemContent;

enum class ChildLifeMode : std::int32_t {
    None = 0,
    GrowUp,
    Free,
    CarveOut_Scholar,
    CarveOut_NotScholar,
    Host_Room,
    Host_Industry,
    Host_Bank
};

enum class ChildGrowUpType : std::int32_t { None = 0, GrowUpType1, GrowUpType2, GrowUpType3, GrowUpType4 };

/// One property: raw points and its type.
struct ChildPropertyValue {
    double value = 1.0;
    core::ChildPropertyType propertyType = core::ChildPropertyType::None;

    /// The effective value: raw + the house and banquet bonuses, at least 1.
    double GetValue() const;
};

/// A year's growth workspace: four values and the random range.
struct ChildPropertyData {
    std::array<double, 4> values{};
    double min = 0, max = 0;

    static ChildPropertyData ReturnClone(const GrowUpData& row);
};

class ChildEntity : public engine::Object {
public:
    static constexpr int kOpenAges[3] = {1, 3, 5};
    static constexpr int kAdultAge = 10;

    ChildEntity();
    ~ChildEntity() override;

    engine::Ref<FerePersonBase> parent;
    int openCharacterAge1 = 1, openCharacterAge2 = 3, openCharacterAge3 = 5;
    int adultAge = kAdultAge;
    double payBackMoneyRate = 0.3;
    double payBackReputationRate = 1.0;
    bool tag_takeAway = false;
    bool tag_actHeirloomSkill_3004 = true;
    std::int32_t markID = -1;
    std::string name;
    ::Sex sex = ::Sex::Male;
    int age = 0;
    ChildLifeMode lifeMode = ChildLifeMode::GrowUp;
    ChildGrowUpType growUpType = ChildGrowUpType::GrowUpType1;
    double annualSalary = 0;
    std::int64_t annualReputation = 0;
    engine::Ref<ChildItemHead> pfItemHead;
    engine::Ref<ChildItemContent> pfItemContent;
    /// The panel entries exist: the child ages from then on.
    bool tag_createItem = false;
    std::optional<JobData> curJobData;
    /// The industry slot it manages (an opaque handle of the economy), or null.
    const void* hostData_industry = nullptr;
    bool hostData_bank = false;
    double hostCoefficient_Industry = 0, hostCoefficient_Bank = 0;
    /// Property types in the order of the last best-property sort: the tie-break memory.
    std::array<core::ChildPropertyType, 4> propertyCompares{
        core::ChildPropertyType::Scholar, core::ChildPropertyType::Farmer, core::ChildPropertyType::Artisan,
        core::ChildPropertyType::Merchant};
    ChildPropertyValue scholar{1.0, core::ChildPropertyType::Scholar};
    ChildPropertyValue farmer{1.0, core::ChildPropertyType::Farmer};
    ChildPropertyValue artisan{1.0, core::ChildPropertyType::Artisan};
    ChildPropertyValue merchant{1.0, core::ChildPropertyType::Merchant};
    int unlockCharactorNum = 0;
    CharacterData Character1, Character2, Character3;

    /// Birth: sex, name and three traits from the spouse's list.
    void Init(FerePersonBase& spouse, std::int32_t familyNumber);
    void NextYear();
    double GrowUpCost() const;
    double AnnualSalary() const;
    core::ChildPropertyType GetBestCharator();
    float GetMaxPropertyShowValue();
    std::string GetSexName() const;
    std::string GetSexIcon() const;
    std::array<CharacterData*, 3> GetCharacterList();
    ChildPropertyValue& Property(core::ChildPropertyType type);
    const ChildPropertyValue& Property(core::ChildPropertyType type) const;
    /// Draws a new name.
    void SetName();
    bool IsAdult() const { return age >= adultAge; }

    // --- Posts and household ----------------------------------------------------------------------------
    void GoToWork();
    void AsHost_Industry(const void* slot);
    void AsHost_Bank();
    /// Home and free; forced out of an industry post it says so.
    void GoBackHome(bool forced = false);
    void BackToOriState();
    /// Leaves with a divorced spouse: surely when `mustGo`, else by even chance.
    void TakenAway(bool mustGo);

    // --- The year's steps --------------------------------------------------------------------------------
    void RandomAddPropety(std::array<double, 4>& mid, const ChildPropertyData& base);
    void ExcLifeMode_GrowUp();
    void ExcLifeMode_Free();
    void PayBack_CarveOut_Scholar();
    void PayBack_CarveOut_NotScholar();
    void PayBack_Host_Industry();
    void PayBack_Host_Bank();
    void IncreaseWorkEarning();

private:
    void RefreshViews();
    void UnlockTraits();
};

}  // namespace family
