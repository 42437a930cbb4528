// The naming dialog that the message chain opens once per pregnant spouse in the year turn after the
// pregnancy began: it announces one baby or twins, proposes a name for each that the player may edit
// or reroll, picks each baby's grow-up type, and on confirmation brings the babies into the family.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "family/children/grow_up_toggles.h"
#include "foundation/language/replace.h"

namespace family {

class ChildEntity;
class FerePersonBase;

class ChildSetNameItem : public engine::Node {
public:
    ChildSetNameItem(engine::Node* list, ChildEntity& baby, ChildEntity* twin);

    engine::Ref<ChildEntity> entity;
    engine::Ref<ChildEntity> brotherEntity;
    engine::Image imgSex{this, "imgSex"};
    engine::Label txSex{this, "txSex"};
    engine::Image bg{this, "bg"};
    engine::InputField iFd{this, "iFd"};
    engine::Button btnRoll{this, "btnRoll"};
    GrowUpToggles growUp;

    void RollName();
};

class ChildSetName : public engine::Panel {
public:
    static constexpr int kNameLimit = 6;

    explicit ChildSetName(engine::Node* parent);

    engine::Ref<FerePersonBase> fere;
    engine::Panel objOneChild{this, "objOneChild", false};
    engine::Panel objTwoChild{this, "objTwoChild", false};
    engine::Label txTitle{this, "txTitle"};
    engine::Label txFereName{this, "txFereName"};
    engine::Image icon{this, "icon"};
    engine::List<ChildSetNameItem> tfContent{this, "tfContent"};
    engine::Button btnAffirm{this, "btnAffirm"};
    TextReplace tx_ui_childNameRoll{this, "tx_ui_childNameRoll"};
    TextReplace tx_ui_childNameAffirm{this, "tx_ui_childNameAffirm"};
    engine::Panel* objChildRedPoint = nullptr;
    engine::Panel* objFamilyRedPoint = nullptr;

    /// Opens for the spouse's babies; false while it is already open for another spouse.
    bool Init(FerePersonBase& spouse);
    void AffirmName();
    /// "tx_code_child_0" .. "_4" by the babies' sexes in order.
    static std::string SexWordsKey(const std::vector<ChildEntity*>& babies);
};

}  // namespace family
