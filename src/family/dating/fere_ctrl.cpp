/*
 * Runs the spouse tab, from the slot list through the detail view to divorce. FereCtrl reads the
 * hero's spouse lists and refills its slots from them; a click on a filled slot hands that spouse
 * to FereMsg, which swaps places with the list. FereMsg rolls for pregnancies and opens
 * FereBreakUp, which changes the marriage, has the hero's sets and skill multipliers recomputed
 * and then redraws the list. The slots must exist before UpdateUI can fill them, so Init clears
 * and creates them first. HideMsg brings the user back to the list from the detail view, after a
 * divorce and at each showing of the tab.
 */
#include "family/dating/fere_ctrl.h"

#include <algorithm>
#include <string>

#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "family/children/child_ctrl.h"
#include "family/children/child_entity.h"
#include "family/dating/date_ctrl.h"
#include "family/life.h"
#include "family/links/links.h"
#include "family/partners/fere_formulas.h"
#include "family/partners/fere_ps_3007.h"
#include "family/partners/skill_word.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

namespace family {

namespace {

// This id is handled apart: its skill text includes that of otherFere, its level drives the set
// flowers when it is the only spouse, and a divorce here does not take it out of the hero's list.
constexpr int k3007 = 3007;
// Percent, compared with a draw from Range(0, 100): 0 to 19 lets the voices play, 20 and above
// keeps them silent.
constexpr int kWelcomeChance = 20;

// The step handed to SetCount: heCombineStep in harmony mode, otherwise 3, also when there is no
// dating object.
int SetStep() {
    const auto* dating = life::Dating();
    return dating && dating->tag_harmoney ? dating->heCombineStep : 3;
}

void MakeFlowers(engine::Node& parent, std::vector<std::unique_ptr<engine::Image>>& flowers, int count) {
    for (int i = 0; i < count; ++i)
        flowers.push_back(std::make_unique<engine::Image>(&parent, "flower" + std::to_string(i)));
}

// The first `lit` flowers are coloured and the rest grey: with 3 flowers and lit = 2, flowers 0
// and 1 are coloured. Zero or less greys them all.
void LightFlowers(std::vector<std::unique_ptr<engine::Image>>& flowers, int lit) {
    for (int i = 0; i < static_cast<int>(flowers.size()); ++i) flowers[i]->SetGrey(i >= lit);
}

bool OnlySpouseIs3007() {
    const auto& spouses = life::Hero().listFere;
    return spouses.size() == 1 && spouses.front() && spouses.front()->ID == k3007;
}

}  // namespace

// --- A slot --------------------------------------------------------------------------------------------------

FereItem::FereItem(engine::Node* list, FereCtrl& owner) : engine::Node(list, ""), m_owner(owner) {
    btn.onClick.Add([this] { ShowFamilyFereMsg(); });
}

// Dropping fereData also disarms the slot, since ShowFamilyFereMsg and UpdateUI return at once
// without a spouse.
void FereItem::Clear() {
    fereData.reset();
    imgStar1.SetActive(false);
    imgStar2.SetActive(false);
    imgStar3.SetActive(false);
    imgConbine.SetActive(false);
    objRedPoint.SetActive(false);
    icon.SetSprite("");
    txName.SetText("");
    txProperty.SetText("");
}

void FereItem::Fill(FerePersonBase& fere) {
    fereData = &fere;
    UpdateUI();
}

void FereItem::UpdateUI() {
    auto* fere = fereData.get();
    if (!fere) return;
    icon.SetColor("#FFFFFFFF");
    icon.SetSprite(fere->GetIconHead());
    txName.SetText(fere->GetName());
    txProperty.SetText(fere->property.name);
    imgConbine.SetActive(fere->tag_combine);
    // Level 1 shows no star and each level up to 4 adds one, so level 3 lights the first two.
    imgStar1.SetActive(fere->curSkillLevel >= 2);
    imgStar2.SetActive(fere->curSkillLevel >= 3);
    imgStar3.SetActive(fere->curSkillLevel >= 4);
    objRedPoint.SetActive(fere->tag_showListItemRedPoint);
}

void FereItem::ShowFamilyFereMsg() {
    auto* fere = fereData.get();
    if (!fere) return;
    life::Play(SoundType::Click);
    m_owner.fereMsg.ShowMsg(*fere);
    m_owner.fereMsg.SetActive(true);
    m_owner.objFereList.SetActive(false);
    // The mark is cleared on the spouse as well as on the slot, because the next UpdateUI copies
    // it from the spouse again.
    fere->tag_showListItemRedPoint = false;
    objRedPoint.SetActive(false);
    // The tab's own mark goes out with the first spouse opened, whatever the other slots still
    // show.
    m_owner.ShowRedPoint(false);
}

// --- The divorce confirmation ---------------------------------------------------------------------------------

FereBreakUp::FereBreakUp(engine::Node* parent, FereCtrl& owner)
    : engine::Panel(parent, "FereBreakUp", false), m_owner(owner) {
    // It opens over the spouse's detail, which would otherwise cover it.
    SetLayer(engine::layer::kPopupOver);
    SetModal(true);
    btnBreakUpPress.onClick.Add([this] { BreakUp(); });
    const auto close = [this] {
        life::Play(SoundType::Close);
        SetActive(false);
    };
    btnClose.onClick.Add(close);
    btnBgBt.onClick.Add(close);
    // OnUpdate ends the press effect; without updates the three buttons would stay disabled after
    // a divorce.
    WantUpdates();
}

// Names the growing children not yet taken away, joined by commas as in "A,B", or uses the plain
// question if there are none. The dialog is filled before it is shown.
void FereBreakUp::Init(FerePersonBase& spouse) {
    curPerson = &spouse;
    imgPress.Set("pressed", false);
    std::vector<std::string> names;
    for (const auto& child : spouse.listChild_Growing)
        if (!child->tag_takeAway) names.push_back(child->name);
    if (names.empty()) {
        txTitle.SetText(life::Text("tx_ui_fereBreakUpContent"));
    } else {
        std::string joined;
        for (const auto& name : names) joined += (joined.empty() ? "" : ",") + name;
        txTitle.SetText(engine::Format(life::Text("tx_ui_fereBreakUpContent2"), {joined}));
    }
    SetActive(true);
}

void FereBreakUp::BreakUp() {
    // The press effect takes a second; a second press meanwhile must not divorce again.
    if (m_pressing) return;
    auto* spouse = curPerson.get();
    // A spouse who is no longer married is left alone, so the steps below do not run twice for one
    // marriage.
    if (!spouse || !spouse->tag_Marry) return;
    // The order matters: the marriage ends and the list changes first, then the sets and the skill
    // multipliers are recomputed from it, and the tab is redrawn last so that it shows the new
    // state.
    spouse->Divorce();
    auto& hero = life::Hero();
    if (spouse->ID != k3007) hero.AddOrRemoveFere(*spouse, false);
    hero.CombineFere();
    hero.UpdateFereSkillMul();
    m_owner.UpdateUI();
    life::Play(SoundType::FereBreakUp);
    // From here until EndPress the dialog cannot be closed or pressed; the timer restarts at 0 for
    // each divorce.
    m_pressing = true;
    btnBgBt.SetInteractable(false);
    btnClose.SetInteractable(false);
    btnBreakUpPress.SetInteractable(false);
    imgPress.Set("pressed", true);
    btnPressCurShowTime = 0;
}

void FereBreakUp::OnUpdate(double deltaTime) {
    if (!m_pressing) return;
    // Frame times add up until the limit is reached: with a limit of 1 second and frames of 0.4,
    // the third frame reaches 1.2 and ends the effect.
    btnPressCurShowTime += deltaTime;
    if (btnPressCurShowTime >= btnPressShowTime) EndPress();
}

// Undoes the lock set by BreakUp, then closes both the dialog and the detail view, whose spouse
// has just been divorced.
void FereBreakUp::EndPress() {
    m_pressing = false;
    btnBgBt.SetInteractable(true);
    btnClose.SetInteractable(true);
    btnBreakUpPress.SetInteractable(true);
    SetActive(false);
    m_owner.HideMsg(true);
}

// --- The detail view -------------------------------------------------------------------------------------------

FereMsg::FereMsg(engine::Node* parent, FereCtrl& owner)
    : engine::Panel(parent, "FereMsg", false), fereBreakUp(parent, owner) {
    SetModal(true);
    // This constructor runs while the owner is still being built as fereMsg is its member, so it
    // takes the static limit and does not call the owner.
    MakeFlowers(*this, listFlowers, FereCtrl::kCombineLimit);
    btnLove.onClick.Add([this] { Love(); });
    btnBreakUp.onClick.Add([this] { BreakUp(); });
    icon.onClick.Add([this] { ShowFereWord(); });
    btnBack.onClick.Add([&owner] {
        life::Play(SoundType::Close);
        owner.HideMsg(true);
    });
}

// Fills the whole view from the spouse; the caller shows the panel afterwards. Everything that
// depends on the spouse is set on both paths, because the same widgets serve one spouse after
// another.
void FereMsg::ShowMsg(FerePersonBase& spouse) {
    curFere = &spouse;
    // The welcome voices may still be waiting or playing from the opening of the tab and would
    // overlap this spouse's own line.
    if (auto* spouses = life::Spouses()) spouses->StopFereWelcomeSound();
    life::Play(spouse.GetAfterMgSound());
    // Level 1 lights no flower, level 4 lights all three.
    LightFlowers(listFlowers, spouse.curSkillLevel - 1);
    imgPortrait.SetSprite(spouse.GetIcon());
    txName.SetText(spouse.GetName());
    txProperty.SetText(spouse.property.name);
    txFereWord.SetText(spouse.GetAfterMarriageWords());
    bgFereWord.SetActive(true);
    const bool pregnant = spouse.tag_pregnent;
    btnLove.SetInteractable(!pregnant);
    imgLove.Set("pregnant", pregnant);
    txLove.SetText(life::Text(pregnant ? "tx_ui_pregnent" : "tx_ui_fereLove"));
    std::string skill = GetSkillWord(spouse);
    if (spouse.ID == k3007) {
        // The cast relies on the id alone: a spouse with id 3007 must be a FerePs_3007. While
        // otherFere is empty, its part of the text is blank.
        const auto& ps = static_cast<const FerePs_3007&>(spouse);
        skill += engine::Format(life::Text("tx_fere_specialSkillWord3007"),
                                {ps.otherFere ? GetSkillWord(*ps.otherFere) : std::string()});
        txSkill.Set("shrinkToFit", true);
    } else {
        txSkill.Set("shrinkToFit", false);
    }
    txSkill.SetText(skill);
    Update_UI();
}

void FereMsg::Update_UI() {
    // Shows the tries left, not those used: after one try of three it reads "(2/3)".
    txLoveTime.SetText("(" + std::to_string(loveTimeLimit - loveTime) + "/" + std::to_string(loveTimeLimit) + ")");
    listCurtain.Set("male", life::ChosenSex() == ::Sex::Male);
}

// Checks in a fixed order: a forced pregnancy wins over everything, then the child limit refuses,
// and only then is the chance rolled. Sets `atLimit` only for the refusal, so that Love can tell
// it from a failed roll.
bool FereMsg::CheckMakeCloseSuccess(bool& atLimit) {
    atLimit = false;
    auto& hero = life::Hero();
    auto* children = life::Children();
    if (hero.tag_mustpregnant || (children && children->tag_mustPregnent)) return true;
    int count = children ? static_cast<int>(children->allChild.size()) : 0;
    // Pregnant spouses count as children to come: 2 children and 1 pregnancy make 3, which a limit
    // of 3 refuses.
    for (const auto& spouse : hero.listFere)
        if (spouse && spouse->tag_pregnent) ++count;
    if (count >= links::ChildLimit()) {
        atLimit = true;
        return false;
    }
    // At year 30 the base is 0.7 − 0.21 = 0.49, and a house bonus of 0.2 makes it 0.588. The floor
    // comes after the bonus: at year 80 without a bonus, 0.14 becomes 0.2 if the scenario grants
    // the least rate.
    float p = (1 + hero.adjHouse_1004) * (kLoveBase - kLovePerYear * static_cast<float>(life::Run().year));
    if (links::Scenario().s1_loveHasLeastRate && p < kLeastRate) p = kLeastRate;
    if (!(life::DrawFloat(0, 1) < p)) return false;
    // Reached only by a successful roll; a forced pregnancy returns earlier and does not trigger
    // this skill.
    links::S1ActSkill(1007);
    return true;
}

// Spends one of the year's shared tries on the shown spouse. A success and a failed roll both cost
// a try, while a refusal at the child limit costs none.
void FereMsg::Love() {
    auto* spouse = curFere.get();
    if (!spouse) return;
    if (loveTime >= loveTimeLimit) {
        life::Queue(life::Text("tx_code_makeCloseLimit"), SoundType::ClickFail);
        life::ContinueChain();
        life::Play(SoundType::ClickFail);
        return;
    }
    bool atLimit = false;
    if (CheckMakeCloseSuccess(atLimit)) {
        life::Play(SoundType::MakeLoveSuccess);
        if (auto* children = life::Children()) children->SetBornChild(*spouse);
        life::Queue(life::Text("tx_code_makeCloseSuccess"), SoundType::Click);
        life::ContinueChain();
        // ShowMsg does not run again here, so the button is put into its pregnant state by hand;
        // this also stops a second try on the same spouse.
        btnLove.SetInteractable(false);
        imgLove.Set("pregnant", true);
        txLove.SetText(life::Text("tx_ui_pregnent"));
        if (auto* hints = life::Hints()) hints->ShowSetChildNameEventHint();
        loveTime += 1;
    } else {
        if (!atLimit) {
            life::Queue(life::Text("tx_code_nothingHappen"), SoundType::ClickFail);
            loveTime += 1;
        } else {
            life::Queue(life::Text("tx_code_childNumlimit"), SoundType::ClickFail);
        }
        life::ContinueChain();
    }
    Update_UI();
}

// Only opens the confirmation; the divorce itself happens in FereBreakUp::BreakUp.
void FereMsg::BreakUp() {
    if (auto* spouse = curFere.get()) fereBreakUp.Init(*spouse);
}

void FereMsg::ShowFereWord() {
    if (const auto* spouse = curFere.get()) life::Play(spouse->GetAfterMgSound());
}

void FereMsg::OnHidden() { bgFereWord.SetActive(false); }

// --- The list -----------------------------------------------------------------------------------------------------

FereCtrl::FereCtrl(engine::Node* parent) : engine::Panel(parent, "FereCtrl", false) {
    MakeFlowers(*this, listFlowers, kCombineLimit);
    btnHideAllRedPoint.onClick.Add([this] { HideAllFereRedPoint(); });
}

// Rebuilds the slots from nothing, which is also how a lowered spouse limit takes effect, since
// CreateFereItem only adds.
void FereCtrl::Init() {
    ClearFereItem();
    CreateFereItem();
    UpdateUI_PropertyIconHide();
    UpdateUI();
}

void FereCtrl::ClearFereItem() {
    // listFereItem holds plain pointers to the rows of tfContent, so the two must be emptied
    // together.
    tfContent.Clear();
    listFereItem.clear();
    txNoFerePlace.SetActive(true);
}

void FereCtrl::CreateFereItem() {
    // Tops the slots up to the limit and keeps those already there. With a limit of 0 the notice
    // stays and nothing is redrawn.
    const int limit = links::FereLimit();
    if (limit == 0) {
        txNoFerePlace.SetActive(true);
        return;
    }
    txNoFerePlace.SetActive(false);
    while (static_cast<int>(listFereItem.size()) < limit) listFereItem.push_back(&tfContent.Add(*this));
    UpdateUI();
}

void FereCtrl::UpdateUI() {
    UpdateHarmonyFlower();
    txFereCount.SetText(
        engine::Format(life::Text("tx_code_fereCount"), {std::to_string(life::Hero().listFere.size())}));
    PutFereIntoFereItem();
    UpdateUI_Propery();
}

void FereCtrl::UpdateHarmonyFlower() {
    const int combined = static_cast<int>(life::Hero().listFereCombine.size());
    int lit = std::min(combineLimit, SetCount(combined, SetStep()));
    // A lone 3007 shows its skill level in place of the set progress: level 3 lights two flowers.
    if (OnlySpouseIs3007()) lit = life::Hero().listFere.front()->curSkillLevel - 1;
    LightFlowers(listFlowers, lit);
}

// Empties all slots, then places the combined spouses first and the others after them. With A, B,
// C and D of whom B, C and D are combined, the order is B, C, D, A. Spouses beyond the last slot
// are not shown.
void FereCtrl::PutFereIntoFereItem() {
    for (auto* item : listFereItem) item->Clear();
    std::size_t slot = 0;
    const auto place = [&](FerePersonBase* fere) {
        if (fere && slot < listFereItem.size()) listFereItem[slot++]->Fill(*fere);
    };
    const auto& hero = life::Hero();
    for (const auto& fere : hero.listFereCombine) place(fere.get());
    // Combined spouses already have a slot from the loop above and would otherwise appear twice.
    for (const auto& fere : hero.listFere)
        if (fere && !fere->tag_combine) place(fere.get());
}

void FereCtrl::UpdateUI_Propery() {
    const auto& hero = life::Hero();
    imgHeaven.SetGrey(hero.listFereHeaven.empty());
    imgEarth.SetGrey(hero.listFereEarth.empty());
    imgMan.SetGrey(hero.listFereMan.empty());
    imgHarmony.SetGrey(hero.listFereHarmoney.empty());
}

// Harmony mode shows its single icon in place of the other three; the grey state is set apart from
// this by UpdateUI_Propery.
void FereCtrl::UpdateUI_PropertyIconHide() {
    const auto* dating = life::Dating();
    const bool harmony = dating && dating->tag_harmoney;
    imgHarmony.SetActive(harmony);
    imgHeaven.SetActive(!harmony);
    imgEarth.SetActive(!harmony);
    imgMan.SetActive(!harmony);
}

void FereCtrl::HideMsg(bool ifReturn) {
    // With false the call does nothing, and the detail view stays open.
    if (!ifReturn) return;
    fereMsg.SetActive(false);
    objFereList.SetActive(true);
}

void FereCtrl::HideAllFereRedPoint() {
    for (const auto& fere : life::Hero().listFere)
        if (fere) fere->tag_showListItemRedPoint = false;
    UpdateUI();
}

void FereCtrl::PlayFereSound() {
    const auto& spouses = life::Hero().listFere;
    // Returning before the flag is touched saves the certain first greeting for a showing at which
    // there is a spouse to speak.
    if (spouses.empty()) return;
    auto& motion = engine::Runtime::Current().MotionRng();
    if (tag_allowFereTalk) {
        tag_allowFereTalk = false;
    } else if (motion.Range(0, 100) >= kWelcomeChance) {
        return;
    }
    const float delay = life::Run().fereWelcomeDelay;
    for (const auto& spouse : spouses)
        if (spouse) SoundCtrl::instance().Play(spouse->GetWelcomeSound(), motion.Range(0.0f, delay));
}

void FereCtrl::StopFereWelcomeSound() {
    // Cancels the voices still waiting on their delay first, then stops those already playing.
    SoundCtrl::instance().StopAllDelay();
    for (const auto& spouse : life::Hero().listFere)
        if (spouse) SoundCtrl::instance().Stop(spouse->GetWelcomeSound());
}

void FereCtrl::OnShown() {
    // The tab may have been left with a detail view open; it starts at the list again.
    HideMsg(true);
    PlayFereSound();
}

}  // namespace family
