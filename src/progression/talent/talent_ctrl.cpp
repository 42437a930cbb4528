/*
 * Owns the current talents and keeps three views of them: by tree, by mark id and in table order.
 * The views hold plain pointers into m_owned, so Add and Clear must change them all together.
 * Buying a level and the red point work on the same objects.
 */
#include "progression/talent/talent_ctrl.h"

#include "engine/runtime.h"
#include "foundation/save/player_prfs_tools.h"

namespace progression {

TalentCtrl& TalentCtrl::Instance() { return engine::Runtime::Current().Single<TalentCtrl>(); }

void TalentCtrl::Clear() {
    dicTree.clear();
    dicTalentItem.clear();
    listTalentItem.clear();
    m_owned.clear();
    tag_init = false;
}

// Each talent has its own heap allocation, so pointers in the views stay valid while m_owned
// grows. If a mark id comes twice, both talents stay in the lists but the index finds the later
// one.
TalentData& TalentCtrl::Add(TalentData copy) {
    auto& talent = *m_owned.emplace_back(std::make_unique<TalentData>(std::move(copy)));
    dicTree[talent.treeID].push_back(&talent);
    dicTalentItem[talent.markID] = &talent;
    listTalentItem.push_back(&talent);
    return talent;
}

// Run this after the last Add, since a later talent would stay unlinked. In a chain A, B, C, B
// gets A and C, while A has no former leaf and C no next one.
void TalentCtrl::RelateLeaf() {
    for (auto& [treeID, chain] : dicTree) {
        for (std::size_t i = 0; i < chain.size(); ++i) {
            chain[i]->formerLeaf = i > 0 ? chain[i - 1] : nullptr;
            chain[i]->nextLeaf = i + 1 < chain.size() ? chain[i + 1] : nullptr;
        }
    }
}

void TalentCtrl::GetSkill() {
    for (auto* talent : listTalentItem) talentSkill.GetSkill(*talent);
}

void TalentCtrl::ActSkill() {
    for (auto* talent : listTalentItem)
        if (talent->skill) talent->skill(*talent);
}

int TalentCtrl::SummedLevel() const {
    int sum = 0;
    for (const auto* talent : listTalentItem) sum += talent->curLevel;
    return sum;
}

TalentData* TalentCtrl::Find(std::int32_t markID) const {
    const auto found = dicTalentItem.find(markID);
    return found == dicTalentItem.end() ? nullptr : found->second;
}

TalentBuyResult BuyTalentLevel(TalentData& talent, LocalSelfJsonData& save) {
    if (!talent.CanUpgrade()) return TalentBuyResult::NotOffered;
    // The price is read before curLevel rises, because it belongs to the level being left.
    const double cost = talent.NextCost();
    if (save.talentPoint < cost) return TalentBuyResult::NotEnoughPoints;
    save.talentPoint -= cost;
    talent.curLevel += 1;
    PlayerPrfsTools::WriteTalentData(talent.markID, talent.curLevel, &save);
    return TalentBuyResult::Bought;
}

bool TalentRedPointDue(const TalentCtrl& talents, double points, int lightUpToLevel) {
    for (const auto* talent : talents.listTalentItem) {
        if (talent->IsMaxLevel() || talent->IsLocked()) continue;
        const int index = std::min(talent->curLevel, talent->maxLv - 1);
        // The first affordable talent settles the answer, as the summed level is the same for
        // whichever talent is found.
        if (talent->CostFrom(index) <= points) return talents.SummedLevel() <= lightUpToLevel;
    }
    return false;
}

}  // namespace progression
