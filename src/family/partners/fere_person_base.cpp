/*
 * Carries a partner through appearing, dating, marriage, jealousy and divorce, and picks texts,
 * pictures and voices by sex. Much of the state lies elsewhere: the spouse list in the hero, the
 * list item in the dating controller, the yearly callbacks in the hub. Marry_Default and
 * Divorce_Default keep these in step, and a partner with tag_belongTo3007 skips both. The
 * controllers are fetched anew at each use and tested for null, so a step is left out when its
 * controller is absent.
 */
#include "family/partners/fere_person_base.h"

#include <algorithm>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "family/banquets/banquet_ctrl.h"
#include "family/children/child_entity.h"
#include "family/children/child_show.h"
#include "family/children/family_ctrl.h"
#include "family/dating/date_ctrl.h"
#include "family/dating/fere_ctrl.h"
#include "family/life.h"
#include "family/links/links.h"
#include "family/mood/mood_event_ctrl.h"
#include "family/partners/fere_formulas.h"
#include "family/partners/fere_ps_3007.h"
#include "foundation/language/multi_language_ctrl.h"

namespace family {

namespace {

// Marriage adds the yearly summary under this tag and divorce removes it by the same one.
constexpr const char* kSummaryTag = "ShowOnSummary";

/// The text of a key, or none for an empty key: an empty column means "no text".
std::string TextOrEmpty(const std::string& key) { return key.empty() ? std::string() : life::Text(key); }

bool IsMale(::Sex sex) { return sex == ::Sex::Male; }

const std::string& BySex(::Sex sex, const std::string& male, const std::string& female) {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string none;
    if (sex == ::Sex::Male) return male;
    if (sex == ::Sex::Female) return female;
    return none;
}

}  // namespace

// The hub keeps callbacks registered under this partner's address, so they must go before the
// address becomes invalid.
FerePersonBase::~FerePersonBase() {
    if (auto* hub = life::Hub()) hub->ExtraAppointmentEventForEveryYear.RemoveAll(this);
}

void FerePersonBase::ResetData() {
    curGoodFeeling = 0;
    tag_Marry = false;
    recordSkillValue = 0;
    annoyTime = 0;
    notPacifyTime = 0;
    if (auto* dating = life::Dating()) dating->ShowGoodFeeling(*this);
    // Partners whose appear words are "default" keep their shown state; the others are hidden
    // until they appear again.
    if (appearWords != "default") {
        tag_Show = false;
        if (auto* dating = life::Dating()) dating->SetItemShown(*this, false);
    }
}

void FerePersonBase::UpdateSkillForce() {
    // A partner in the combined set keeps its level.
    if (!tag_combine) curSkillLevel = 1;
}

// --- Texts, pictures and voices ---------------------------------------------------------------------------

std::string FerePersonBase::GetName(bool tag_target, ::Sex targetSex) const {
    ::Sex use = sex;
    // A target sex other than male or female is ignored and the partner's own sex is used.
    if (tag_target && (targetSex == ::Sex::Male || targetSex == ::Sex::Female)) use = targetSex;
    return TextOrEmpty(BySex(use, name_male, name_female));
}

std::string FerePersonBase::GetIcon() const {
    const auto& key = BySex(sex, strSpritePath_male, strSpritePath_female);
    return key.empty() ? std::string() : Util::ToLanguageImg(key);
}
std::string FerePersonBase::GetHalfIcon() const {
    const auto& key = BySex(sex, strHalfSpritePath_male, strHalfSpritePath_female);
    return key.empty() ? std::string() : Util::ToLanguageImg(key);
}
std::string FerePersonBase::GetIconHead() const {
    const auto& key = BySex(sex, iconHeadPath_male, iconHeadPath_female);
    return key.empty() ? std::string() : Util::ToLanguageImg(key);
}

// Any sex but male gets the female voice here, whereas the texts and pictures come out empty for a
// sex that is neither.
SoundType FerePersonBase::GetBeforeMgSound() const { return IsMale(sex) ? st_beforeMg_male : st_beforeMg_female; }
SoundType FerePersonBase::GetAfterMgSound() const { return IsMale(sex) ? st_afterMg_male : st_afterMg_female; }
SoundType FerePersonBase::GetRejectSound() const { return IsMale(sex) ? st_reject_male : st_reject_female; }
SoundType FerePersonBase::GetWelcomeSound() const { return IsMale(sex) ? st_welcome_male : st_welcome_female; }

std::string FerePersonBase::GetMeetWords() const { return TextOrEmpty(BySex(sex, meetWords_male, meetWords_famale)); }
std::string FerePersonBase::GetRejectionWords() const {
    return TextOrEmpty(BySex(sex, rejectionWords_male, rejectionWords_famale));
}
std::string FerePersonBase::GetAfterMarriageWords() const {
    return TextOrEmpty(BySex(sex, afterMarriageWords_male, afterMarriageWords_female));
}
std::string FerePersonBase::GetMarryConditionLogic() const { return TextOrEmpty(marryConditionLogic); }

// The adjustment is a fraction: a cost of 100 with -0.2 becomes 80.
double FerePersonBase::AssociateCost() const { return associateCost * (1 + life::Hero().adjHouse_1002); }

const FereStringToStruct* FerePersonBase::GetParam(int skillID, int levelID) const {
    return FindFereParam(listFereStringToStruct, skillID, levelID);
}

void FerePersonBase::SetSkillParamsList(const std::string& text) { AppendFereParams(listFereStringToStruct, text); }

void FerePersonBase::ChangeGoodFeelingUp() {
    // The draw leaves out its upper bound, so the + 1 makes the maximum gain reachable.
    curGoodFeeling = NextGoodFeeling(curGoodFeeling, life::Draw(goodFeeling_Min, goodFeeling_Max + 1), tag_Marry);
}

std::string FerePersonBase::GetShortProperty() const {
    // The placeholder is the full-width question mark; an ASCII one in the text is left as it is.
    return engine::ReplaceAll(TextOrEmpty(sPropertyLogic), "？",
                              ShortSkillValueText(recordSkillValue, tag_ignoreShortSkillPlus));
}

void FerePersonBase::ShowOnSummary() {
    auto* hints = life::Hints();
    if (!hints) return;
    // Partner 3007 brings its own summary text and returns before the permission flag below is
    // looked at. An empty text records nothing.
    if (ID == 3007) {
        const auto text = static_cast<FerePs_3007&>(*this).SummaryText();
        if (!text.empty()) hints->RecordFereForFere3007(*this, text);
        return;
    }
    if (!tag_allowShowSummary) return;
    hints->RecordFere(*this, SummaryTypeOf(ID));
}

// --- Jealousy -------------------------------------------------------------------------------------------------

bool FerePersonBase::IfAnnoy(bool force) {
    auto& hero = life::Hero();
    const double chance = AnnoyChance(static_cast<int>(hero.listFere.size()),
                                      static_cast<int>(hero.listFereCombine.size()), hero.fereIncidentChangeRate);
    // The draw comes first, so a forced annoyance uses up a random number too.
    const bool annoyed = life::DrawFloat(0, 1) < chance || force;
    // The count feeds PacifyCost, where each further annoyance costs four times the last.
    if (annoyed) annoyTime += 1;
    return annoyed;
}

bool FerePersonBase::IfDivorceWhenAnnoy(bool mustDivorce) {
    // A pacified partner leaves only when forced. Otherwise the chance is 0.2 plus 0.1 for each
    // time counted in notPacifyTime: 0.5 after three.
    const bool leaves =
        mustDivorce || (!tag_pacify && life::DrawFloat(0, 1) < 0.2 + 0.1 * static_cast<double>(notPacifyTime));
    if (!leaves) return false;
    // Nothing after this call reads the partner's own fields; keep it so, as divorce takes the
    // partner out of the hero's list.
    Divorce();
    if (auto* family = life::Family()) family->ShowRedPoint(true);
    if (auto* spouses = life::Spouses()) spouses->ShowRedPoint(true);
    return true;
}

double FerePersonBase::GetAnnoyMoney() const {
    const auto& hero = life::Hero();
    return PacifyCost(annoyTime, hero.adjFereIncidentCostSub_heirloom, hero.adjFereIncidentCostSub_talent);
}

// --- Marriage and divorce ----------------------------------------------------------------------------------------

bool FerePersonBase::CanAppear() const {
    const auto* dating = life::Dating();
    return !tag_Show && dating && dating->HasItem(*this);
}

// The partner's own test can be waived for everyone by the dating controller or for this partner
// alone.
bool FerePersonBase::ConditionOrWaived(bool ownTest) const {
    const auto* dating = life::Dating();
    return ownTest || (dating && dating->tag_ignoreMarryCondition) || tag_ignoreMarryCondition;
}

void FerePersonBase::Marry_Default() {
    // Such a partner must not count as a marriage, announce itself or register a yearly summary.
    if (tag_belongTo3007) return;
    auto& hero = life::Hero();
    auto& run = life::Run();
    hero.marriredTime = hero.marriredTime + 1;

    std::string text;
    // The flag is used up here, so the banquet wording shows in one marriage message only.
    if (run.tag_beginShowBanquetMsg) {
        run.tag_beginShowBanquetMsg = false;
        const auto* banquets = life::Banquets();
        text = engine::Format(life::Text("tx_code_marryWith2"),
                              {GetName(), banquets ? banquets->GuestName(BanquetType::SameLevel) : "",
                               banquets ? banquets->GuestName(BanquetType::HighLevel) : ""});
    } else {
        text = engine::Format(life::Text("tx_code_marryWith"), {GetName()});
    }
    // Index 1 puts the message at the front of the queue and 0 at the end; any other value shows
    // none.
    if (hintIndex == 1)
        life::QueueFront(text, SoundType::PopTab);
    else if (hintIndex == 0)
        life::Queue(text, SoundType::PopTab);

    run.fereCount += 1;
    // Without a property text there is nothing to sum up each year. 3007 is let through because
    // its text comes from SummaryText.
    if (ID == 3007 || !TextOrEmpty(sPropertyLogic).empty()) AddYearly(kSummaryTag, &FerePersonBase::ShowOnSummary);
    // The counter was raised above, so the mood bonus starts with the second marriage of the life.
    if (hero.marriredTime >= 2) {
        const auto* moods = life::Moods();
        hero.ChangeMood(moods ? moods->fereMarryAdd : MoodEventCtrl::kFereMarryAdd);
    }
    if (!life::FirstPlay()) {
        if (auto* family = life::Family()) family->ShowRedPoint(true);
        if (auto* spouses = life::Spouses()) spouses->ShowRedPoint(true);
    }
    // Marrying anyone else ends the marriage with 3007. The id test keeps 3007 from divorcing
    // itself at its own wedding.
    if (ID != 3007) CheckFere3007Divorce();
    if (auto* dating = life::Dating()) dating->SetItemShown(*this, false);
    tag_showListItemRedPoint = true;
}

void FerePersonBase::Divorce_Default() {
    if (tag_belongTo3007) return;
    RemoveYearly(kSummaryTag);
    if (auto* dating = life::Dating()) dating->SetItemShown(*this, false);
    tag_Marry = false;
    tag_pregnent = false;
    // Must run while the partner's child lists and tag_mustTakeChildrenAway are still as the
    // divorce found them.
    TakeAwayChildren();
    auto& hero = life::Hero();
    // Empty references are swept out along with this partner.
    std::erase_if(hero.listFere, [this](const auto& ref) { return ref.get() == this || !ref; });
    if (auto* hints = life::Hints())
        std::erase_if(hints->pregnentFereEventList, [this](const auto& ref) { return ref.get() == this || !ref; });
    links::S1ActSkill(1006);
}

// Children still in the borning list are taken with a fixed true, growing ones with the partner's
// flag; those already taken are skipped.
void FerePersonBase::TakeAwayChildren() {
    for (auto& child : listChild_Borning)
        if (!child->tag_takeAway) child->TakenAway(true);
    for (auto& child : listChild_Growing)
        if (!child->tag_takeAway) child->TakenAway(tag_mustTakeChildrenAway);
    // Reset so that the order to take the children holds for one divorce only.
    tag_mustTakeChildrenAway = false;
    if (auto* panel = life::ChildPanel()) panel->UpdateUI();
}

void FerePersonBase::CheckFere3007Divorce() {
    // Loops over a copy of the list, because a divorce erases from the hero's list and would
    // invalidate the iterators of a loop over it.
    const auto spouses = life::Hero().listFere;
    for (const auto& ref : spouses) {
        auto* spouse = ref.get();
        if (!spouse || spouse->ID != 3007 || spouse->tag_belongTo3007) continue;
        auto& ps = static_cast<FerePs_3007&>(*spouse);
        ps.tag_showDivorceWord = true;
        // Has to come before Divorce, as do the words flag above: both are set for the divorce
        // that follows.
        if (ps.otherFere && ps.otherFere->ID == 2001) ps.IgnoreResetPriceOfImitated();
        ps.Divorce();
    }
}

void FerePersonBase::SwitchDateItem(bool on) {
    tag_Show = on;
    if (auto* dating = life::Dating()) dating->SwitchItem(*this, on);
}

// Takes the partner off the screen and out of the spouse list, but leaves the marriage flag,
// children and yearly callbacks for Divorce_Default.
void FerePersonBase::SetHideOnDivorcing() {
    if (auto* dating = life::Dating()) dating->SetItemShown(*this, false);
    std::erase_if(life::Hero().listFere, [this](const auto& ref) { return ref.get() == this || !ref; });
}

void FerePersonBase::SetMyself() {
    if (auto* dating = life::Dating()) dating->curPerson = this;
}

std::string FerePersonBase::GetCombineName() const { return life::Text(tag_combine ? "tx_code_you" : "tx_code_wu"); }

void FerePersonBase::Appear(bool front, bool refreshNoneText) {
    // From here on CanAppear answers false, so a partner already shown is not offered again.
    tag_Show = true;
    if (auto* hints = life::Hints())
        hints->ShowFereEncounter(
            *this, engine::Format(life::Text("tx_code_MeetPersonTip"), {GetName(), GetMeetWords()}), front);
    if (auto* dating = life::Dating()) {
        dating->SwitchItem(*this, true);
        if (refreshNoneText) dating->ShowNoneText();
    }
}

// --- Yearly callbacks -----------------------------------------------------------------------------------------

void FerePersonBase::AddYearly(const std::string& tag, void (FerePersonBase::*effect)()) {
    // The callback holds a reference that can be tested, not a bare this, and does nothing once
    // the partner is gone.
    engine::Ref<FerePersonBase> self(this);
    AddYearlyFunction(tag, [self, effect] {
        if (auto* fere = self.get()) (fere->*effect)();
    });
}

void FerePersonBase::AddYearlyFunction(const std::string& tag, std::function<void()> effect) {
    // Owner and tag together form the key: RemoveYearly needs both, while the destructor clears by
    // owner alone.
    if (auto* hub = life::Hub()) hub->ExtraAppointmentEventForEveryYear.Add(std::move(effect), this, tag);
}

void FerePersonBase::RemoveYearly(const std::string& tag) {
    if (auto* hub = life::Hub()) hub->ExtraAppointmentEventForEveryYear.Remove(this, tag);
}

}  // namespace family
