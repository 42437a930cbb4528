/*
 * Carries a child from birth through yearly steps to work, a manager's post or departure. Init
 * draws sex, name and traits; from then on NextYear ages the child and runs the step that lifeMode
 * selects. Growth raises four raw properties, and the job, the raises and the manager coefficients
 * are then worked out from their effective values. A post is held twice, in the child's hostData
 * fields and in links, so the posting methods release the old post through BackToOriState before
 * they take a new one.
 */
#include "family/children/child_entity.h"

#include <algorithm>
#include <vector>

#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "family/children/child_ctrl.h"
#include "family/children/child_formulas.h"
#include "family/children/child_show.h"
#include "family/dating/date_ctrl.h"
#include "family/life.h"
#include "family/links/links.h"
#include "family/partners/fere_person_base.h"
#include "family/partners/fere_ps_2000.h"
#include "foundation/format/num_conver_fun_tool.h"
#include "foundation/save/player_prfs_tools.h"

namespace family {

using core::ChildPropertyType;

namespace {

// Growth arrays are indexed by position in this order, so it must match the value order in
// ReturnClone.
constexpr ChildPropertyType kOrder[4] = {ChildPropertyType::Scholar, ChildPropertyType::Farmer,
                                         ChildPropertyType::Artisan, ChildPropertyType::Merchant};
constexpr float kManagerDrawMin = 150;
constexpr float kManagerDrawMax = 350;
constexpr int kChildYear2004 = 3;

// None falls to the first row like type 1, and a table shorter than four rows yields its last row.
// An empty table gives null, which GrowUpCost turns into a cost of 0.
const GrowUpData* GrowUpRow(ChildGrowUpType type) {
    const auto& rows = GrowUpDataDBModel::Instance().GetList();
    if (rows.empty()) return nullptr;
    const int index = type == ChildGrowUpType::GrowUpType2   ? 1
                      : type == ChildGrowUpType::GrowUpType3 ? 2
                      : type == ChildGrowUpType::GrowUpType4 ? 3
                                                             : 0;
    return &rows[std::min<std::size_t>(static_cast<std::size_t>(index), rows.size() - 1)];
}

std::vector<std::string> GivenNames(::Sex sex) {
    // Both comma forms are brought to the full-width one, so that a single split handles either
    // kind of list.
    const auto text =
        engine::ReplaceAll(life::Text(sex == ::Sex::Female ? "firstName_female" : "firstName_male"), ",", "，");
    return engine::Split(text, "，");
}

}  // namespace

// Bonuses are read from the hero at each call and never written into the raw value, so a changed
// bonus counts at once for every child.
double ChildPropertyValue::GetValue() const {
    const auto& hero = life::Hero();
    return EffectiveValue(value, hero.adjHouse_1012, hero.adjBanquet_3004);
}

ChildPropertyData ChildPropertyData::ReturnClone(const GrowUpData& row) {
    return ChildPropertyData{{row.scholar, row.farmer, row.artisan, row.merchant}, row.rollMin, row.rollMax};
}

ChildEntity::ChildEntity() = default;
ChildEntity::~ChildEntity() = default;

// None falls through to scholar. PayBack_Host_Industry depends on this when no industry slot
// matches its handle.
ChildPropertyValue& ChildEntity::Property(ChildPropertyType type) {
    switch (type) {
        case ChildPropertyType::Farmer: return farmer;
        case ChildPropertyType::Artisan: return artisan;
        case ChildPropertyType::Merchant: return merchant;
        default: return scholar;
    }
}

const ChildPropertyValue& ChildEntity::Property(ChildPropertyType type) const {
    // The cast is harmless because the other overload only selects a member and changes nothing.
    return const_cast<ChildEntity&>(*this).Property(type);
}

// --- Birth --------------------------------------------------------------------------------------------------

void ChildEntity::Init(FerePersonBase& spouse, std::int32_t familyNumber) {
    parent = &spouse;
    markID = familyNumber;
    sex = life::Draw(0, 100) % 2 == 1 ? ::Sex::Female : ::Sex::Male;
    // Must follow the sex draw, since the sex decides which name list is used.
    SetName();
    // Works on a copy, so that erasing drawn ids leaves the spouse's own list whole for a twin or
    // a later baby.
    std::vector<std::int32_t> ids = spouse.listCharacterNum;
    const auto& index = life::Run().dicCharacter_Datas;
    CharacterData* slots[3] = {&Character1, &Character2, &Character3};
    for (auto* slot : slots) {
        if (ids.empty()) break;
        const auto at = static_cast<std::size_t>(life::Draw(0, static_cast<int>(ids.size())));
        const int id = ids[at];
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(at));
        // The whole trait row is copied over the slot, so the owner and both flags have to be set
        // after it. An id without a row leaves the slot's default contents, and with fewer than
        // three ids the last slots are not touched.
        if (const auto found = index.find(id); found != index.end() && found->second) *slot = *found->second;
        slot->entity = this;
        slot->tag_enable = false;
        slot->tag_addDefault = false;
    }
    propertyCompares = {kOrder[0], kOrder[1], kOrder[2], kOrder[3]};
}

