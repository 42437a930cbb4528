// One card of the dating list. The card's state is plain data that the dating controller sets: whether
// it shows, whether its cover hides the partner, and which partner it is bound to (none for the blank
// cards at the end of the list).
#pragma once

#include "engine/widgets.h"
#include "family/partners/fere_person_base.h"

namespace family {

class DateCtrl;

class DateItem : public engine::Node {
public:
    DateItem(engine::Node* list, DateCtrl& owner);

    engine::Image icon{this, "icon"};
    engine::Label txName{this, "txName"};
    engine::Label txProperty{this, "txProperty"};
    engine::Label txGoodfeeling{this, "txGoodfeeling"};
    /// The mark of a partner whose marriage condition is waived.
    engine::Image imgIgnore{this, "imgIgnore", false};
    engine::Button btn{this, "btn"};
    /// The cover shown until the partner is met; it swallows taps.
    engine::Panel objMask{this, "objMask"};

    engine::Ref<FerePersonBase> fereData;
    bool shown = true;
    bool masked = true;

    void SetFereData(FerePersonBase& fere);
    /// Name, property and good feeling.
    void ShowMsg();
    void UpdateUI_ImgIgnore();
    void SetShown(bool value);
    void SetMasked(bool value);

private:
    DateCtrl& m_owner;
};

}  // namespace family
