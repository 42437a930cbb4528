/*
 * Turns a reward id into an effect on the run and a text that names it. ActSkill clears awardName
 * and hands over to one Skill_ method, which changes the hero, the dating pool, the children or
 * the linked businesses. GetStr then puts the guest's name and awardName into a message. Amounts
 * that are not fixed here come from the reward's row through AwardValue, and several rewards that
 * find nothing to act on take the row's substitute text through Fallback. Since awardName is
 * shared, GetStr has to run after ActSkill and before the next reward.
 */
#include "family/banquets/banquet_skill.h"

#include <algorithm>
#include <vector>

#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "family/banquets/banquet_ctrl.h"
#include "family/children/child_ctrl.h"
#include "family/children/child_show.h"
#include "family/dating/date_ctrl.h"
#include "family/life.h"
#include "family/links/links.h"
#include "foundation/format/num_conver_fun_tool.h"

namespace family {

namespace {

constexpr int k3007 = 3007;
constexpr int kSeedLimit = 10000;
constexpr int kSeedStepMin = 2, kSeedStepMax = 50;
constexpr int kIndustry1008 = 1008;
constexpr int kIndustry1003 = 1003;

// The list must not be empty. The index relies on Draw leaving out its upper bound: three entries
// give 0, 1 or 2.
template <class T>
T& PickOne(std::vector<T>& list) {
    return list[static_cast<std::size_t>(life::Draw(0, static_cast<int>(list.size())))];
}

}  // namespace

// The name goes in first, so a "{1}" inside it would be replaced as well. With an empty awardName
// the "{1}" simply disappears from the text.
std::string BanquetSkill::GetStr(const std::string& text, const BanquetData& banquet) const {
    return engine::ReplaceAll(engine::ReplaceAll(text, "{0}", m_owner.GetNameInBanquetData(&banquet)), "{1}",
                              awardName);
}

// A missing row counts as 0, which in Skill_4001, for example, makes the reputation gain 0.
double BanquetSkill::AwardValue(int id) const {
    const auto* row = m_owner.Row(id);
    return row ? row->awardValue : 0;
}

// Replaces whatever awardName held. A missing row or an empty text leaves it empty.
void BanquetSkill::Fallback(int id) {
    const auto* row = m_owner.Row(id);
    awardName = row && !row->skillWithoutItemDes.empty() ? life::Text(row->skillWithoutItemDes) : std::string();
}

void BanquetSkill::ActSkill(int id) {
    // Without this a reward that sets no name would show the previous one, and Skill_4003, which
    // appends to awardName, would add to it.
    awardName.clear();
    switch (id) {
        case 1001: Skill_1001(); break;
        case 1002: Skill_1002(); break;
        case 1003: Skill_1003(); break;
        case 1004: Skill_1004(); break;
        case 2001: Skill_2001(); break;
        case 2002: Skill_2002(); break;
        case 2003: Skill_2003(); break;
        case 2004: Skill_2004(); break;
        case 3001: Skill_3001(); break;
        case 3002: Skill_3002(); break;
        case 3003: Skill_3003(); break;
        case 3004: Skill_3004(); break;
        case 3005: Skill_3005(); break;
        case 4001: Skill_4001(); break;
        case 4002: Skill_4002(); break;
        case 4003: Skill_4003(); break;
        case 4004: Skill_4004(); break;
        case 5001: Skill_5001(); break;
        case 5002: Skill_5002(); break;
        case 5003: Skill_5003(); break;
        case 5004: Skill_5004(); break;
        // An unknown id changes nothing and leaves awardName empty.
        default: break;
    }
}

void BanquetSkill::Skill_1001() {
    tag_reputationChangeSkill = true;
    life::Hero().ChangeReputation(kReputation1001);
}

void BanquetSkill::Skill_1002() {
    auto& hero = life::Hero();
    hero.item_MaxCount += kRooms1002;
    links::UpdatePackCount();
}

void BanquetSkill::Skill_1003() {
    auto* dating = life::Dating();
    std::vector<FerePersonBase*> candidates;
    if (dating)
        for (const auto& fere : dating->listFactRollFere)
            if (fere && fere->ID != k3007) candidates.push_back(fere.get());
    // A null dating also leaves the list empty, so below this check dating cannot be null.
    if (candidates.empty()) {
        Fallback(1003);
        return;
    }
    auto* fere = PickOne(candidates);
    fere->tag_ignoreMarryCondition = true;
    fere->CheckAppearCondition();
    // The date item is optional, and only a fere that has one gets its image refreshed.
    if (auto* item = fere->dateItem.get()) item->UpdateUI_ImgIgnore();
    dating->RemoveTargetFere(*fere);
    awardName = fere->GetName();
}

// This reward and the next two only raise their flag, so awardName stays empty for them.
void BanquetSkill::Skill_1004() { life::Hero().isFinishedBanquetSkill_1004 = true; }
void BanquetSkill::Skill_2001() { life::Hero().isFinishedBanquetSkill_2001 = true; }
void BanquetSkill::Skill_2002() { life::Hero().isFinishedBanquetSkill_2002 = true; }

void BanquetSkill::Skill_2003() {
    // An award value of 3 stores 2 here, and ActDailyEvent is called once right after the counter
    // is set.
    life::Hero().finishedBanquetSkill_2003 = engine::RoundToInt(AwardValue(2003)) - 1;
    links::ActDailyEvent(true);
}

// Rerolls the type of each fere on show, then exchanges them all with feres from the roll pool.
// The size of the pool decides which side moves first.
void BanquetSkill::Skill_2004() {
    auto* dating = life::Dating();
    if (!dating) return;
    const auto shown = dating->GetShowFere();
    int seed = life::Draw(0, kSeedLimit);
    std::vector<FerePersonBase*> cards;
    for (auto* item : shown) {
        auto* fere = item->fereData.get();
        fere->property.RollType(dating->tag_harmoney, seed);
        item->ShowMsg();
        // The step is at least 2, so no two cards in one pass share a seed: 500 may be followed by
        // 512 and then 519.
        seed += life::Draw(kSeedStepMin, kSeedStepMax);
        cards.push_back(fere);
    }
    const std::size_t n = cards.size();
    // With nobody on show the pool is left as it was and the player only gets a message.
    if (n == 0) {
        life::Queue(life::Text("tx_banquet_noFereForChange"), SoundType::ClickFail);
        return;
    }
    auto& pool = dating->listFactRollFere;
    if (pool.size() >= n) {
        std::vector<FerePersonBase*> newcomers;
        // The newcomers are collected before any is switched, so the pool is not indexed while
        // feres change sides. With 3 cards and a pool of 5, the first three pool entries come on
        // show.
        for (std::size_t i = 0; i < n; ++i) newcomers.push_back(pool[i].get());
        for (auto* fere : newcomers) fere->SwitchDateItem(true);
        for (auto* fere : cards) {
            fere->SwitchDateItem(false);
            pool.emplace_back(fere);
        }
    } else {
        // The pool is too small to replace every card, so the outgoing feres join it first. With 3
        // cards and a pool of 1 it grows to 4 and three are drawn, so a card just taken off can
        // come back.
        for (auto* fere : cards) {
            fere->SwitchDateItem(false);
            pool.emplace_back(fere);
        }
        for (std::size_t i = 0; i < n && !pool.empty(); ++i) {
            const auto at = static_cast<std::size_t>(life::Draw(0, static_cast<int>(pool.size())));
            auto* fere = pool[at].get();
            // Taken out before the next draw, so one fere cannot be drawn twice.
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
            fere->SwitchDateItem(true);
        }
    }
    dating->CalAllRollWeight();
    dating->OrderFactRollPersonByASC();
}

void BanquetSkill::Skill_3001() {
    auto& hero = life::Hero();
    const auto* row = m_owner.Row(3001);
    if (hero.m_Items.empty() || !row) {
        Fallback(3001);
        return;
    }
    // The gain is measured as the change in money across the sale: 1000 before and 1450 after
    // names 450.
    const double before = hero.money;
    links::SellAllLotsAtCost(*row);
    awardName = NumConverFunTool::UnitConverMOB(hero.money - before);
}

void BanquetSkill::Skill_3002() {
    for (const auto& slot : links::IndustrySlots()) {
        // Only the first slot with this id that is being built or is open is sold; the return
        // below ends the search.
        if (slot.industryId != kIndustry1008 ||
            (slot.state != links::kIndustryBuild && slot.state != links::kIndustryOpen))
            continue;
        const double a = AwardValue(3002);
        auto& hero = life::Hero();
        // Only the part above the ordinary price is added here. With a = 2 and a sale price of 500
        // that is 500, while the text names the full 1000 and the ordinary 500 is left to
        // SellIndustry.
        hero.money = hero.money + (a - 1) * slot.saleMoney;
        awardName = NumConverFunTool::UnitConverMOB(a * slot.saleMoney);
        links::SellIndustry(slot.id);
        return;
    }
    Fallback(3002);
}

void BanquetSkill::Skill_3003() {
    // ReopenSealedMine is called only when the flag is set. An empty name covers both an unset
    // flag and nothing reopened, so one test leads to the fallback.
    const std::string name = life::Hero().isFinishedBanquetSkill_4004 ? links::ReopenSealedMine() : std::string();
    if (name.empty())
        Fallback(3003);
    else
        awardName = name;
}

void BanquetSkill::Skill_3004() {
    // The bonus adds up, so a second win makes it 400. It is raised before the loop below, so the
    // children are refreshed with it already in place.
    life::Hero().adjBanquet_3004 += kChildBonus3004;
    tag_childBuff_gui = true;
    auto* children = life::Children();
    auto* panel = life::ChildPanel();
    if (children && panel)
        for (auto* child : children->Children()) panel->RefreshChild(*child);
}

void BanquetSkill::Skill_3005() {
    for (const auto& slot : links::IndustrySlots()) {
        if (slot.industryId != kIndustry1003 || slot.state != links::kIndustryOpen) continue;
        // The award value is a target level, not a number of steps: 5 with a slot at level 2 gives
        // three upgrades, and a slot already at 5 gets none. The count is fixed before the first
        // upgrade changes the level.
        const int times = engine::RoundToInt(AwardValue(3005)) - slot.level;
        for (int i = 0; i < times; ++i) links::UpgradeIndustry(slot.id);
        return;
    }
}

void BanquetSkill::Skill_4001() {
    const int k = links::PoetryFinishedGrades();
    // The sum 1 + 2 + ... + k times the award value: 10 with k = 4 gives 10 * 4 * 5 / 2 = 100.
    // Rounding comes last, so a fractional award value keeps its precision until then.
    const int reputation = engine::RoundToInt(AwardValue(4001) * k * (k + 1) / 2);
    tag_reputationChangeSkill = true;
    life::Hero().ChangeReputation(reputation);
    awardName = std::to_string(reputation);
}

void BanquetSkill::Skill_4002() { life::Hero().isFinishedBanquetSkill_4002 = true; }

void BanquetSkill::Skill_4003() {
    std::vector<links::IndustrySlot> candidates;
    // Only open industries below their top level can be upgraded, and copies of the slots are
    // kept.
    for (const auto& slot : links::IndustrySlots())
        if (slot.state == links::kIndustryOpen && slot.level < slot.levelMax) candidates.push_back(slot);
    if (candidates.empty()) {
        Fallback(4003);
        return;
    }
    const int a = engine::RoundToInt(AwardValue(4003));
    const int bound = std::min(a, static_cast<int>(candidates.size()));
    // Draw leaves out its upper bound, so Draw(1, 1) would have nothing to choose from and a bound
    // of 1 is handled apart. A bound of 4 gives 1, 2 or 3 upgrades.
    const int count = bound == 1 ? 1 : life::Draw(1, bound);
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const auto at = static_cast<std::size_t>(life::Draw(0, static_cast<int>(candidates.size())));
        links::UpgradeIndustry(candidates[at].id);
        if (!awardName.empty()) awardName += "，";
        awardName += candidates[at].nameKey.empty() ? std::string() : life::Text(candidates[at].nameKey);
        // The name is read before this erase, and the erase limits each industry to one upgrade
        // per reward.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void BanquetSkill::Skill_4004() {
    const std::string name = life::Hero().isFinishedBanquetSkill_4004 ? links::GrantFreeMine() : std::string();
    if (name.empty())
        Fallback(4004);
    else
        awardName = name;
}

void BanquetSkill::Skill_5001() {
    const auto waiting = links::WaitingBranchNames();
    if (links::BankState() != links::kBankBuilt || waiting.empty()) {
        Fallback(5001);
        return;
    }
    // The index is used both for BuildWaitingBranch and for the name, so both must follow the same
    // order. The names are a local copy, which building the branch does not change.
    const auto at = static_cast<std::size_t>(life::Draw(0, static_cast<int>(waiting.size())));
    links::BuildWaitingBranch(at);
    awardName = waiting[at];
}

void BanquetSkill::Skill_5002() { links::ArmyRaiseAreas(); }
void BanquetSkill::Skill_5003() { life::Hero().isFinishedBanquetSkill_5003 = true; }

void BanquetSkill::Skill_5004() {
    double total = 0;
    // The call fills total. When it returns false, salinaSeal stays untouched and the fallback
    // text is used.
    if (!links::YieldWorkingMines(engine::RoundToInt(AwardValue(5004)), total)) {
        Fallback(5004);
        return;
    }
    life::Hero().salinaSeal += total;
    awardName = NumConverFunTool::UnitConverMOB(total);
}

}  // namespace family