void ChildEntity::SetName() {
    // The family name is the first character of the player's name; only the given name is drawn.
    const std::string surname = engine::Utf8Substr(PlayerPrfsTools::PlayData().name, 0, 1);
    const auto names = GivenNames(sex);
    const auto& given = names[static_cast<std::size_t>(life::Draw(0, static_cast<int>(names.size())))];
    name = surname + given;
}

// --- Values ------------------------------------------------------------------------------------------------------

double ChildEntity::GrowUpCost() const {
    const auto* row = GrowUpRow(growUpType);
    return row ? row->cost : 0;
}

double ChildEntity::AnnualSalary() const { return annualSalary * (1 + life::Hero().adjHouse_1007); }

// A bubble sort, highest effective value first, done in place on propertyCompares. The strict
// comparison never swaps equals, so a tie goes to the type that ranked higher last time: if farmer
// overtook scholar at 5 to 3 and both now stand at 5, farmer stays first. Reading the best
// property therefore can reorder stored state.
ChildPropertyType ChildEntity::GetBestCharator() {
    auto& order = propertyCompares;
    for (std::size_t pass = 0; pass + 1 < order.size(); ++pass)
        for (std::size_t i = 0; i + 1 < order.size() - pass; ++i)
            if (Property(order[i]).GetValue() < Property(order[i + 1]).GetValue()) std::swap(order[i], order[i + 1]);
    return order.front();
}

float ChildEntity::GetMaxPropertyShowValue() { return ShowValue(Property(GetBestCharator()).GetValue()); }

std::string ChildEntity::GetSexName() const {
    return life::Text(sex == ::Sex::Female ? "tx_code_childSex_Woman" : "tx_code_childSex_Man");
}

std::string ChildEntity::GetSexIcon() const {
    const auto* children = life::Children();
    if (!children) return {};
    return sex == ::Sex::Female ? children->spSex_female : children->spSex_male;
}

std::array<CharacterData*, 3> ChildEntity::GetCharacterList() { return {&Character1, &Character2, &Character3}; }

// --- The year --------------------------------------------------------------------------------------------------

void ChildEntity::UnlockTraits() {
    const int ages[3] = {openCharacterAge1, openCharacterAge2, openCharacterAge3};
    auto traits = GetCharacterList();
    for (int i = 0; i < 3; ++i)
        if (age == ages[i] && !traits[i]->tag_enable) {
            traits[i]->tag_enable = true;
            unlockCharactorNum += 1;
        }
}

