/*
 * Looks through the popups in a fixed order, closes the first one that is shown by taps through
 * the given driver, and returns its text or a fixed word for it. One call deals with one popup, so
 * a caller repeats it until it gets nothing. Controllers are looked up anew at each call and
 * nothing is kept between calls. Quieting works differently: it sets a flag on the current daily
 * event controller, so it has an effect only once that controller exists.
 */
#include "support/events_popups.h"

#include "core/game/game_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "events/army/army_records.h"
#include "events/salt_mines/bbc_controller.h"
#include "events/scenarios/drama_ctrl.h"
#include "events/yearly_event/challenge_ctrl.h"
#include "events/yearly_event/daily_event_ctrl.h"
#include "support/driver.h"

namespace test {

std::optional<std::string> CloseEventsPopup(Driver& player) {
    core::GameCtrl* hub = core::GameCtrl::instance.get();
    if (!hub) return std::nullopt;
    if (hub->dailyEventCtrl) {
        auto& show = hub->dailyEventCtrl->dailyEventShow;
        if (show.IsShown()) {
            const std::string story = show.txContent_event.GetText();
            if (show.objResult.IsShown()) {
                player.Tap(show.btnClose);
            } else if (show.btnYes.IsShown()) {
                player.Tap(show.btnYes);
            } else {
                player.Tap(show.btnNo);
            }
            // The answer may bring up the result page at once, so it is closed in the same call;
            // if it comes later, the next call closes it through the first branch.
            if (show.IsShown() && show.objResult.IsShown()) player.Tap(show.btnClose);
            return story;
        }
    }
    core::GameHintCtrl* hints = core::GameHintCtrl::instance.get();
    if (hints && hints->m_BBCTip && hints->m_BBCTip->IsShown()) {
        auto& tip = *hints->m_BBCTip;
        const std::string text = tip.context.GetText();
        player.Tap(tip.wait_btn.IsShown() ? tip.wait_btn : tip.bg_btn);
        return text;
    }
    if (hints && hints->armyFightResultHint && hints->armyFightResultHint->IsShown()) {
        const std::string text = hints->armyFightResultHint->txTitle.GetText();
        player.Tap(hints->armyFightResultHint->btnClose);
        return text;
    }
    // The end-of-life challenge is declined: a life script plays on to its plain end.
    if (hints && hints->m_ChallengeHint && hints->m_ChallengeHint->IsShown()) {
        player.Tap(hints->m_ChallengeHint->btnDecline);
        return std::string("challenge");
    }
    if (auto* drama = events::DramaCtrl::instance.get()) {
        auto& weather = drama->dramaSeason_S4.dramaGameMsgTab_S4;
        if (weather.IsShown()) {
            player.Tap(weather.btnClose);
            return std::string("weather");
        }
    }
    return std::nullopt;
}

void QuietYearlyEvents() {
    if (core::GameCtrl* hub = core::GameCtrl::instance.get(); hub && hub->dailyEventCtrl)
        hub->dailyEventCtrl->tag_ignore = true;
}

}  // namespace test
