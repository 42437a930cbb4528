/*
 * Turns named clip events into calls on the hooks and objects held in the two wiring structs.
 * Listen subscribes to an animator, and a matching event name runs the method of the same name.
 * The wiring is looked up when an event fires, so it can be filled in after Listen.
 */
#include "foundation/anim/ani_event_common.h"

#include <stdexcept>

#include "foundation/sound/sound_ctrl.h"

namespace {

void Call(const std::function<void()>& hook, const char* name) {
    // An empty std::function would throw by itself, but without the name of the hook.
    if (!hook) throw std::logic_error(std::string("animation event not wired: ") + name);
    hook();
}

}  // namespace

void AniEventCommon::Listen(engine::Animator& animator) {
    const engine::Ref<AniEventCommon> self(this);
    animator.onEvent.Add(
        [self](const std::string& event) {
            // If the object is gone when an event fires, the reference reads as null and the event
            // is dropped.
            if (!self) return;
            if (event == "ShowIndustryADBtnBefore") self->ShowIndustryADBtnBefore();
            if (event == "ShowIndustryADBtnLast") self->ShowIndustryADBtnLast();
            if (event == "LvChangeMid") self->LvChangeMid();
            if (event == "LvChangeOver") self->LvChangeOver();
            if (event == "StopLvDownSound") self->StopLvDownSound();
        },
        this);
}

void AniEventCommon::ShowIndustryADBtnBefore() {
    Call(industryAd.clearNeedToShowADAni, "clearNeedToShowADAni");
    Call(industryAd.showNormalSysBar, "showNormalSysBar");
    if (!industryAd.sysTabs) throw std::logic_error("animation event not wired: sysTabs");
    industryAd.sysTabs->ShowTargetTab(TabType_Normal::Company);
}

void AniEventCommon::ShowIndustryADBtnLast() {
    Call(industryAd.showADButton, "showADButton");
    Call(industryAd.showHintText, "showHintText");
    // The panel is optional, unlike the hooks: unset or hidden, it is skipped without an error.
    if (industryAd.industryPanel && industryAd.industryPanel->IsShown()) industryAd.industryPanel->Play(kSparkleClip);
}

void AniEventCommon::LvChangeMid() { Call(qualifyingReward.LvChangeMid, "LvChangeMid"); }
void AniEventCommon::LvChangeOver() { Call(qualifyingReward.LvChangeOver, "LvChangeOver"); }
void AniEventCommon::StopLvDownSound() { SoundCtrl::instance().Stop(SoundType::QualifyingRewardLvDown); }