// Order matters here: traits unlock before growth so that they shape the same year, and adulthood
// is set before the mode steps so that a child turning 10 gets its job at once and neither grows
// nor costs money that year.
void ChildEntity::NextYear() {
    // Without its panel entries a child does not age, grow or cost anything; after leaving it
    // stays frozen as well.
    if (tag_takeAway || !tag_createItem) return;
    age += 1;
    if (age == kChildYear2004)
        if (auto* dating = life::Dating(); dating && dating->ferePs_2004) dating->ferePs_2004->CheckAppearCondition();
    UnlockTraits();
    if (age == adultAge) {
        lifeMode = ChildLifeMode::Free;
        if (auto* hints = life::Hints()) hints->ShowChildAskJobHint(*this);
    }
    if (lifeMode == ChildLifeMode::GrowUp)
        ExcLifeMode_GrowUp();
    else if (lifeMode == ChildLifeMode::Free)
        ExcLifeMode_Free();
    // Pays out before the raise below, so this year's share is based on the salary as it stood
    // before the raise.
    switch (lifeMode) {
        case ChildLifeMode::CarveOut_Scholar: PayBack_CarveOut_Scholar(); break;
        case ChildLifeMode::CarveOut_NotScholar: PayBack_CarveOut_NotScholar(); break;
        case ChildLifeMode::Host_Industry: PayBack_Host_Industry(); break;
        case ChildLifeMode::Host_Bank: PayBack_Host_Bank(); break;
        default: break;
    }
    if (lifeMode == ChildLifeMode::GrowUp) {
        auto& hero = life::Hero();
        hero.money = hero.money - GrowUpCost();
    } else if (lifeMode == ChildLifeMode::CarveOut_NotScholar) {
        IncreaseWorkEarning();
    }
    RefreshViews();
}

// Fills mid with the row's base values, then scatters single points over the four properties at
// random. The rate bonus scales the drawn number before rounding: a draw of 6.4 with a bonus of
// 0.5 gives 9.6, so 10 points. A result of 0 or less adds none.
void ChildEntity::RandomAddPropety(std::array<double, 4>& mid, const ChildPropertyData& base) {
    mid = base.values;
    // The upper bound is one above the maximum because a fractional number is drawn, not a whole
    // one.
    const float drawn = life::DrawFloat(static_cast<float>(base.min), static_cast<float>(base.max + 1));
    const int points = engine::RoundToInt((1 + life::Hero().adjChildGrowUpRateMul) * drawn);
    for (int i = 0; i < points; ++i) mid[static_cast<std::size_t>(life::Draw(0, 4))] += 1;
}

void ChildEntity::ExcLifeMode_GrowUp() {
    const auto* row = GrowUpRow(growUpType);
    if (!row) return;
    const auto base = ChildPropertyData::ReturnClone(*row);
    std::array<double, 4> mid{};
    RandomAddPropety(mid, base);
    std::array<double, 4> result{};
    for (auto* trait : GetCharacterList()) {
        if (!trait->tag_enable) continue;
        // A trait's starting bonus is added once, in the first growth year after it opens. If the
        // grow-up table is empty the method has already returned, and the bonus stays pending.
        if (!trait->tag_addDefault) {
            trait->tag_addDefault = true;
            for (const auto type : kOrder) Property(type).value += trait->InitBonus(type);
        }
        for (std::size_t p = 0; p < 4; ++p) result[p] += trait->Influence(kOrder[p]).Apply(mid[p]);
    }
    // The year's gain is the average of what the enabled traits make of mid, not their sum: two
    // traits that turn 10 into 12 and 8 add 10. With no trait open nothing is added, yet the raw
    // value is still kept at 1 or more.
    for (std::size_t p = 0; p < 4; ++p) {
        auto& property = Property(kOrder[p]);
        if (unlockCharactorNum > 0) property.value += result[p] / unlockCharactorNum;
        property.value = std::max(property.value, 1.0);
    }
}

