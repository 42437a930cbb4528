/*
 * Makes one poetry try per call: it takes the first grade that is open, unwon, affordable and
 * untried, opens the page if need be, and goes through offer and question in one run. The caller
 * repeats the step until it returns false, when the page is closed.
 */
#include "autoplay/poetry.h"

#include "autoplay/purse.h"
#include "core/game/game_ctrl.h"
#include "events/poetry/poetry_ctrl.h"

namespace autoplay {
namespace {

/// A try is worth it while its fee is at most this share of the cash.
constexpr double kFeeShare = 0.05;

}  // namespace

bool Poetry::Step(Hands& hands) {
    auto* hub = Hub();
    auto* page = hub ? hub->m_PoetryCtrl : nullptr;
    if (!page) return false;
    for (auto& grade : page->PoetryBtnList) {
        if (!grade->isCanChallenge || grade->isFinishied) continue;
        if (!Affordable(page->GetChallengeCost(grade->m_ChallengeGrade), kFeeShare)) continue;
        // Asked last, so a grade whose fee is too high now stays open for later in the year.
        if (!m_tried.Untried(grade->m_ChallengeGrade)) continue;
        if (!page->IsShown())
            if (auto* entry = FindTappable(hands.Runtime(), "btnPoetry")) hands.Tap(*entry);
        // True even when the grade could not be pressed: the next call goes on to another grade.
        if (!page->IsShown() || !hands.Runtime().CanTap(*grade) || !hands.Tap(*grade)) return true;
        auto& offer = page->m_PoetryHint;
        if (offer.IsShown() && hands.Runtime().CanTap(offer.btnChallenge)) hands.Tap(offer.btnChallenge);
        auto& question = page->m_PoetrySelectTap;
        if (question.IsShown()) {
            const auto right = question.question.rightIndex;
            // An index outside the answers would read past the buttons, so the question is quit
            // instead.
            if (right >= 0 && right < events::PoetrySelectTap::kAnswers)
                hands.Tap(*question.m_PoetrySelectTap_Btn[static_cast<std::size_t>(right)]);
            else
                hands.Tap(question.btnQuit);
        }
        return true;
    }
    // While the award shows, the page stays open beneath it.
    if (page->IsShown() && !page->m_PoetryHintAward.IsShown()) hands.Tap(page->btnClose);
    return false;
}

}  // namespace autoplay
