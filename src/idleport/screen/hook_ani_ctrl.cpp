/*
 * Turns queued income payments into floating tips at a steady pace. The static SpawnIncome calls
 * only append to a queue held per runtime; the routine started by the constructor takes from it
 * through SpawnNext, which reuses an idle tip or adds one. A tip is busy from Init until its clip
 * raises "PlayEnd" or HideAni ends it early.
 */
#include "idleport/screen/hook_ani_ctrl.h"

#include "engine/runtime.h"
#include "foundation/format/money_format.h"
#include "foundation/widgets/node_geometry.h"

namespace idleport {
namespace {

constexpr double kTurn = 0.2;

struct TipQueue {
    std::deque<SpawnIncomeTip> waiting;
};

}  // namespace

HookGetIncome::HookGetIncome(engine::Node* list) : engine::Panel(list, "") {
    m_Animator.onEvent.Add([this](const std::string& event) {
        if (event == "PlayEnd") PlayEnd();
    });
}

void HookGetIncome::Init(const SpawnIncomeTip& tip) {
    state = true;
    income_text.SetText("+" + MoneyFormat::Default(tip.income));
    NodeGeometry::SetPosition(*this, {tip.pos.x, tip.pos.y, 0});
    SetActive(true);
    m_Animator.Play(HookAniCtrl::kClip);
}

void HookGetIncome::PlayEnd() {
    state = false;
    SetActive(false);
}

HookAniCtrl::HookAniCtrl(engine::Node* parent) : engine::Panel(parent, "tips") {
    // The queue belongs to the runtime and outlives this panel, so entries left from an earlier
    // one are dropped.
    needSpawn().clear();
    engine::CurrentRuntime().Routines().Start(*this, Run(), "HookAniCtrl.Tips");
}

std::deque<SpawnIncomeTip>& HookAniCtrl::needSpawn() { return engine::CurrentRuntime().Single<TipQueue>().waiting; }

void HookAniCtrl::SpawnIncome(engine::Point2 position, double income) { needSpawn().push_back({position, income}); }

// The third coordinate is ignored, as tips are placed on the flat map.
void HookAniCtrl::SpawnIncome(double x, double y, double, double income) {
    SpawnIncome(engine::Point2{static_cast<float>(x), static_cast<float>(y)}, income);
}

void HookAniCtrl::ShowAni() { Set("raised", true); }

void HookAniCtrl::HideAni() {
    Set("raised", false);
    // A tip whose animation stops with the screen would never reach its end: it goes back now.
    for (auto& tip : tips)
        if (tip->state) tip->PlayEnd();
    // Without this, payments queued before the screen closed would show as tips when it opens
    // again.
    needSpawn().clear();
}

void HookAniCtrl::SpawnNext() {
    auto& waiting = needSpawn();
    if (waiting.empty()) return;
    while (waiting.size() > kMostWaiting) waiting.pop_front();
    // The oldest beyond the limit are already gone: of 7 waiting, 3 are dropped, the fourth starts
    // and 3 remain. The copy is needed because pop_front destroys the element.
    const SpawnIncomeTip tip = waiting.front();
    waiting.pop_front();
    for (auto& pooled : tips) {
        if (pooled->state) continue;
        pooled->Init(tip);
        return;
    }
    tips.Add().Init(tip);
}

engine::Routine HookAniCtrl::Run() {
    while (true) {
        co_await engine::Seconds{kTurn};
        SpawnNext();
    }
}

}  // namespace idleport
