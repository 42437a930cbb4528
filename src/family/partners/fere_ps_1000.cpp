/*
 * Holds the rules of the null partner, whose every rule throws, and of four partners that differ
 * in marriage condition and skill. Marry installs the skill before the shared wedding bookkeeping,
 * and Divorce runs the shared bookkeeping before taking the skill away. Three skills are yearly
 * callbacks that read their parameters when they fire, so a level change shows in the next payout.
 * The skill of 1003 is written into hero fields instead, and so has to be written again when the
 * level changes.
 */
#include "family/partners/fere_ps_1000.h"

#include <algorithm>
#include <stdexcept>

#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "family/life.h"
#include "family/links/links.h"
#include "foundation/save/player_prfs_tools.h"

namespace family {

namespace {

// Being noreturn, it lets the bool MarryCondition of partner 0 end without a return statement.
[[noreturn]] void NotImplemented() { throw std::logic_error("空伴侣没有这项规则"); }

constexpr int kRiceGoods = 1008;
constexpr int kYoungAge = 26;
constexpr std::int64_t kProfitUnits = 50;

}  // namespace

// --- 0 -------------------------------------------------------------------------------------------------------

void FerePs_0::ResetData() { NotImplemented(); }
void FerePs_0::Associate() { NotImplemented(); }
void FerePs_0::Marry() { NotImplemented(); }
bool FerePs_0::MarryCondition() { NotImplemented(); }
void FerePs_0::Divorce() { NotImplemented(); }
void FerePs_0::CheckAppearCondition() { NotImplemented(); }

// --- 1001 -----------------------------------------------------------------------------------------------------

void FerePs_1001::Marry() {
    // RemoveYearly in Divorce must be given this same tag, or the yearly gift would not be the one
    // removed.
    AddYearly("AddRice", &FerePs_1001::AddRice);
    Marry_Default();
}
// The limit is exclusive: year 25 qualifies, year 26 does not unless a waiver switch is on.
bool FerePs_1001::MarryCondition() { return ConditionOrWaived(life::Run().year < kYoungAge); }
void FerePs_1001::Divorce() {
    Divorce_Default();
    RemoveYearly("AddRice");
}
void FerePs_1001::CheckAppearCondition() {
    if (CanAppear()) Appear(true, false);
}
void FerePs_1001::AddRice() {
    const int count = Param<int>(1);
    links::AddShopItem(kRiceGoods, count, false);
    recordSkillValue = count;
}

// --- 1002 -----------------------------------------------------------------------------------------------------

void FerePs_1002::ResetData() {
    FerePersonBase::ResetData();
    allSealGoodCount = 0;
}
void FerePs_1002::Marry() {
    AddYearly("AddRoom", &FerePs_1002::AddRoom);
    Marry_Default();
}
// The limit is inclusive, so the 50th unit already qualifies.
bool FerePs_1002::MarryCondition() { return ConditionOrWaived(allSealGoodCount >= kProfitUnits); }
void FerePs_1002::Divorce() {
    Divorce_Default();
    RemoveYearly("AddRoom");
}
void FerePs_1002::CheckAppearCondition() {
    if (CanAppear()) Appear(true, false);
}
void FerePs_1002::AddRoom() {
    const auto rooms = Param<std::int64_t>(1);
    links::AddRoom(rooms, 0);
    recordSkillValue = static_cast<double>(rooms);
}

// --- 1003 -----------------------------------------------------------------------------------------------------

void FerePs_1003::ApplySkill() {
    // Parameters are percentages: 20 gives a discount of 0.2, and 30 gives a rate change of -0.3.
    // Assigning instead of adding lets this run repeatedly without stacking.
    auto& hero = life::Hero();
    hero.discoun_house_fere = Param<double>(1) / 100;
    hero.fereIncidentChangeRate = -Param<float>(2) / 100;
}
void FerePs_1003::Marry() {
    ApplySkill();
    Marry_Default();
}
bool FerePs_1003::MarryCondition() {
    const auto& hero = life::Hero();
    // Needs at least one spouse already in the list and no jealousy incident so far.
    return ConditionOrWaived(!hero.listFere.empty() && !hero.tag_fereIncidentHappen);
}
void FerePs_1003::Divorce() {
    Divorce_Default();
    auto& hero = life::Hero();
    hero.discoun_house_fere = 0;
    hero.fereIncidentChangeRate = 0;
}
void FerePs_1003::CheckAppearCondition() {
    if (CanAppear()) Appear(true, false);
}
void FerePs_1003::UpdateSkillForce() {
    // The base call comes first because ApplySkill reads the parameters at the level it settles.
    FerePersonBase::UpdateSkillForce();
    ApplySkill();
}

// --- 1004 -----------------------------------------------------------------------------------------------------

void FerePs_1004::Marry() {
    AddYearly("AddMoney", &FerePs_1004::AddMoney);
    Marry_Default();
}
bool FerePs_1004::MarryCondition() { return ConditionOrWaived(life::Run().tag_hasOperateGood1005); }
void FerePs_1004::Divorce() {
    Divorce_Default();
    RemoveYearly("AddMoney");
}
void FerePs_1004::CheckAppearCondition() {
    if (CanAppear()) Appear(true, false);
}
void FerePs_1004::AddMoney() {
    // Lowered before the draw, so a year without a payout shows no summary line although
    // summaryHintValue still holds an older amount.
    tag_allowShowSummary = false;
    // A draw of exactly 30 still pays; 30.5 ends the year with nothing.
    if (life::DrawFloat(0, 100) > kMissAbove) return;
    tag_allowShowSummary = true;
    // Port levels above 100 add nothing: level 120 with a parameter of 50 pays 100 * 50 = 5000.
    const int portLevel = std::min(PlayerPrfsTools::PlayData().hookSave.hook_Lv, kMaxPortLevel);
    const double amount = portLevel * Param<double>(1);
    auto& hero = life::Hero();
    hero.money = hero.money + amount;
    recordSkillValue = amount;
    summaryHintValue = amount;
}

}  // namespace family
