// Partners 3001 to 3012 (3007 has a file of its own): met by the paid roll, each with a skill that
// bends one part of the economy.
#pragma once

#include "family/partners/fere_person_base.h"

namespace family {

/// With industry 1004 above level 2: money and reputation every year.
class FerePs_3001 : public FereClass<FerePs_3001> {
public:
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void AddMoneyAndReputation();
};

/// From 30 on: industry 1008 earns more.
class FerePs_3002 : public FereClass<FerePs_3002> {
public:
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void UpdateSkillForce() override;
};

/// With industry 1006 above level 5: every year the fortune rises or falls by a share.
class FerePs_3003 : public FereClass<FerePs_3003> {
public:
    double mul_dec = 0.1;
    double mul_asc = 0.1;

    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void UpdateSkillForce() override;
    void ChangeAsset();

private:
    void ApplySkill();
};

/// Three million in assets: industry 1003 earns more.
class FerePs_3004 : public FereClass<FerePs_3004> {
public:
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void UpdateSkillForce() override;
};

/// Fewer than three land plots: money every year until 30.
class FerePs_3005 : public FereClass<FerePs_3005> {
public:
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void AddMoneyBefore30();
};

/// Five million in assets: reputation every year.
class FerePs_3006 : public FereClass<FerePs_3006> {
public:
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void AddReputation();
};

/// After a violent change of fortune: some years a warehouse of jewellery, and a mood swing.
class FerePs_3008 : public FereClass<FerePs_3008> {
public:
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void AddJewelry();
};

/// Reputation 2000: salt mines are safer (or riskier).
class FerePs_3009 : public FereClass<FerePs_3009> {
public:
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void UpdateSkillForce() override;
    double ChangeSalinaRiskRate();
};

/// A won army fight: industries return more.
class FerePs_3010 : public FereClass<FerePs_3010> {
public:
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void UpdateSkillForce() override;
};

/// A bank built: the bank returns more.
class FerePs_3011 : public FereClass<FerePs_3011> {
public:
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void UpdateSkillForce() override;
};

/// More than two spouses of its own property: a yearly share of the army's won assets.
class FerePs_3012 : public FereClass<FerePs_3012> {
public:
    void Marry() override;
    bool MarryCondition() override;
    void Divorce() override;
    void CheckAppearCondition() override;
    void UpdateSkillForce() override;
    void AddArmyMoney();
};

}  // namespace family