// Draws a job once; a child that comes home later keeps the one it has. The best property's value
// picks the level, then one of that level's jobs is drawn with equal chance.
void ChildEntity::ExcLifeMode_Free() {
    if (curJobData) return;
    const auto best = GetBestCharator();
    const double value = Property(best).GetValue();
    const auto& rows = JobDataDBModel::Instance().GetList();
    double level = 0;
    // Scanning from the end takes the last matching row the value reaches, which is the highest
    // level as long as each type's rows ascend by levelSection. With sections 0, 100 and 300, a
    // value of 250 gives 100.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (it->propertyType == best && it->levelSection <= value) {
            level = it->levelSection;
            break;
        }
    std::vector<const JobData*> candidates;
    for (const auto& row : rows)
        if (row.propertyType == best && row.levelSection == level) candidates.push_back(&row);
    if (candidates.empty()) return;
    curJobData = *candidates[static_cast<std::size_t>(life::Draw(0, static_cast<int>(candidates.size())))];
    // Both incomes start from the same earning, whatever the job's type; lifeMode later decides
    // which one is paid.
    annualReputation = engine::RoundToLong(curJobData->earning);
    annualSalary = curJobData->earning;
    // Each whole unit of the bonus grants one compounding raise up front; a fraction is cut off.
    for (int i = 0; i < static_cast<int>(life::Hero().adjHeirloom_4008_0); ++i) IncreaseWorkEarning();
}

void ChildEntity::PayBack_CarveOut_Scholar() {
    // Reputation has no yearly raise, so this amount changes only with payBackReputationRate.
    const auto t = engine::RoundToLong(payBackReputationRate * static_cast<double>(annualReputation));
    life::Hero().ChangeReputation(static_cast<int>(t));
    if (t > 0)
        if (auto* hints = life::Hints())
            hints->RecordChild(*this, "+" + std::to_string(t) + life::Text("tx_code_reputarionName"),
                               core::SummaryHintType::Reputation, static_cast<double>(t));
}

// The hero gets a share of the salary. With a salary of 1000, a house bonus of 0.1 and a spouse
// bonus of 0.1 on the default rate of 0.3, that is 1100 × 0.4 = 440.
void ChildEntity::PayBack_CarveOut_NotScholar() {
    auto& hero = life::Hero();
    const double amount = AnnualSalary() * (payBackMoneyRate + hero.adjFere_2004);
    hero.money = hero.money + amount;
    const auto text = NumConverFunTool::UnitConverMOB(amount);
    // Tiny sums are still paid but leave no line in the record.
    if (amount > 1 && text != "0")
        if (auto* hints = life::Hints()) hints->RecordChild(*this, "+" + text, core::SummaryHintType::Money, amount);
}

// The raise follows the property the job belongs to, even if another one has become the best
// since.
void ChildEntity::IncreaseWorkEarning() {
    if (!curJobData) return;
    const double value = Property(curJobData->propertyType).GetValue();
    annualSalary *= 1 + SalaryRaiseRate(value, age);
}

// Two draws of 150 to 350 sum to 300 to 700, with middle sums likeliest. A value above 700
// therefore never harms the industry and one below 300 never helps; 800 against 200 + 250 gives
// 0.35.
void ChildEntity::PayBack_Host_Industry() {
    ChildPropertyType type = ChildPropertyType::None;
    for (const auto& slot : links::IndustrySlots())
        if (slot.id == hostData_industry) type = slot.type;
    const double value = Property(type).GetValue();
    const float r1 = life::DrawFloat(kManagerDrawMin, kManagerDrawMax);
    const float r2 = life::DrawFloat(kManagerDrawMin, kManagerDrawMax);
    hostCoefficient_Industry = ManagerCoefficient(value, r1, r2);
    if (auto* hints = life::Hints())
        hints->RecordChild(
            *this,
            engine::Format(life::Text("tx_code_industryChildRate"), {SignedPercentFloor(hostCoefficient_Industry)}),
            core::SummaryHintType::None, std::nullopt);
}

