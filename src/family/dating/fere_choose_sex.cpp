/*
 * Asks which sex the partners shall have and stores the answer in the save record. Init fills the
 * two options and hides the confirm button, SelectFere notes the pick and swaps the sample voices,
 * and OK saves the pick. The index ties them together: 0 is the male option and 1 the female one.
 * The guide flag of MainHintCtrl is read by Init for the tip and by OK, which clears it and starts
 * leisure mode.
 */
#include "family/dating/fere_choose_sex.h"

#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/runtime.h"
#include "family/dating/archive_fere.h"
#include "family/life.h"
#include "family/links/links.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

namespace family {

namespace {

constexpr int kSampleId = 1001;
constexpr int kFemaleSamples[] = {1001, 1002, 1003, 2002};
// Id 1003 is in both lists; MakeSamples copies each entry with the sex of its list, so the two are
// separate objects.
constexpr int kMaleSamples[] = {2001, 2003, 3003, 1003};

void PlayWelcomes(const std::vector<std::unique_ptr<FerePersonBase>>& samples) {
    auto& motion = engine::Runtime::Current().MotionRng();
    const float delay = life::Run().fereWelcomeDelay;
    // Each voice draws its own delay between 0 and fereWelcomeDelay, which spreads the voices out.
    for (const auto& sample : samples) SoundCtrl::instance().Play(sample->GetWelcomeSound(), motion.Range(0.0f, delay));
}

void StopWelcomes(const std::vector<std::unique_ptr<FerePersonBase>>& samples) {
    for (const auto& sample : samples) SoundCtrl::instance().Stop(sample->GetWelcomeSound());
}

}  // namespace

FereChooseSex::FereChooseSex(engine::Node* parent) : engine::Panel(parent, "FereChooseSex", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    btn1.onClick.Add([this] { SelectFere(0); });
    btn2.onClick.Add([this] { SelectFere(1); });
    btnOk.onClick.Add([this] { OK(); });
}

void FereChooseSex::MakeSamples() {
    for (const int id : kFemaleSamples)
        if (auto copy = CopyOfPartner(id, ::Sex::Female)) listFemale.push_back(std::move(copy));
    for (const int id : kMaleSamples)
        if (auto copy = CopyOfPartner(id, ::Sex::Male)) listMale.push_back(std::move(copy));
}

void FereChooseSex::Init() {
    // The samples are kept between openings; building them again would append duplicates and play
    // their voices twice.
    if (listFemale.empty() && listMale.empty()) MakeSamples();
    txWord.SetText(life::Text("tx_ui_beginChooseFere"));
    iconTag1.SetActive(false);
    iconTag2.SetActive(false);
    // fereIndex keeps its old value here, so the hidden button is what forces a new pick before
    // OK.
    btnOk.SetActive(false);
    fere1 = CopyOfPartner(kSampleId, ::Sex::Male);
    fere2 = CopyOfPartner(kSampleId, ::Sex::Female);
    if (fere1) icon1.SetSprite(fere1->GetIcon());
    if (fere2) icon2.SetSprite(fere2->GetIcon());
    txName1.SetText(life::Text("tx_ui_qiChiNanEr"));
    txName2.SetText(life::Text("tx_ui_hongYanMeiJuan"));
    const auto* hints = core::MainHintCtrl::instance.get();
    txTip.SetActive(hints && hints->tag_showStartGuid);
    SetActive(true);
}

void FereChooseSex::SelectFere(int index) {
    fereIndex = index;
    iconTag1.SetActive(index == 1);
    iconTag2.SetActive(index == 0);
    btnOk.SetActive(true);
    // After a quick change of mind, voices of the other sex may still be waiting or playing, so
    // both are stopped before the new ones start.
    SoundCtrl::instance().StopAllDelay();
    StopWelcomes(index == 1 ? listMale : listFemale);
    PlayWelcomes(index == 0 ? listMale : listFemale);
}

void FereChooseSex::OK() {
    if (fere1) SoundCtrl::instance().Stop(fere1->GetBeforeMgSound());
    if (fere2) SoundCtrl::instance().Stop(fere2->GetBeforeMgSound());
    auto& record = PlayerPrfsTools::PlayData();
    record.fereSex = fereIndex == 1 ? ::Sex::Female : ::Sex::Male;
    PlayerPrfsTools::SaveUserData(record);
    links::HookRefreshRewardRows();
    SetActive(false);
    auto* hints = core::MainHintCtrl::instance.get();
    if (hints && hints->tag_showStartGuid) {
        // Cleared before leisure mode starts, so a later confirmation does not start it again.
        hints->tag_showStartGuid = false;
        if (auto* menu = core::MainCtrl::instance.get()) menu->StartLeisureMode();
    }
    if (hints) hints->ShowHintText();
    if (auto* album = Archive_FereCtrl::instance.get()) album->UpdateFereMsg(true);
    links::SignInRefreshRewards();
}

}  // namespace family
