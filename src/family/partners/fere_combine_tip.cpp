/*
 * Fills two rows of flowers, grey or lit, to compare the level before and after a new set. Show
 * writes the text, recolours the rows from LitFlowers and only then opens the panel; Close resumes
 * the chain.
 */
#include "family/partners/fere_combine_tip.h"

#include <algorithm>
#include <string>

#include "core/hero/player.h"
#include "family/dating/date_ctrl.h"
#include "family/dating/fere_ctrl.h"
#include "family/life.h"
#include "family/partners/fere_formulas.h"

namespace family {

FereCombineTip::FereCombineTip(engine::Node* parent) : engine::Panel(parent, "FereCombineTip", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    for (int i = 0; i < FereCtrl::kCombineLimit; ++i) {
        listFlowers.push_back(std::make_unique<engine::Image>(&rowBefore, "flower" + std::to_string(i)));
        listFlowers2.push_back(std::make_unique<engine::Image>(&rowAfter, "flower" + std::to_string(i)));
    }
    btnClose.onClick.Add([this] { Close(); });
}

std::pair<int, int> FereCombineTip::LitFlowers() {
    const auto& hero = life::Hero();
    // A sole spouse 3007 shows its own level less one in both rows, so no rise is seen.
    if (hero.listFere.size() == 1 && hero.listFere.front() && hero.listFere.front()->ID == 3007) {
        const int lit = hero.listFere.front()->curSkillLevel - 1;
        return {lit, lit};
    }
    const auto* dating = life::Dating();
    const int step = dating && dating->tag_harmoney ? dating->heCombineStep : 3;
    const int sets = SetCount(static_cast<int>(hero.listFereCombine.size()), step);
    const int limit = life::Spouses() ? life::Spouses()->combineLimit : FereCtrl::kCombineLimit;
    // Seven combined partners with step 3 make two sets, so one flower is lit before and two
    // after. Without a full set the first number is -1, which simply leaves that row grey.
    const int a = std::min(limit, sets);
    return {a - 1, a};
}

void FereCombineTip::Show(const std::string& text) {
    txContent.SetText(text);
    UpdateHarmonyFlower();
    SetActive(true);
}

void FereCombineTip::UpdateHarmonyFlower() {
    const auto [before, after] = LitFlowers();
    for (int i = 0; i < static_cast<int>(listFlowers.size()); ++i) {
        // Flower i is lit while i is below the count: a count of 2 lights flowers 0 and 1.
        listFlowers[static_cast<std::size_t>(i)]->SetGrey(i >= before);
        listFlowers2[static_cast<std::size_t>(i)]->SetGrey(i >= after);
    }
}

void FereCombineTip::Close() {
    life::Play(SoundType::Close);
    life::ContinueChain();
    SetActive(false);
}

}  // namespace family
