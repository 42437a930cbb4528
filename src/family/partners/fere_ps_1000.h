// The null partner and partners 1001 to 1004: the ones a life can offer from its start.
#pragma once

#include <cstdint>

#include "family/partners/fere_person_base.h"

namespace family {

/// Partner 0 takes part in nothing; every rule of it is a fault.
class FerePs_0 : public FereClass<FerePs_0> {
public:
    void ResetData() override;
    void Associate() override;
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
};

/// Below 26: a yearly gift of goods 1008.
class FerePs_1001 : public FereClass<FerePs_1001> {
public:
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void AddRice();
};

/// Fifty units sold at a profit: free warehouse rooms each year.
class FerePs_1002 : public FereClass<FerePs_1002> {
public:
    std::int64_t allSealGoodCount = 0;

    void ResetData() override;
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void AddRoom();
};

/// Married, before any jealousy: a house discount and calmer spouses.
class FerePs_1003 : public FereClass<FerePs_1003> {
public:
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void UpdateSkillForce() override;

private:
    void ApplySkill();
};

/// Traded goods 1005: now and then a purse that grows with the idle port's level.
class FerePs_1004 : public FereClass<FerePs_1004> {
public:
    static constexpr int kMaxPortLevel = 100;
    static constexpr float kMissAbove = 30;

    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void AddMoney();
};

}  // namespace family
