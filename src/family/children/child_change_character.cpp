/*
 * Lets the player swap a child's enabled traits for random ones from the spouse's list while
 * rerolls remain. Show collects the candidates and adds one row per enabled trait; a tap goes
 * through Click to Reroll, which overwrites the trait in place, counts the round and starts the
 * effect. Candidates are built only in Show, so Reroll has to keep that list in step with what the
 * child holds from one tap to the next.
 */
#include "family/children/child_change_character.h"

#include <algorithm>

#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "engine/text.h"
#include "family/children/child_entity.h"
#include "family/children/child_show.h"
#include "family/life.h"
#include "family/partners/fere_person_base.h"

namespace family {

namespace {

constexpr const char* kClip = "ChildChangeCharacter";

// Gives null for an id that the run's index does not know, so callers have to test the result.
const CharacterData* Trait(std::int32_t id) {
    const auto& index = life::Run().dicCharacter_Datas;
    const auto found = index.find(id);
    return found == index.end() ? nullptr : found->second;
}

}  // namespace

ChildChangeCharacterItem::ChildChangeCharacterItem(engine::Node* list, ChildChangeCharacter& owner, int index)
    : engine::Node(list, ""), index_(index), m_owner(owner) {
    btn.onClick.Add([this] { Click(); });
}

void ChildChangeCharacterItem::UpdateUI(const CharacterData& trait) {
    txName.SetText(trait.name.empty() ? std::string() : life::Text(trait.name));
    bg.Set("grade", CharacterGradeWord(trait.characterLvType));
}

void ChildChangeCharacterItem::Click() {
    if (m_owner.RerollsLeft() <= 0) {
        life::Queue(life::Text("tx_ui_rollCharacterTimeOut"), SoundType::PopTab);
        life::ContinueChain();
        return;
    }
    m_owner.Reroll(*this);
}

ChildChangeCharacterAni::ChildChangeCharacterAni(engine::Node* parent)
    : engine::Panel(parent, "ChildChangeCharacterAni", false) {
    ani.onEvent.Add([this](const std::string& event) {
        if (event == "Ani_Before") Ani_Before();
        if (event == "Ani_After") Ani_After();
    });
    // The end of the clip also runs Ani_After, so the mask goes away even if the clip never sends
    // its "Ani_After" event. When both arrive, the second only hides what is already hidden.
    ani.onFinished.Add([this](const std::string&) { Ani_After(); });
}

void ChildChangeCharacterAni::Init(ChildChangeCharacterItem& target) {
    item = &target;
    SetActive(true);
    ani.Play(kClip);
}

void ChildChangeCharacterAni::Ani_Before() {
    // The target is the trait's position, counted from 1, not the row's place in the list.
    if (item) Set("target", static_cast<double>(item->index_));
    objAniMask.SetActive(true);
    life::Play(SoundType::DateSuccess);
}

void ChildChangeCharacterAni::Ani_After() {
    objAniMask.SetActive(false);
    SetActive(false);
}

ChildChangeCharacter::ChildChangeCharacter(engine::Node* parent)
    : engine::Panel(parent, "ChildChangeCharacter", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    btnClose.onClick.Add([this] {
        life::Play(SoundType::Close);
        SetActive(false);
    });
}

int ChildChangeCharacter::RerollsLeft() const {
    // The test flag gives a constant 1, so the count never runs out while it is set.
    if (tag_testUnlimitedRoll) return 1;
    // An allowance of 3 with 1 round used leaves 2. The result can drop below zero if the
    // allowance shrinks, so callers test for <= 0.
    return life::Hero().adjHeirloom_4008_1 - curRound;
}

void ChildChangeCharacter::Show(ChildEntity& child) {
    if (RerollsLeft() <= 0) {
        life::Queue(life::Text("tx_ui_rollCharacterTimeOut"), SoundType::PopTab);
        life::ContinueChain();
        return;
    }
    entity = &child;
    BuildCandidates(child);
    tfContent.Clear();
    const auto traits = child.GetCharacterList();
    // Expects at least three traits, none of them null. A skipped trait does not shift the others:
    // with the first and third enabled, the rows carry positions 1 and 3.
    for (int i = 0; i < 3; ++i) {
        if (!traits[static_cast<std::size_t>(i)]->tag_enable) continue;
        tfContent.Add(*this, i + 1).UpdateUI(*traits[static_cast<std::size_t>(i)]);
    }
    UpdateCount();
    SetActive(true);
}

// Sorts the spouse's traits into Low ones and candidates. With 11, 12 and 13 on the spouse, 12
// being Low and 13 held by the child, listRed gets 12 and only 11 can be rolled. Traits the child
// holds but has not enabled count as held too.
void ChildChangeCharacter::BuildCandidates(ChildEntity& child) {
    listAllCanRollID.clear();
    listRed.clear();
    std::vector<std::int32_t> held;
    for (const auto* trait : child.GetCharacterList()) held.push_back(trait->characterID);
    const auto* spouse = child.parent.get();
    // Both lists are already empty here, so without a spouse every later Reroll returns false.
    if (!spouse) return;
    for (const int id : spouse->listCharacterNum) {
        const auto* trait = Trait(id);
        if (trait && trait->characterLvType == CharacterLvType::Low) listRed.push_back(id);
        if (std::find(held.begin(), held.end(), id) == held.end()) listAllCanRollID.push_back(id);
    }
    for (const int id : listRed) std::erase(listAllCanRollID, id);
}

bool ChildChangeCharacter::Reroll(ChildChangeCharacterItem& item) {
    auto* child = entity.get();
    // A tap with no candidate left spends no reroll.
    if (!child || listAllCanRollID.empty() || RerollsLeft() <= 0) return false;
    const auto at = static_cast<std::size_t>(life::Draw(0, static_cast<int>(listAllCanRollID.size())));
    const int drawn = listAllCanRollID[at];
    auto* slot = child->GetCharacterList()[static_cast<std::size_t>(item.index_ - 1)];
    // The old trait returns to the candidates only after the draw, so a tap cannot give back the
    // trait it replaces. Low traits are not returned. If 13 is replaced and 11 is drawn from 11
    // and 14, the list ends as 14 and 13.
    if (slot->characterLvType != CharacterLvType::Low) listAllCanRollID.push_back(slot->characterID);
    std::erase(listAllCanRollID, drawn);
    const auto* row = Trait(drawn);
    if (!row) return false;
    *slot = *row;
    // The assignment above copied the whole shared row, including the fields that belong to this
    // child's trait, so the owner and the flags are set again.
    slot->entity = child;
    slot->tag_enable = true;
    slot->tag_addDefault = false;
    item.UpdateUI(*slot);
    if (auto* panel = life::ChildPanel()) panel->RefreshChild(*child);
    // A round is counted only after the trait was replaced; the early returns above cost nothing.
    curRound += 1;
    UpdateCount();
    childChangeCharacterAni.Init(item);
    return true;
}

void ChildChangeCharacter::UpdateCount() {
    txCount.SetText(engine::Format(life::Text("tx_code_rollCharacterSurplus"), {std::to_string(RerollsLeft())}));
}

}  // namespace family
