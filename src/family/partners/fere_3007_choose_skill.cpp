/*
 * Lets the player pick which of two drawn partners spouse 3007 will imitate. Show draws the pair
 * and offers detached copies; OK turns the choice into an id and hands the spouse a new copy of
 * that partner. Both ways out continue the chain, since whatever waits behind this panel would
 * otherwise stall.
 */
#include "family/partners/fere_3007_choose_skill.h"

#include <vector>

#include "core/hero/player.h"
#include "family/dating/date_ctrl.h"
#include "family/life.h"
#include "family/partners/fere_ps_3007.h"

namespace family {

namespace {

constexpr int k3007 = 3007;

// Looks only at the first spouse, so a 3007 further down the list is not found. The id test is
// what makes the cast valid.
FerePs_3007* FirstSpouse3007() {
    const auto& spouses = life::Hero().listFere;
    if (spouses.empty() || !spouses.front() || spouses.front()->ID != k3007) return nullptr;
    return static_cast<FerePs_3007*>(spouses.front().get());
}

// Works on a clone, so levels set on the candidates do not reach the pool's partner. The caller
// owns the result, which is null for an unknown id.
std::unique_ptr<FerePersonBase> CopyOf(int id) {
    const auto* dating = life::Dating();
    const auto* fere = dating ? dating->Find(id) : nullptr;
    if (!fere) return nullptr;
    auto copy = fere->Clone();
    copy->oriData = fere->oriData;
    copy->sex = life::ChosenSex();
    return copy;
}

}  // namespace

Fere3007ChooseSkill::Fere3007ChooseSkill(engine::Node* parent) : TwoPartnerChoice(parent, "Fere3007ChooseSkill") {}

bool Fere3007ChooseSkill::PickUpTwoFere() {
    const auto* dating = life::Dating();
    if (!dating) return false;
    std::vector<int> ids;
    for (const auto& [id, fere] : dating->dicFere)
        if (id != 0 && id != k3007) ids.push_back(id);
    // With a single id the redraw loop below would never end.
    if (ids.size() < 2) return false;
    const auto pick = [&ids] { return ids[static_cast<std::size_t>(life::Draw(0, static_cast<int>(ids.size())))]; };
    const int first = pick();
    int second = pick();
    while (second == first) second = pick();
    fere1 = CopyOf(first);
    fere2 = CopyOf(second);
    if (const auto* spouse = FirstSpouse3007()) {
        fere1->curSkillLevel = spouse->curSkillLevel;
        fere2->curSkillLevel = spouse->curSkillLevel;
    }
    return fere1 && fere2;
}

void Fere3007ChooseSkill::Show() {
    // With fewer than two candidates there is nothing to choose: the chain goes on.
    if (!FirstSpouse3007() || !PickUpTwoFere()) {
        life::ContinueChain();
        return;
    }
    Offer(*fere1, *fere2, "tx_ui_fere3007ChooseSkillTabTitle");
}

void Fere3007ChooseSkill::OK() {
    life::Play(SoundType::Click);
    const auto* dating = life::Dating();
    const auto* chosen = Option(fereIndex);
    int id = chosen ? chosen->ID : 0;
    // The dating controller's flag overrides what the player picked.
    if (dating && dating->tag_fere3007Imitate) id = dating->fere3007ImitateID;
    // If no partner has this id the spouse stays as it was, and the chain still goes on.
    if (auto* spouse = FirstSpouse3007())
        if (auto copy = CopyOf(id)) spouse->BecomeTargetFere(std::move(copy));
    SetActive(false);
    life::ContinueChain();
}

}  // namespace family
