/*
 * Gives partners 3001 to 3012, apart from 3007, their conditions and their effects on the economy.
 * Some skills are a fraction kept in a hero field, others act through a yearly call, and 3012 uses
 * both. Marry sets the field or adds the call before Marry_Default, and Divorce zeroes the field
 * or removes the call by the same name. Where a partner overrides UpdateSkillForce, it reads the
 * parameters again after the base step, so the effect follows them. Appearing takes no draw here:
 * CanAppear alone decides.
 */
#include "family/partners/fere_ps_3000.h"

#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "family/life.h"
#include "family/links/links.h"

namespace family {

namespace {

// Money parameters are written in units of ten thousand: 5 in the table pays 50000.
constexpr double kTenThousand = 10000;
constexpr int kJewelryGoods = 1004;

// Returns the hero's own list, not a copy, so the pointer follows later changes. A type without a
// list gives null, which callers have to test.
const core::Player::FereList* PropertyList(const core::Player& hero, core::PropertyType type) {
    switch (type) {
        case core::PropertyType::Heaven: return &hero.listFereHeaven;
        case core::PropertyType::Earth: return &hero.listFereEarth;
        case core::PropertyType::Man: return &hero.listFereMan;
        case core::PropertyType::Harmoney: return &hero.listFereHarmoney;
        default: return nullptr;
    }
}

}  // namespace

// --- 3001 -----------------------------------------------------------------------------------------------------

void FerePs_3001::Marry() {
    AddYearly("AddMoneyAndReputation", &FerePs_3001::AddMoneyAndReputation);
    Marry_Default();
}
// Industry 1004 must stand at level 3 or higher.
bool FerePs_3001::MarryCondition() { return ConditionOrWaived(links::IndustryLevel(1004) > 2); }
void FerePs_3001::Divorce() {
    Divorce_Default();
    RemoveYearly("AddMoneyAndReputation");
}
void FerePs_3001::CheckAppearCondition() {
    if (CanAppear()) Appear(true, false);
}
// Parameter 1 is money in ten thousands and parameter 2 is a plain reputation change. Both are
// read at the time of the call, so this partner needs no UpdateSkillForce of its own.
void FerePs_3001::AddMoneyAndReputation() {
    auto& hero = life::Hero();
    const double amount = Param<double>(1) * kTenThousand;
    hero.money = hero.money + amount;
    // The hint carries the full amount paid, not the table's number.
    summaryHintValue = amount;
    hero.ChangeReputation(Param<int>(2));
}

// --- 3002 -----------------------------------------------------------------------------------------------------

void FerePs_3002::Marry() {
    // A percentage turned into a fraction: 25 is stored as 0.25. Divorce puts back 0.
    life::Hero().industry1008IncomeMul = Param<double>(1) / 100;
    Marry_Default();
}
// Year 30 itself already qualifies. For 3005 the same year is the first without a payment.
bool FerePs_3002::MarryCondition() { return ConditionOrWaived(life::Run().year >= 30); }
void FerePs_3002::Divorce() {
    Divorce_Default();
    life::Hero().industry1008IncomeMul = 0;
}
void FerePs_3002::CheckAppearCondition() {
    if (CanAppear()) Appear(true, false);
}
// Marry writes the same field, but this version also records the percentage, so the record and the
// hero's fraction come from one read.
void FerePs_3002::UpdateSkillForce() {
    FerePersonBase::UpdateSkillForce();
    const double p1 = Param<double>(1);
    life::Hero().industry1008IncomeMul = p1 / 100;
    recordSkillValue = p1;
}

// --- 3003 -----------------------------------------------------------------------------------------------------

void FerePs_3003::ApplySkill() {
    mul_asc = Param<double>(1);
    mul_dec = Param<double>(2);
}
void FerePs_3003::Marry() {
    ApplySkill();
    AddYearly("ChangeAsset", &FerePs_3003::ChangeAsset);
    Marry_Default();
}
// The limit is 5, so level 6 is the first that counts.
bool FerePs_3003::MarryCondition() { return ConditionOrWaived(links::IndustryLevel(1006) > 5); }
void FerePs_3003::Divorce() {
    Divorce_Default();
    RemoveYearly("ChangeAsset");
}
void FerePs_3003::CheckAppearCondition() {
    if (CanAppear()) Appear(true, false);
}
void FerePs_3003::UpdateSkillForce() {
    FerePersonBase::UpdateSkillForce();
    ApplySkill();
}
// Changes the hero's money once a year by a percentage of the total fortune, with one of two
// percentages picked by a draw.
void FerePs_3003::ChangeAsset() {
    auto& hero = life::Hero();
    const double total = hero.GetTotalMoney();
    // A year without a change writes no summary line, rather than last year's amount.
    tag_allowShowSummary = total > 0;
    // With nothing owned, or a negative total, no percentage is drawn and the recorded values stay
    // as they were; the lowered flag keeps them out of the summary.
    if (total <= 0) return;
    // Draws 0 to 49 take mul_asc and higher ones mul_dec. The sign comes from the parameter
    // itself, since the amount is added in both cases.
    const double chosen = life::Draw(0, 100) < 50 ? mul_asc : mul_dec;
    // With a total of 200000 and a chosen value of 10 the amount is 20000; with -10 it is -20000.
    // The base is GetTotalMoney, yet the whole change lands on hero.money.
    const double amount = chosen / 100 * total;
    hero.money = hero.money + amount;
    recordSkillValue = chosen;
    summaryHintValue = amount;
}

// --- 3004 -----------------------------------------------------------------------------------------------------

void FerePs_3004::Marry() {
    life::Hero().industry1003IncomeMul = Param<double>(1) / 100;
    Marry_Default();
}
// Measured by GetTotalMoney, not by hero.money alone; exactly three million is enough.
bool FerePs_3004::MarryCondition() { return ConditionOrWaived(life::Hero().GetTotalMoney() >= 3'000'000); }
void FerePs_3004::Divorce() {
    Divorce_Default();
    life::Hero().industry1003IncomeMul = 0;
}
void FerePs_3004::CheckAppearCondition() {
    if (CanAppear()) Appear(true, false);
}
// Refreshes the fraction after the base step. A parameter of 40 gives 0.4 on the hero and 40 in
// the record.
void FerePs_3004::UpdateSkillForce() {
    FerePersonBase::UpdateSkillForce();
    const double p1 = Param<double>(1);
    life::Hero().industry1003IncomeMul = p1 / 100;
    recordSkillValue = p1;
}

// --- 3005 -----------------------------------------------------------------------------------------------------

void FerePs_3005::Marry() {
    AddYearly("AddMoneyBefore30", &FerePs_3005::AddMoneyBefore30);
    Marry_Default();
}
// Zero, one or two plots qualify. The count is tested for consent only; AddMoneyBefore30 does not
// look at it again.
bool FerePs_3005::MarryCondition() { return ConditionOrWaived(links::LandCount() < 3); }
void FerePs_3005::Divorce() {
    Divorce_Default();
    RemoveYearly("AddMoneyBefore30");
}
void FerePs_3005::CheckAppearCondition() {
    if (CanAppear()) Appear(true, false);
}
// Year 29 is the last that pays. From 30 on the yearly call stays registered until Divorce but
// only hides the summary line, so an old amount is not shown as new.
void FerePs_3005::AddMoneyBefore30() {
    if (life::Run().year >= 30) {
        tag_allowShowSummary = false;
        return;
    }
    auto& hero = life::Hero();
    const double amount = Param<double>(1) * kTenThousand;
    hero.money = hero.money + amount;
    // Here the record holds the money paid, not the raw parameter: a parameter of 3 records 30000.
    recordSkillValue = amount;
    summaryHintValue = amount;
}

// --- 3006 -----------------------------------------------------------------------------------------------------

void FerePs_3006::Marry() {
    AddYearly("AddReputation", &FerePs_3006::AddReputation);
    Marry_Default();
}
// Compares the total fortune, with five million itself included.
bool FerePs_3006::MarryCondition() { return ConditionOrWaived(life::Hero().GetTotalMoney() >= 5'000'000); }
void FerePs_3006::Divorce() {
    Divorce_Default();
    RemoveYearly("AddReputation");
}
void FerePs_3006::CheckAppearCondition() {
    if (CanAppear()) Appear(true, false);
}
// The parameter is read as an int and passed on unscaled, so a value of 20 changes reputation by
// 20 a year.
void FerePs_3006::AddReputation() {
    const int p1 = Param<int>(1);
    life::Hero().ChangeReputation(p1);
    recordSkillValue = p1;
}

// --- 3008 -----------------------------------------------------------------------------------------------------

void FerePs_3008::Marry() {
    AddYearly("AddJewelry", &FerePs_3008::AddJewelry);
    Marry_Default();
}
bool FerePs_3008::MarryCondition() { return ConditionOrWaived(life::Run().tag_triggerAssetViolent); }
void FerePs_3008::Divorce() {
    Divorce_Default();
    RemoveYearly("AddJewelry");
}
void FerePs_3008::CheckAppearCondition() {
    if (!CanAppear()) return;
    Appear(true, true);
}
// Once a year, unless the mood state is Boom, parameter 1 is tried as a percent chance. A win adds
// goods 1004 and throws the mood to one of its two ends.
void FerePs_3008::AddJewelry() {
    auto& hero = life::Hero();
    if (hero.moodState == core::MoodState::Boom) {
        // Nothing happens in a collapse year, and so no line reports it.
        tag_allowShowSummary = false;
        // Leaving before the draws means such a year consumes no random number and leaves
        // recordSkillValue alone.
        return;
    }
    const double p1 = Param<double>(1);
    const int r = life::Draw(0, 100);
    // Lowered before the test, so that a losing year does not inherit the summary line of an
    // earlier win.
    tag_allowShowSummary = false;
    // Strict comparison: a parameter of 20 wins on a draw of 19 and loses on 20.
    if (p1 > r) {
        // The quantity handed over is the hero's item_MaxCount, so the size of the gift follows
        // that field.
        links::AddShopItem(kJewelryGoods, hero.item_MaxCount, false);
        // A second, separate draw picks the mood: below 50 gives 0, otherwise 100.
        hero.SetMoodToTarget(life::Draw(0, 100) < 50 ? 0 : 100);
        tag_allowShowSummary = true;
    }
    recordSkillValue = p1;
}

// --- 3009 -----------------------------------------------------------------------------------------------------

double FerePs_3009::ChangeSalinaRiskRate() {
    const double p1 = Param<double>(1);
    life::Hero().adjSalinaRiskRate_fere3009 = p1 / 100;
    return p1;
}
void FerePs_3009::Marry() {
    ChangeSalinaRiskRate();
    Marry_Default();
}
// The threshold is inclusive: a reputation of 2000 is enough.
bool FerePs_3009::MarryCondition() { return ConditionOrWaived(life::Hero().GetReputation() >= 2000); }
void FerePs_3009::Divorce() {
    life::Hero().adjSalinaRiskRate_fere3009 = 0;
    Divorce_Default();
}
void FerePs_3009::CheckAppearCondition() {
    if (!CanAppear()) return;
    Appear(true, true);
}
void FerePs_3009::UpdateSkillForce() {
    FerePersonBase::UpdateSkillForce();
    recordSkillValue = ChangeSalinaRiskRate();
}

// --- 3010 -----------------------------------------------------------------------------------------------------

void FerePs_3010::Marry() {
    life::Hero().adjFere_3010 = Param<double>(1) / 100;
    Marry_Default();
}
// One entry in the list of won assets is enough; its size does not matter here, while 3012 adds up
// the same list.
bool FerePs_3010::MarryCondition() { return ConditionOrWaived(!links::ArmyWonFightAssets().empty()); }
void FerePs_3010::Divorce() {
    Divorce_Default();
    life::Hero().adjFere_3010 = 0;
}
void FerePs_3010::CheckAppearCondition() {
    if (CanAppear()) Appear(true, false);
}
// Writes the same fraction as Marry, read anew, and records the percentage beside it.
void FerePs_3010::UpdateSkillForce() {
    FerePersonBase::UpdateSkillForce();
    const double p1 = Param<double>(1);
    life::Hero().adjFere_3010 = p1 / 100;
    recordSkillValue = p1;
}

// --- 3011 -----------------------------------------------------------------------------------------------------

void FerePs_3011::Marry() {
    life::Hero().adjFere_3011 = Param<double>(1) / 100;
    Marry_Default();
}
bool FerePs_3011::MarryCondition() {
    const auto& run = life::Run();
    // Either a bank or a branch will do, so having opened only one of them meets the condition.
    return ConditionOrWaived(run.tag_hasOpenBank || run.tag_hasOpenBankBranch);
}
void FerePs_3011::Divorce() {
    Divorce_Default();
    life::Hero().adjFere_3011 = 0;
}
void FerePs_3011::CheckAppearCondition() {
    if (CanAppear()) Appear(true, false);
}
// The field holds a fraction and the record a percentage: 10 gives 0.1 and 10.
void FerePs_3011::UpdateSkillForce() {
    FerePersonBase::UpdateSkillForce();
    const double p1 = Param<double>(1);
    life::Hero().adjFere_3011 = p1 / 100;
    recordSkillValue = p1;
}

// --- 3012 -----------------------------------------------------------------------------------------------------

void FerePs_3012::Marry() {
    tag_ignoreShortSkillPlus = true;
    // AddArmyMoney takes its share from this field, not from the parameter, so it has to be set
    // before the first yearly call.
    life::Hero().adjFere_3012 = Param<double>(1) / 100;
    AddYearly("AddArmyMoney", &FerePs_3012::AddArmyMoney);
    Marry_Default();
}
bool FerePs_3012::MarryCondition() {
    // The list is chosen by this partner's own property type. A type without a list gives null and
    // fails the test, and a list needs three entries to pass.
    const auto* list = PropertyList(life::Hero(), property.type);
    return ConditionOrWaived(list && list->size() > 2);
}
// Zeroing the share and removing the yearly call both end the payment; the share must not stay on
// the hero after the marriage.
void FerePs_3012::Divorce() {
    Divorce_Default();
    life::Hero().adjFere_3012 = 0;
    RemoveYearly("AddArmyMoney");
}
void FerePs_3012::CheckAppearCondition() {
    if (CanAppear()) Appear(true, false);
}
void FerePs_3012::UpdateSkillForce() {
    FerePersonBase::UpdateSkillForce();
    const double p1 = Param<double>(1);
    life::Hero().adjFere_3012 = p1 / 100;
    recordSkillValue = p1;
}
// Pays the share of all won assets added together, anew each year: assets of 100000 and 300000 at
// 0.05 pay 20000. An empty list pays 0 and sets the hint to 0.
void FerePs_3012::AddArmyMoney() {
    double won = 0;
    for (const double asset : links::ArmyWonFightAssets()) won += asset;
    auto& hero = life::Hero();
    const double amount = won * hero.adjFere_3012;
    hero.money = hero.money + amount;
    summaryHintValue = amount;
}

}  // namespace family
