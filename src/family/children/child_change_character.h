// With the right heirloom the player may reroll a child's unlocked traits a few times a life: a tap on
// a trait replaces it with one of the spouse's Mid or High traits that the child does not hold.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/clip.h"
#include "engine/widgets.h"
#include "foundation/language/replace.h"

namespace family {

class ChildEntity;
class ChildChangeCharacter;
class CharacterData;

class ChildChangeCharacterItem : public engine::Node {
public:
    ChildChangeCharacterItem(engine::Node* list, ChildChangeCharacter& owner, int index);

    engine::Button btn{this, "btn"};
    engine::Label txName{this, "txName"};
    engine::Image bg{this, "bg"};
    /// The trait's position 1..3 in the child.
    int index_ = -1;

    void UpdateUI(const CharacterData& trait);
    void Click();

private:
    ChildChangeCharacter& m_owner;
};

/// The short effect on a rerolled trait.
class ChildChangeCharacterAni : public engine::Panel {
public:
    explicit ChildChangeCharacterAni(engine::Node* parent);

    engine::Animator ani{this, "ani"};
    engine::Panel objAniMask{this, "objAniMask", false};
    engine::Ref<ChildChangeCharacterItem> item;

    void Init(ChildChangeCharacterItem& target);
    void Ani_Before();
    void Ani_After();
};

class ChildChangeCharacter : public engine::Panel {
public:
    explicit ChildChangeCharacter(engine::Node* parent);

    bool tag_testUnlimitedRoll = false;
    /// Rerolls used in this life, for every child together.
    int curRound = 0;
    engine::Ref<ChildEntity> entity;
    engine::Label txCount{this, "txCount"};
    TextReplace tx_ui_childChangeCharacter{this, "tx_ui_childChangeCharacter"};
    engine::List<ChildChangeCharacterItem> tfContent{this, "tfContent"};
    engine::Button btnClose{this, "btnClose"};
    ChildChangeCharacterAni childChangeCharacterAni{this};
    std::vector<std::int32_t> listAllCanRollID;
    std::vector<std::int32_t> listRed;

    void Show(ChildEntity& child);
    /// Rerolls the trait at position `index` (1..3); false when no reroll is left or no candidate.
    bool Reroll(ChildChangeCharacterItem& item);
    int RerollsLeft() const;

private:
    void BuildCandidates(ChildEntity& child);
    void UpdateCount();
};

}  // namespace family
