/*
 * Keeps the register of children, from birth through the yearly growth to removal. SetBornChild
 * creates babies on the spouse, and AdoptBabies later enters them in allChild and dicAllChild, so
 * costs and growth pass over babies not yet adopted. The spouse's lists own the children; the
 * register only refers to them.
 */
#include "family/children/child_ctrl.h"

#include <algorithm>

#include "core/hero/player.h"
#include "family/children/child_show.h"
#include "family/life.h"
#include "family/partners/fere_person_base.h"

namespace family {

ChildCtrl::ChildCtrl(engine::Node* parent) : engine::Node(parent, "ChildCtrl") {}

void ChildCtrl::SetBornChild(FerePersonBase& spouse) {
    spouse.tag_pregnent = true;
    const bool twins = life::Draw(0, 100) < kTwinChance || tag_testMustTwoChildren;
    for (int i = 0; i < (twins ? 2 : 1); ++i) {
        auto baby = std::make_unique<ChildEntity>();
        baby->Init(spouse, markID);
        // Each baby takes its own number, twins for example 7 and 8, since markID is the key in
        // dicAllChild.
        markID += 1;
        spouse.listChild_Borning.push_back(std::move(baby));
    }
}

void ChildCtrl::AdoptBabies(FerePersonBase& spouse) {
    for (auto& baby : spouse.listChild_Borning) {
        // Both entries are made before the move below, which leaves baby null.
        allChild.emplace_back(baby.get());
        dicAllChild[baby->markID] = baby.get();
        spouse.listChild_Growing.push_back(std::move(baby));
    }
    spouse.listChild_Borning.clear();
}

// Builds a new list without empty references, so a loop over it is not disturbed when allChild
// itself changes.
std::vector<ChildEntity*> ChildCtrl::Children() const {
    std::vector<ChildEntity*> children;
    for (const auto& child : allChild)
        if (child) children.push_back(child.get());
    return children;
}

void ChildCtrl::NextYear() {
    for (auto* child : Children()) child->NextYear();
}

double ChildCtrl::GetAllOtherChildrenGrowUpCost(const ChildEntity* except) const {
    double sum = 0;
    for (const auto* child : Children())
        if (child != except) sum += child->GrowUpCost();
    return sum;
}

bool ChildCtrl::CanGrowUpAllChildren() const {
    const double sum = GetAllOtherChildrenGrowUpCost(nullptr);
    // A sum of 0 passes even when money is negative.
    return sum <= life::Hero().money || sum == 0;
}

void ChildCtrl::BecomePoorestGrowUp(const std::string& text) {
    for (auto* child : Children()) {
        child->growUpType = ChildGrowUpType::GrowUpType1;
        if (auto* panel = life::ChildPanel()) panel->RefreshChild(*child);
    }
    life::Queue(text, SoundType::ClickFail);
}

float ChildCtrl::GetMaxProperty() {
    float best = 0;
    bestChild.reset();
    for (auto* child : Children()) {
        const float value = child->GetMaxPropertyShowValue();
        // On a tie the earlier child stays the best. If no value is above 0, bestChild stays
        // empty.
        if (value > best) {
            best = value;
            bestChild = child;
        }
    }
    return best;
}

void ChildCtrl::Remove(ChildEntity& child) {
    // Also sweeps out references whose child no longer exists.
    std::erase_if(allChild, [&child](const auto& ref) { return ref.get() == &child || !ref; });
    dicAllChild.erase(child.markID);
}

}  // namespace family
