/*
 * Applies a mood event as its popup opens, then waits for one of two answers. Init stores the
 * event, and the button handlers read its id again through EventId, so it must run before them.
 * OnClickOK carries out the consequence in doEvent, while ModAdReward leaves it out and puts the
 * mood back to the middle.
 */
#include "core/messages/mod_event_tip.h"
#include "core/ui/caption.h"

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {
namespace {

// Splits the gauge in two: each slider covers the 50 points on its side of the middle.
constexpr int kMoodMiddle = 50;
constexpr int kMoodSwing = 100;

}  // namespace

ModEventTip::ModEventTip(engine::Node* parent) : engine::Panel(parent, "ModEventTip", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    for (auto* slider : {&sdMood_red, &sdMood_blue}) {
        slider->SetRange(0, kMoodMiddle);
        slider->SetInteractable(false);
    }
    SetCaption(btnOk, "tx_ui_soBeIt");
    SetCaption(ad_Obj, "tx_ui_avoidByVideo");
    btnOk.onClick.Add([this] { OnClickOK(); });
    ad_Obj.onClick.Add([this] { OnClickAd(); });
}

// An event without a boxed number gives 0, which matches neither mood event.
int ModEventTip::EventId() const {
    const int* id = curEvent.ParamInt();
    return id ? *id : 0;
}

void ModEventTip::Init(HintEvent event) {
    curEvent = std::move(event);
    tip_Text.SetText(curEvent.text);
    SoundCtrl::instance().Play(curEvent.soundType);
    auto& run = GameDataController::Instance();
    auto& player = Player::Instance();
    if (EventId() == kHighMoodEvent) {
        run.tag_triggerMoodUp = true;
        player.ChangeMood(kMoodSwing);
    } else if (EventId() == kLowMoodEvent) {
        run.tag_triggerMoodDown = true;
        player.ChangeMood(-kMoodSwing);
    }
    ad_Obj.SetActive(PlayerPrfsTools::PlayData().allRound != 0);
    // Must follow ChangeMood, since the gauge reads the player's current mood.
    ShowGauge();
    SetActive(true);
}

// Shows one slider at a time, filled by the distance from the middle: mood 80 gives red 30, mood
// 20 gives blue 30, and exactly 50 gives an empty blue one.
void ModEventTip::ShowGauge() {
    const int mood = Player::Instance().mood;
    sdMood_red.SetActive(mood - kMoodMiddle > 0);
    sdMood_blue.SetActive(mood - kMoodMiddle <= 0);
    if (mood - kMoodMiddle > 0) {
        sdMood_red.SetValueWithoutNotify(static_cast<float>(mood - kMoodMiddle));
    } else {
        sdMood_blue.SetValueWithoutNotify(static_cast<float>(kMoodMiddle - mood));
    }
}

void ModEventTip::OnClickOK() {
    // The consequence runs first, before the partner check and before the chain shows its next
    // message.
    if (doEvent) doEvent();
    SetActive(false);
    auto game = GameCtrl::instance;
    if (EventId() == kHighMoodEvent && game) game->HighMoodPartnerCheck();
    if (auto hints = GameHintCtrl::instance) hints->ShowHintText();
}

void ModEventTip::OnClickAd() {
    if (auto game = GameCtrl::instance) game->ShowAvoidVideo();
}

void ModEventTip::ModAdReward() {
    auto hints = GameHintCtrl::instance;
    if (hints)
        hints->ShowOtherInformEventHint(Util::ToLanguageText("tx_code_AvoidMod"), SoundType::PopTab, true,
                                        HintType_GameOther::Mood);
    if (auto game = GameCtrl::instance; game && EventId() == kHighMoodEvent) game->HighMoodPartnerCheck();
    if (hints) hints->ShowHintText();
    // Written directly, not as a change through ChangeMood, so the result is 50 whatever the mood
    // was.
    Player::Instance().mood = kMoodMiddle;
    SetActive(false);
}

}  // namespace core
