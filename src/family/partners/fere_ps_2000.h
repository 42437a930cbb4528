// Partners 2001 to 2007: each enters a life only when a trigger point somewhere in the life asks it.
#pragma once

#include "family/partners/fere_person_base.h"

namespace family {

/// Married at full mood: goods 1001 change price from the next year on.
class FerePs_2001 : public FereClass<FerePs_2001> {
public:
    /// A divorce leaves the good-price effect in place.
    bool tag_ignoreResetPrice = false;

    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void UpdateSkillForce() override;
    void GoodMulPrice();
    /// Puts the price of goods 1001 back at the next year turn, once.
    static void ResetPrice();
};

/// In a house above level 2: land is cheaper.
class FerePs_2002 : public FereClass<FerePs_2002> {
public:
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void UpdateSkillForce() override;

private:
    void ApplySkill();
};

/// After a special mood event: the mood stays at 50, and yearly events come more often.
class FerePs_2003 : public FereClass<FerePs_2003> {
public:
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void UpdateSkillForce() override;
    void ChangeTriggerDailyRate();
};

/// With more than two spouses: children pay back more of their salary.
class FerePs_2004 : public FereClass<FerePs_2004> {
public:
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void UpdateSkillForce() override;
};

/// Two million won at the cockfight: some years the bet is kinder.
class FerePs_2005 : public FereClass<FerePs_2005> {
public:
    static constexpr double kWinsNeeded = 2'000'000;
    bool tag_skillBingo = false;

    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void UpdateSkillForce() override;
    void ImproveBetRate();
};

/// Always willing, at the price of five years of life: yearly events pay more.
class FerePs_2006 : public FereClass<FerePs_2006> {
public:
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void UpdateSkillForce() override;
};

/// With industry 1007 above level 2: lobbying banquet guests costs differently.
class FerePs_2007 : public FereClass<FerePs_2007> {
public:
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void UpdateSkillForce() override;
};

}  // namespace family
