// The start of a normal or ranked life: a choice between two partners, one married at once while the
// other becomes the first partner met; and the popup of every partner met later.
#pragma once

#include "engine/widgets.h"
#include "family/partners/fere_person_base.h"
#include "foundation/language/replace.h"

namespace family {

/// A choice of one of two partners with their skill texts and marks; the first marriage and 3007's
/// skill choice share it.
class TwoPartnerChoice : public engine::Panel {
public:
    TwoPartnerChoice(engine::Node* parent, std::string name);

    engine::Label txWord{this, "txWord"};
    engine::Button btn1{this, "btn1"};
    engine::Image icon1{&btn1, "icon1"};
    engine::Label txName1{&btn1, "txName1"};
    engine::Image iconTag1{&btn1, "iconTag1", false};
    engine::Button btn2{this, "btn2"};
    engine::Image icon2{&btn2, "icon2"};
    engine::Label txName2{&btn2, "txName2"};
    engine::Image iconTag2{&btn2, "iconTag2", false};
    engine::Label txSkill{this, "txSkill"};
    engine::Button btnOk{this, "btnOk", false};
    TextReplace tx_ui_chooseThisOne{this, "tx_ui_chooseThisOne"};
    int fereIndex = 0;

    /// Fills both options and shows the panel with no choice made.
    void Offer(FerePersonBase& first, FerePersonBase& second, const std::string& titleKey);
    /// Marks the chosen option, its skill text and voice, and shows the confirm button.
    void SelectFere(int index);

protected:
    virtual FerePersonBase* Option(int index) = 0;
    virtual void OK() = 0;
};

class FereBeginMarry : public TwoPartnerChoice {
public:
    explicit FereBeginMarry(engine::Node* parent);

    engine::Ref<FerePersonBase> fere1, fere2;

    void Init();
    void OK() override;

protected:
    FerePersonBase* Option(int index) override { return index == 0 ? fere1.get() : fere2.get(); }
};

class FereEncounter : public engine::Panel {
public:
    explicit FereEncounter(engine::Node* parent);

    engine::Ref<FerePersonBase> fere;
    engine::Label txName{this, "txName"};
    engine::Image icon{this, "icon"};
    engine::Label txContent{this, "txContent"};
    engine::Button btnClose{this, "btnClose"};

    void Init(FerePersonBase& partner, const std::string& text);
    void Close();
};

}  // namespace family
