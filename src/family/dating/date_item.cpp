/*
 * Binds a card of the dating list to a partner and draws it. The controller decides on visibility
 * and cover; a tap goes back to it to open the dating panel.
 */
#include "family/dating/date_item.h"

#include <string>

#include "family/dating/date_ctrl.h"
#include "family/life.h"
#include "family/links/links.h"

namespace family {

DateItem::DateItem(engine::Node* list, DateCtrl& owner) : engine::Node(list, ""), m_owner(owner) {}

void DateItem::SetFereData(FerePersonBase& fere) {
    fereData = &fere;
    // The link runs both ways, so the card can be reached from the partner as well.
    fere.dateItem = this;
    UpdateUI_ImgIgnore();
    btn.onClick.Set([this] {
        life::Play(SoundType::Click);
        m_owner.ShowFereMsgTab(*this);
        links::GuidCheckContinue();
    });
    ShowMsg();
}

void DateItem::ShowMsg() {
    auto* fere = fereData.get();
    if (!fere) return;
    txName.SetText(fere->GetName());
    txProperty.SetText(fere->property.name);
    txGoodfeeling.SetText(std::to_string(fere->curGoodFeeling));
    icon.SetSprite(fere->GetIconHead());
}

void DateItem::UpdateUI_ImgIgnore() {
    const auto* fere = fereData.get();
    // A blank card or an unmet partner shows no mark, even when the condition is waived.
    imgIgnore.SetActive(fere && fere->tag_Show && fere->tag_ignoreMarryCondition);
}

void DateItem::SetShown(bool value) {
    shown = value;
    SetActive(value);
}

void DateItem::SetMasked(bool value) {
    masked = value;
    objMask.SetActive(value);
    // The cover swallows taps: a covered card does not open.
    btn.SetInteractable(!value);
}

}  // namespace family
