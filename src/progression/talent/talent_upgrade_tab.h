// The upgrade dialog of one talent, and the short animation that shows a level bought. The screen shows
// the new level only when the animation ends; the purchase itself was saved before.
#pragma once

#include "engine/clip.h"
#include "engine/widgets.h"

namespace progression {

class TalentData;
class TalentItem;
class TalentShow;

class TalentItemAni : public engine::Panel {
public:
    TalentItemAni(engine::Node* parent, TalentShow& screen);

    void Init(TalentItem& widget);
    void Ani_Before();
    void Ani_After();

    engine::Animator ani{this, "ani"};
    engine::Ref<TalentItem> item;

private:
    TalentShow& m_screen;
};

class TalentUpGradeTab : public engine::Panel {
public:
    TalentUpGradeTab(engine::Node* parent, TalentShow& screen);

    void Init(TalentData& talent);
    void SetMsg();
    /// Buys one level of the dialog's talent.
    void UpGrade();
    /// The widget shows its new level and line, the screen its new summed level.
    void UpdateUI();
    /// The unlock announcements of the summed level just reached.
    void CheckUnlock();
    void Close();

    engine::Label txName{this, "txName"};
    engine::Panel objTxCost{this, "objTxCost"};
    engine::Label txCost{&objTxCost, "txCost"};
    engine::Label txIntroduce{this, "txIntroduce"};
    engine::Image icon{this, "icon"};
    engine::Button btnOK{this, "btnOK"};
    engine::Button btnUpgrade{this, "btnUpgrade"};
    engine::Button btnClose{this, "btnClose"};
    TalentData* talentData = nullptr;

private:
    TalentShow& m_screen;
};

}  // namespace progression