void ChildEntity::PayBack_Host_Bank() {
    // Comes before the new coefficient is stored; keep this order.
    links::BankRecordFormerRiskRate();
    const float r1 = life::DrawFloat(kManagerDrawMin, kManagerDrawMax);
    const float r2 = life::DrawFloat(kManagerDrawMin, kManagerDrawMax);
    hostCoefficient_Bank = ManagerCoefficient(merchant.GetValue(), r1, r2);
    if (auto* hints = life::Hints())
        hints->RecordChild(
            *this, engine::Format(life::Text("tx_code_ChildDecDangerRate"), {BankRiskChangeText(hostCoefficient_Bank)}),
            core::SummaryHintType::None, std::nullopt);
}

// --- Posts --------------------------------------------------------------------------------------------------------

void ChildEntity::BackToOriState() {
    if (hostData_industry) {
        const void* slot = hostData_industry;
        // The own field is cleared before links is told, hence the local copy of the handle.
        hostData_industry = nullptr;
        links::SetIndustryManager(slot, nullptr);
    }
    if (hostData_bank) {
        hostData_bank = false;
        links::SetBankManager(nullptr);
    }
}

void ChildEntity::GoToWork() {
    BackToOriState();
    const bool scholarJob = curJobData && curJobData->propertyType == ChildPropertyType::Scholar;
    // A child without a job also lands in the non-scholar mode, where its salary of 0 pays nothing
    // and IncreaseWorkEarning returns early.
    lifeMode = scholarJob ? ChildLifeMode::CarveOut_Scholar : ChildLifeMode::CarveOut_NotScholar;
    RefreshViews();
}

void ChildEntity::AsHost_Industry(const void* slot) {
    BackToOriState();
    // The coefficient stays 0 until the next yearly step draws one.
    hostCoefficient_Industry = 0;
    // The former manager must leave first: its GoToWork empties the slot through BackToOriState
    // and would otherwise wipe out the new manager.
    for (const auto& other : links::IndustrySlots())
        if (other.id == slot && other.manager && other.manager.get() != this) other.manager->GoToWork();
    hostData_industry = slot;
    links::SetIndustryManager(slot, this);
    lifeMode = ChildLifeMode::Host_Industry;
    RefreshViews();
}

void ChildEntity::AsHost_Bank() {
    BackToOriState();
    hostCoefficient_Bank = 0;
    // As with an industry, the former manager goes before the new one is set, because leaving
    // clears the bank's manager.
    if (auto previous = links::BankManager(); previous && previous.get() != this) previous->GoToWork();
    hostData_bank = true;
    links::SetBankManager(this);
    lifeMode = ChildLifeMode::Host_Bank;
    RefreshViews();
}

void ChildEntity::GoBackHome(bool forced) {
    // Read before BackToOriState clears the handle, or the forced notice could not tell where the
    // child came from.
    const bool fromIndustry = hostData_industry != nullptr;
    lifeMode = ChildLifeMode::Free;
    BackToOriState();
    if (forced && fromIndustry)
        life::Queue(engine::Format(life::Text("tx_code_childNoHost"), {name}), SoundType::PopTab);
    RefreshViews();
}

// A draw of 50 or more keeps the child, with nothing changed. Otherwise the post is released
// before the child leaves the family and the panel, so that links keeps no manager who has gone.
void ChildEntity::TakenAway(bool mustGo) {
    if (!mustGo && life::Draw(0, 100) >= 50) return;
    tag_takeAway = true;
    BackToOriState();
    if (auto* children = life::Children()) children->Remove(*this);
    if (auto* panel = life::ChildPanel()) panel->RemoveItems(*this);
}

void ChildEntity::RefreshViews() {
    if (auto* panel = life::ChildPanel()) panel->RefreshChild(*this);
}

}  // namespace family
