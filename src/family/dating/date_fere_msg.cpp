/*
 * Dates a met partner for money and carries out the wedding. DateFereMsg::Init binds the partner
 * of a tapped card; Associate then checks money and, at full feeling, room and the partner's
 * condition, takes the cost, and raises the good feeling or goes on to ActMarry. DateFereAssociate
 * asks for confirmation first and runs a shorter form of these steps itself. Partner 2006's
 * question sits between payment and wedding and returns through ActMarry or ShowReject. The panels
 * share the partner's curGoodFeeling and the hero's money, so SetMsg redraws after they change.
 */
#include "family/dating/date_fere_msg.h"

#include <string>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "family/dating/date_ctrl.h"
#include "family/dating/date_item.h"
#include "family/dating/fere_ctrl.h"
#include "family/life.h"
#include "family/links/links.h"
#include "family/partners/fere_formulas.h"
#include "foundation/format/num_conver_fun_tool.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/sound/sound_ctrl.h"
#include "foundation/tables/util_convert.h"

namespace family {

namespace {

constexpr const char* kBtnNormal = "img_out_fereBtn_normal";
constexpr const char* kBtnDisabled = "img_out_fereBtn_disable";
constexpr const char* kBtnClip = "FereBtn";
constexpr const char* kWhite = "#FFFFFFFF";
constexpr int k2006 = 2006;
constexpr int k3007 = 3007;

// Full already at equality: with a limit of 3, three spouses leave no room. Partner 3007 takes a
// place too, because MarryAndCombine adds it to listFere before returning early.
bool HouseFull() { return static_cast<int>(life::Hero().listFere.size()) >= links::FereLimit(); }

// Entries of listFereCombine that make one set level: heCombineStep (6 by default) in harmony
// mode, otherwise 3, also when there is no dating controller.
int SetStep() {
    const auto* dating = life::Dating();
    return dating && dating->tag_harmoney ? dating->heCombineStep : 3;
}

// Whole levels reached, with the remainder dropped: 5 entries at step 3 give 1, 6 give 2. The step
// can come from a changeable field, so a zero step counts as level 0 instead of dividing by zero.
int Quotient(int count, int step) { return step == 0 ? 0 : count / step; }

}  // namespace

std::string RejectionText(const FerePersonBase& fere) {
    return engine::ReplaceAll(engine::ReplaceAll(fere.GetRejectionWords(), "\\n", "\n"), "，", ",");
}

// ActMarry and DateFereAssociate::OK both call this after the partner's own Marry. The property is
// added before CombineFere so that the sets are worked out with the new spouse included, and the
// skill multiplier is brought up to date last.
void MarryAndCombine(FerePersonBase& fere) {
    auto& hero = life::Hero();
    hero.listFere.emplace_back(&fere);
    links::Achievement1002();
    if (fere.ID == k3007) return;  // 3007 joins no property list and no set
    hero.AddOrRemoveFere(fere, true);
    hero.CombineFere();
    hero.UpdateFereSkillMul();
}

// --- The dating panel ---------------------------------------------------------------------------------------

DateFereMsg::DateFereMsg(engine::Node* parent) : engine::Panel(parent, "DateFereMsg", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    // The scale goes one past the dating maximum of 99, since a spouse stands at 100, the value
    // FereBeginMarry::OK sets directly. The slider is display only; dates move it.
    m_slider.SetRange(0, 100);
    m_slider.SetWholeNumbers(true);
    m_slider.SetInteractable(false);
    btnAssociate.onClick.Add([this] { Associate(); });
    btnShowAssociateTab.onClick.Add([this] { ShowAssociateTab(); });
    icon.onClick.Add([this] { ShowFereWord(); });
    btnClose.onClick.Add([this] { OnClickClose(); });
    btnExplainReject.onClick.Add([this] { UnlockMarriageLogic(); });
    btnCloseReject.onClick.Add([this] { OnClickCloseReject(); });
}

void DateFereMsg::Init(DateItem& item) {
    curFere = item.fereData.get();
    // A blank card is bound to no partner, so the panel stays closed and silent.
    if (!curFere) return;
    life::Play(curFere->GetBeforeMgSound());
    SetMsg();
    SetActive(true);
}

void DateFereMsg::SetMsg() {
    auto* fere = curFere.get();
    if (!fere) return;
    m_slider.SetValue(static_cast<float>(fere->curGoodFeeling));
    imgPortrait.SetSprite(fere->GetIcon());
    txGoodfeeling.SetText(engine::Format(life::Text("tx_code_matchValue"), {std::to_string(fere->curGoodFeeling)}));
    txName.SetText(fere->GetName());
    txProperty.SetText(fere->property.name);
    txAssociateCost.SetText(
        engine::Format(life::Text("tx_code_associateCost"), {engine::FormatDouble(fere->AssociateCost())}));
    UpdateDateButton();
}

// Money equal to the cost is enough, the same limit as in Associate. The button keeps its handler
// in both looks, so a tap without money still reaches Associate and gets the shortage hint.
void DateFereMsg::UpdateDateButton() {
    const auto* fere = curFere.get();
    if (fere && life::Hero().money >= fere->AssociateCost()) {
        btn_Image.SetSprite(Util::ToLanguageImg(kBtnNormal));
        btn_child.SetActive(true);
        // SetMsg comes through here after each date; without this test the clip would start over
        // every time.
        if (!btn_Ani.IsPlaying(kBtnClip)) btn_Ani.Play(kBtnClip);
    } else {
        // Stopped before the colour is set, so that a running clip cannot tint the disabled
        // picture again.
        btn_Ani.Stop();
        btn_Image.SetColor(kWhite);
        btn_Image.SetSprite(Util::ToLanguageImg(kBtnDisabled));
        btn_child.SetActive(false);
    }
}

// True tells the caller to stop; Associate asks before it takes the cost, so a full house costs
// nothing. The two flags matter just during the first play, where the tutorial may be closed and
// the panel hidden.
bool DateFereMsg::RefuseFullHouse(bool hidePanelInTutorial, bool closeTutorial) {
    if (!HouseFull()) return false;
    life::Queue(life::Text("tx_code_fereIsFull"), SoundType::PopTab);
    life::ContinueChain();
    if (life::FirstPlay()) {
        if (auto* hints = life::Hints()) hints->checkGuid = true;
        if (closeTutorial) links::GuidClose();
        if (hidePanelInTutorial) SetActive(false);
    }
    return true;
}

void DateFereMsg::Associate() {
    auto* fere = curFere.get();
    if (!fere) return;
    auto& hero = life::Hero();
    if (hero.money < fere->AssociateCost()) {
        if (auto* hints = life::Hints()) {
            hints->ShowCashNotEnough();
            hints->ShowHintText();
        }
        life::Play(SoundType::ClickFail);
        return;
    }
    life::Play(SoundType::Date);
    // Room and condition are tested at the full feeling alone, and before payment, so either
    // refusal leaves the money untouched. Room comes first: with a full house the partner's
    // condition is not even asked.
    if (fere->curGoodFeeling == kMaxDatingFeeling) {
        if (RefuseFullHouse(true, true)) {
            SetMsg();
            return;
        }
        if (!fere->MarryCondition()) {
            ShowReject();
            return;
        }
    }
    hero.money = hero.money - fere->AssociateCost();
    // The feeling is read before it rises, so the date that lifts it to 99 is still an ordinary
    // one and the wedding takes another paid press. At 99, partner 2006 puts the question first,
    // unless the condition is waived: then the wedding follows at once and no years are given up.
    if (fere->curGoodFeeling <= 98) {
        fere->ChangeGoodFeelingUp();
        m_slider.SetValue(static_cast<float>(fere->curGoodFeeling));
    } else if (fere->ID == k2006 && !fere->tag_ignoreMarryCondition) {
        fereSpecialMarryAsk2006.Init();  // the date is paid before the question
    } else {
        ActMarry();
    }
    SetMsg();
    if (auto* dating = life::Dating()) dating->RefreshFereGoodfeeling();
}

// Performs the wedding without checking or charging anything: Associate has done both by now, and
// for partner 2006 Accept has also taken the years.
void DateFereMsg::ActMarry() {
    auto* fere = curFere.get();
    if (!fere) return;
    fere->tag_Marry = true;
    life::Play(SoundType::Merry);
    life::Run().RecordFere(fere->ID);
    fere->ChangeGoodFeelingUp();
    m_slider.SetValue(static_cast<float>(fere->curGoodFeeling));
    const int step = SetStep();
    auto& hero = life::Hero();
    // Read before Marry and MarryAndCombine so that the growth caused by this wedding can be
    // measured afterwards.
    const int before = static_cast<int>(hero.listFereCombine.size());
    fere->Marry();
    MarryAndCombine(*fere);
    if (fere->ID != k3007) {
        const int after = static_cast<int>(hero.listFereCombine.size());
        // The highest level that is announced comes from the spouse controller, or from its
        // constant when there is none.
        const int limit = life::Spouses() ? life::Spouses()->combineLimit : FereCtrl::kCombineLimit;
        // Announces a level just when this wedding crosses into it. At step 3, going from 5 to 6
        // entries moves level 1 to 2 and shows the message; 6 to 7 stays at 2 and is silent. At
        // step 6, 5 to 6 moves level 0 to 1. Levels above the limit pass without a message.
        if (Quotient(before, step) < Quotient(after, step) && Quotient(after, step) <= limit) {
            const auto* dating = life::Dating();
            if (dating && dating->tag_harmoney)
                links::HeirloomOnlyShowHint(4007);
            else
                life::Queue(life::Text("tx_ui_HarmonyUp"), SoundType::PopTab, core::HintType_GameOther::FereCombineTip);
        }
    }
    links::HeirloomActImd(4010);
    if (auto* spouses = life::Spouses()) spouses->UpdateUI();
    if (auto* dating = life::Dating()) dating->ShowNoneText();
    life::ContinueChain();
    SetActive(false);
}

void DateFereMsg::ShowReject() {
    auto* fere = curFere.get();
    if (!fere) return;
    txReject.SetText(RejectionText(*fere));
    UpdateRejectBtnUI();
    objMarriageReject.SetActive(true);
    std::vector<SoundType> stop;
    // Gathers both voices of the partners met so far, to be handed over with the refusal sound, so
    // that an earlier line does not talk over it.
    if (const auto* dating = life::Dating())
        for (const auto& [id, other] : dating->dicFere)
            if (other->tag_Show) {
                stop.push_back(other->GetBeforeMgSound());
                stop.push_back(other->GetRejectSound());
            }
    SoundCtrl::instance().Play(fere->GetRejectSound(), stop);
    SetMsg();
}

void DateFereMsg::UpdateRejectBtnUI() {
    const auto* fere = curFere.get();
    if (!fere) return;
    // Reset first, because the button still carries the look of the previous refusal, perhaps
    // another partner's. Then there are three outcomes: condition text already paid for (faint,
    // not clickable), too little money (grey, not clickable), or the price on a live button. With
    // the default price, 19999 is too little and 20000 is enough.
    btnExplainReject.SetInteractable(true);
    btnExplainReject.Set("alpha", 1.0);
    btnExplainReject.Set("grey", false);
    if (fere->tag_unlockMarriageLogic) {
        txRejectExplainBtn.SetText(fere->GetMarryConditionLogic());
        btnExplainReject.SetInteractable(false);
        btnExplainReject.Set("alpha", 0.28);
        return;
    }
    txRejectExplainBtn.SetText(
        engine::Format(life::Text("tx_ui_dateUnlockExplainCost"), {Util::NumFormat3(unlockExplainMoney)}));
    if (life::Hero().money < unlockExplainMoney) {
        btnExplainReject.SetInteractable(false);
        btnExplainReject.Set("grey", true);
    }
}

void DateFereMsg::UnlockMarriageLogic() {
    auto* fere = curFere.get();
    auto& hero = life::Hero();
    if (!fere || hero.money < unlockExplainMoney) return;
    hero.money = hero.money - unlockExplainMoney;
    // Kept on the partner, not on the panel, so a later refusal by the same partner shows the
    // condition without a second payment.
    fere->tag_unlockMarriageLogic = true;
    life::Play(SoundType::CostMoney);
    UpdateRejectBtnUI();
}

void DateFereMsg::ShowAssociateTab() {
    if (auto* fere = curFere.get()) dateFereAssociate.Init(*fere, *this);
}

void DateFereMsg::ShowFereWord() {
    if (const auto* fere = curFere.get()) life::Play(fere->GetBeforeMgSound());
}

void DateFereMsg::OnClickClose() {
    // Init and the portrait button start this voice; it would otherwise play on after the panel
    // has closed.
    if (const auto* fere = curFere.get()) SoundCtrl::instance().Stop(fere->GetBeforeMgSound());
    life::Play(SoundType::Close);
    SetActive(false);
}

void DateFereMsg::OnClickCloseReject() {
    if (const auto* fere = curFere.get()) SoundCtrl::instance().Stop(fere->GetRejectSound());
    life::Play(SoundType::Close);
    objMarriageReject.SetActive(false);
}

void DateFereMsg::OnHidden() {
    bgFereWord.SetActive(false);
    fereWordCurShowTime = 0;
}

// --- The date confirmation -------------------------------------------------------------------------------

DateFereAssociate::DateFereAssociate(engine::Node* parent) : engine::Panel(parent, "DateFereAssociate", false) {
    SetModal(true);
    btnOk.onClick.Add([this] { OK(); });
    btnClose.onClick.Add([this] {
        life::Play(SoundType::Close);
        SetActive(false);
    });
}

void DateFereAssociate::Init(FerePersonBase& fere, DateFereMsg& panel) {
    curPerson = &fere;
    m_FereMsg = &panel;
    icon.SetSprite(fere.GetIcon());
    const double cost = fere.AssociateCost();
    // The money test for this route is made here; OK subtracts the cost without comparing again.
    btnOk.SetInteractable(life::Hero().money >= cost);
    const bool marriage = fere.curGoodFeeling == kMaxDatingFeeling;
    if (marriage)
        txAsk.SetText(engine::Format(life::Text("tx_code_marryAsk"), {Util::NumFormat3(cost)}));
    else
        txAsk.SetText(engine::Format(life::Text("tx_code_AssociateAsk"), {engine::FormatDouble(cost)}));
    txTitle.SetText(life::Text(marriage ? "tx_ui_propose" : "tx_ui_goBetween"));
    txOk.SetText(life::Text(marriage ? "tx_ui_marry" : "tx_ui_date"));
    SetActive(true);
}

void DateFereAssociate::OK() {
    // Closed before anything else, so the question is gone on every path, refusals included.
    SetActive(false);
    auto* fere = curPerson.get();
    if (!fere || !m_FereMsg) return;
    auto& hero = life::Hero();
    // The same order as in Associate: room, then condition, then payment. A refusal is queued as a
    // message here instead of opening the refusal view.
    if (fere->curGoodFeeling == kMaxDatingFeeling) {
        if (HouseFull()) {
            life::Queue(life::Text("tx_code_fereIsFull"), SoundType::PopTab);
            life::ContinueChain();
            if (life::FirstPlay()) {
                if (auto* hints = life::Hints()) hints->checkGuid = true;
                m_FereMsg->SetActive(false);
            }
            return;
        }
        if (!fere->MarryCondition()) {
            life::Queue(RejectionText(*fere), SoundType::PopTab);
            life::ContinueChain();
            return;
        }
    }
    hero.money = hero.money - fere->AssociateCost();
    if (fere->curGoodFeeling < kMaxDatingFeeling) {
        fere->ChangeGoodFeelingUp();
    } else {
        fere->tag_Marry = true;
        fere->ChangeGoodFeelingUp();
        fere->Marry();
        MarryAndCombine(*fere);
        if (auto* spouses = life::Spouses()) spouses->UpdateUI();
        if (auto* dating = life::Dating()) dating->ShowNoneText();
        life::ContinueChain();
        m_FereMsg->SetActive(false);
    }
    // Runs after a wedding too, when the panel is already hidden; it just rewrites the widgets.
    m_FereMsg->SetMsg();
}

// --- Partner 2006's question -----------------------------------------------------------------------------

FereSpecialMarryAsk2006::FereSpecialMarryAsk2006(engine::Node* parent, DateFereMsg& panel)
    : engine::Panel(parent, "FereSpecialMarryAsk2006", false), m_panel(panel) {
    // The dating panel is still being constructed when it passes itself in, so the reference is
    // merely stored here and first used by a click.
    SetModal(true);
    btnAccept.onClick.Add([this] { Accept(); });
    btnReject.onClick.Add([this] { Reject(); });
}

void FereSpecialMarryAsk2006::Init() {
    txAsk.SetText(life::Text("tx_ui_fereSpecialMarryAsk2006"));
    SetActive(true);
}

void FereSpecialMarryAsk2006::Accept() {
    auto& hero = life::Hero();
    SetActive(false);
    // With whole years, at least the five asked must remain: year_Max 80 in year 75 leaves 5 and
    // is accepted, bringing year_Max to 75; in year 76 just 4 remain and the refusal view opens.
    // The years are taken before ActMarry, so the wedding already sees the shorter life.
    if (hero.year_Max - life::Run().year > 4) {
        life::Play(SoundType::Click);
        hero.year_Max = hero.year_Max - kYearsAsked;
        if (auto* hub = life::Hub()) hub->UpdateUI_Age();
        m_panel.ActMarry();
    } else {
        m_panel.ShowReject();
    }
}

// Saying no ends in the same refusal view as too few years. The date's cost was taken before the
// question and stays spent.
void FereSpecialMarryAsk2006::Reject() {
    life::Play(SoundType::Close);
    SetActive(false);
    m_panel.ShowReject();
}

}  // namespace family
