// Calls into partners and family: heirlooms that draw a partner, switch harmony mode on or change the
// house's limits, and the partners that the calendars show and free.
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "family/children/child_ctrl.h"
#include "family/children/child_show.h"
#include "family/dating/archive_fere.h"
#include "family/dating/date_ctrl.h"
#include "family/dating/date_item.h"
#include "family/dating/fere_ctrl.h"
#include "family/partners/fere_person_base.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/sound/sound_ctrl.h"
#include "progression/links/links.h"

namespace progression::links {

namespace {

// Null while no life hub exists. Dating() passes that null on, so the functions below test the
// pointer they get before following it.
core::GameCtrl* Life() { return core::GameCtrl::instance.get(); }
family::DateCtrl* Dating() { return Life() ? Life()->dateCtrl : nullptr; }

/// The partner as loaded from the table, or null.
const family::FerePersonBase* Loaded(std::int32_t fereId) {
    const auto& partners = core::GameDataController::Instance().Appointment_Persons_Datas;
    const auto found = partners.find(fereId);
    // An id absent from the table and an entry whose pointer is empty both come back as null, so
    // callers need one test for the two cases.
    return found == partners.end() ? nullptr : found->second.get();
}

}  // namespace

// The result is read from rollFereTemp, not from the roll call itself. The field is emptied first
// so that a partner left from an earlier roll cannot pass for the result of this one, and the good
// feeling is set last because the partner exists only after the roll.
bool RollFereWithGoodFeeling(int goodFeeling) {
    auto* dating = Dating();
    if (!dating) return false;
    dating->rollFereTemp.reset();
    dating->RollFere(false);
    auto* picked = dating->rollFereTemp.get();
    if (!picked) return false;
    picked->curGoodFeeling = goodFeeling;
    return true;
}

void ShowRolledFere() {
    auto* dating = Dating();
    if (!dating) return;
    // With nobody pending the appearance check is skipped, but the empty text is still brought up
    // to date.
    if (auto* picked = dating->rollFereTemp.get()) picked->CheckAppearCondition();
    dating->ShowNoneText();
}

void SetHarmonyMode(int step) {
    auto* dating = Dating();
    if (!dating) return;
    dating->tag_harmoney = true;
    dating->heCombineStep = step;
    // Life() needs no test here: Dating() gave a pointer, so the hub exists. The flag and the step
    // are already stored when the icons are refreshed.
    if (auto* spouses = Life()->fereCtrl) spouses->UpdateUI_PropertyIconHide();
}

bool HarmonyMode() {
    const auto* dating = Dating();
    return dating && dating->tag_harmoney;
}

// Partners change first, then the hero's lists, sets and skill multiplier that are built on them,
// and the views last, so the redraw shows the new state. The mode flag and the combine step are
// not touched here; SetHarmonyMode sets them.
void ConvertAllFereToHarmony() {
    auto* dating = Dating();
    if (!dating) return;
    auto& hero = core::Player::Instance();
    for (auto& [id, fere] : dating->dicFere) {
        fere->tag_harmony = true;
        fere->property.RollType(true);
    }
    hero.AllFereMoveToHarmoneyList();
    hero.CombineFere();
    hero.UpdateFereSkillMul();
    for (auto* item : dating->listDateItem) item->ShowMsg();
    if (auto* spouses = Life()->fereCtrl) {
        spouses->UpdateUI_PropertyIconHide();
        spouses->UpdateUI();
    }
}

void RefreshFereAndChildLimits() {
    auto* life = Life();
    if (!life) return;
    // The two panels are tested separately, so the absence of one does not keep the other from
    // refreshing.
    if (life->fereCtrl) life->fereCtrl->CreateFereItem();
    if (life->childShow) life->childShow->UpdateUI();
}

bool HasAnyChild() {
    const auto* life = Life();
    return life && life->childCtrl && !life->childCtrl->Children().empty();
}

void RefreshFereArchive() {
    if (auto* archive = family::Archive_FereCtrl::instance.get()) archive->UpdateFereMsg(true);
}

std::string FereName(std::int32_t fereId, Sex sex) {
    const auto* partner = Loaded(fereId);
    return partner ? partner->GetName(true, sex) : std::string();
}

std::string FereHeadIcon(std::int32_t fereId, Sex sex) {
    const auto* partner = Loaded(fereId);
    if (!partner) return {};
    const auto& key = sex == Sex::Male ? partner->iconHeadPath_male : partner->iconHeadPath_female;
    // A partner without a picture for this sex gives an empty string, and no language lookup is
    // made for it.
    return key.empty() ? std::string() : Util::ToLanguageImg(key);
}

// The voice is chosen again from id and sex on both calls, so a stop must pass the same pair as
// the start did.
void PlayFereVoice(std::int32_t fereId, Sex sex, bool play) {
    const auto* partner = Loaded(fereId);
    if (!partner) return;
    const SoundType voice = sex == Sex::Male ? partner->st_beforeMg_male : partner->st_beforeMg_female;
    if (play)
        SoundCtrl::instance().Play(voice);
    else
        SoundCtrl::instance().Stop(voice);
}

}  // namespace progression::links
