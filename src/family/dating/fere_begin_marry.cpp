/*
 * Runs the opening choice between two partners, which ends in a free marriage, and the popup shown
 * on meeting a partner. Init draws two candidates from the dating controller, Offer shows them,
 * SelectFere records the pick and reveals the confirm button, and OK marries it and hands the
 * other to the dating list. Both popups continue the life's chain when they close, so what waits
 * there depends on OK or Close being reached.
 */
#include "family/dating/fere_begin_marry.h"

#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "family/dating/date_ctrl.h"
#include "family/dating/fere_ctrl.h"
#include "family/life.h"
#include "family/partners/skill_word.h"
#include "foundation/sound/sound_ctrl.h"

namespace family {

// --- The choice of two ---------------------------------------------------------------------------------------

TwoPartnerChoice::TwoPartnerChoice(engine::Node* parent, std::string name)
    : engine::Panel(parent, std::move(name), false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    btn1.onClick.Add([this] { SelectFere(0); });
    btn2.onClick.Add([this] { SelectFere(1); });
    btnOk.onClick.Add([this] { OK(); });
}

void TwoPartnerChoice::Offer(FerePersonBase& first, FerePersonBase& second, const std::string& titleKey) {
    txWord.SetText(life::Text(titleKey));
    txSkill.SetText("");
    iconTag1.SetActive(false);
    iconTag2.SetActive(false);
    // Hidden until SelectFere has found both options, so a fresh offer cannot be confirmed without
    // a pick.
    btnOk.SetActive(false);
    icon1.SetSprite(first.GetIcon());
    icon2.SetSprite(second.GetIcon());
    txName1.SetText(first.GetName());
    txName2.SetText(second.GetName());
    SetActive(true);
}

void TwoPartnerChoice::SelectFere(int index) {
    fereIndex = index;
    auto* chosen = Option(index);
    // The options are numbered 0 and 1, so 1 - index is the other one: 1 for 0, and 0 for 1.
    auto* other = Option(1 - index);
    if (!chosen || !other) return;
    iconTag1.SetActive(index == 1);
    iconTag2.SetActive(index == 0);
    txSkill.SetText(GetSkillWord(*chosen));
    SoundCtrl::instance().Play(chosen->GetBeforeMgSound(), other->GetBeforeMgSound());
    btnOk.SetActive(true);
}

// --- The first marriage ------------------------------------------------------------------------------------------

FereBeginMarry::FereBeginMarry(engine::Node* parent) : TwoPartnerChoice(parent, "FereBeginMarry") {}

void FereBeginMarry::Init() {
    auto* dating = life::Dating();
    if (!dating) return;
    const auto& defaults = dating->listDefaultFere;
    const int n = static_cast<int>(defaults.size());
    // Two different candidates are needed; with a single one the redraw below would never end.
    if (n < 2) return;
    const int a = life::Draw(0, n);
    int b = life::Draw(0, n);
    while (b == a) b = life::Draw(0, n);
    fere1 = defaults[static_cast<std::size_t>(a)];
    fere2 = defaults[static_cast<std::size_t>(b)];
    // Set on both before Offer reads their pictures and names.
    fere1->sex = life::ChosenSex();
    fere2->sex = life::ChosenSex();
    Offer(*fere1, *fere2, "tx_ui_beginChooseFere");
}

void FereBeginMarry::OK() {
    life::Play(SoundType::Click);
    auto* chosen = fereIndex == 1 ? fere2.get() : fere1.get();
    auto* other = fereIndex == 1 ? fere1.get() : fere2.get();
    if (!chosen) return;
    chosen->tag_Show = true;
    chosen->hintIndex = 1;
    // Goes straight to the married value, skipping the paid dates and the partner's marriage
    // condition.
    chosen->curGoodFeeling = 100;
    chosen->Marry();
    life::Run().RecordFere(chosen->ID);
    life::Play(SoundType::Merry);
    auto& hero = life::Hero();
    hero.listFere.emplace_back(chosen);
    chosen->tag_Marry = true;
    // Partner 3007 counts as a spouse in listFere but brings no property and no set, as in
    // MarryAndCombine.
    if (chosen->ID != 3007) {
        hero.AddOrRemoveFere(*chosen, true);
        hero.CombineFere();
        hero.UpdateFereSkillMul();
    }
    if (auto* dating = life::Dating()) {
        std::erase_if(dating->listDefaultFere, [chosen](const auto& ref) { return ref.get() == chosen; });
        // The spouse leaves the pools so that a later roll cannot meet them again. This comes
        // before the cards are built, where the partner not chosen becomes met and takes the first
        // place.
        dating->LeavePools(*chosen);
        dating->CreateFereItem(other);
    }
    if (auto* spouses = life::Spouses()) spouses->UpdateUI();
    SetActive(false);
    life::ContinueChain();
}

// --- The meeting popup --------------------------------------------------------------------------------------------

FereEncounter::FereEncounter(engine::Node* parent) : engine::Panel(parent, "FereEncounter", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    btnClose.onClick.Add([this] { Close(); });
}

void FereEncounter::Init(FerePersonBase& partner, const std::string& text) {
    fere = &partner;
    txContent.SetText(text);
    txName.SetText(partner.GetName());
    icon.SetSprite(partner.GetHalfIcon());
    SetActive(true);
}

void FereEncounter::Close() {
    life::Play(SoundType::Close);
    SetActive(false);
    life::ContinueChain();
}

}  // namespace family
