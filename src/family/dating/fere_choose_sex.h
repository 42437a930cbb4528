// Before the first life the player chooses whether the hero's partners are men or women. The choice is
// kept in the save record and decides every later life.
#pragma once

#include <memory>
#include <vector>

#include "engine/widgets.h"
#include "family/partners/fere_person_base.h"
#include "foundation/language/replace.h"

namespace family {

class FereChooseSex : public engine::Panel {
public:
    explicit FereChooseSex(engine::Node* parent);

    std::unique_ptr<FerePersonBase> fere1, fere2;
    engine::Label txWord{this, "txWord"};
    engine::Button btn1{this, "btn1"};
    engine::Label txName1{&btn1, "txName1"};
    engine::Image icon1{&btn1, "icon1"};
    engine::Image iconTag1{&btn1, "iconTag1", false};
    engine::Button btn2{this, "btn2"};
    engine::Label txName2{&btn2, "txName2"};
    engine::Image icon2{&btn2, "icon2"};
    engine::Image iconTag2{&btn2, "iconTag2", false};
    engine::Button btnOk{this, "btnOk", false};
    TextReplace tx_ui_chooseThisOne{this, "tx_ui_chooseThisOne"};
    engine::Label txTip{this, "txTip", false};
    /// 0 men, 1 women.
    int fereIndex = 0;
    std::vector<std::unique_ptr<FerePersonBase>> listFemale, listMale;

    void Init();
    void SelectFere(int index);
    void OK();

private:
    void MakeSamples();
};

}  // namespace family
