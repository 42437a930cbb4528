/*
 * Runs the tutorial as a step counter that two things follow together: the page on show and the
 * controls lifted above the modal dimming. BeginGuid shows the introduction; each CheckContinue
 * then changes the lifted control and lets GuidNextEvent change the page, and the step after the
 * last page sets and saves the done mark. The current tutorial is held per runtime, so other
 * screens can move it on through the static calls. SetTargets must come before the first step, as
 * only the nodes it was given are lifted.
 */
#include "idleport/screen/guid_hook.h"

#include "engine/runtime.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"
#include "idleport/hubs.h"
#include "idleport/links/links.h"

namespace idleport {
namespace {

struct CurrentGuide {
    engine::Ref<Guid_Hook> guide;
};

CurrentGuide& Current() { return engine::CurrentRuntime().Single<CurrentGuide>(); }

}  // namespace

GuidHookPage::GuidHookPage(engine::Node* parent, std::string name, std::string textKey, bool withButton)
    : engine::Panel(parent, std::move(name), false) {
    // The key is kept as a property because the Guid_Hook constructor reads it back from each page
    // to set the translated words.
    Set("textKey", std::move(textKey));
    btnNext.SetActive(withButton);
}

Guid_Hook::Guid_Hook(engine::Node* parent)
    : engine::Panel(parent, "guide"),
      m_intro(this, "intro", "hook_guide_intro", true),
      m_load(this, "load", "hook_guide_load", false),
      m_speed(this, "speed", "hook_guide_speed", false),
      m_count(this, "count", "hook_guide_count", false),
      m_boost(this, "boost", "hook_guide_boost", false),
      m_dimming(&engine::CurrentRuntime().Top(), "hookGuideDimming", false) {
    guid_list = {&m_intro, &m_load, &m_speed, &m_count, &m_boost};
    for (auto* page : guid_list) page->txWords.SetText(Util::ToLanguageText(page->Text("textKey")));
    m_intro.btnNext.Set("text", Util::ToLanguageText("hook_guide_start"));
    m_intro.btnNext.onClick.Add([this] {
        SoundCtrl::instance().Play(SoundType::Click);
        CheckContinue();
    });
    m_dimming.Set("view", std::string("GuideDimming"));
    m_dimming.SetLayer(engine::layer::kGuide);
    m_dimming.SetModal(true);
    // A second tutorial in one runtime (a new menu) replaces the first, which is gone with its menu.
    Current().guide = this;
}

// The targets are nodes of other panels, so a tutorial that goes midway lowers them itself.
// HookScreen declares the tutorial after those panels, so they still exist here.
Guid_Hook::~Guid_Hook() {
    for (std::size_t i = 0; i < target_list.size(); ++i) Lift(i, false);
}

Guid_Hook* Guid_Hook::instance() { return Current().guide.get(); }

void Guid_Hook::CheckContinueIfAny() {
    if (auto* guide = instance()) guide->CheckContinue();
}

void Guid_Hook::SetTargets(std::vector<std::vector<engine::Node*>> targets) { target_list = std::move(targets); }

// Turning the tutorial off wins over the replay switch. Only the record in memory changes; nothing
// is written out here.
void Guid_Hook::ApplySwitches() {
    auto& record = PlayerPrfsTools::PlayData();
    if (!OpenGuid) {
        record.tag_onHookGuid = true;
    } else if (TestGuid) {
        record.tag_onHookGuid = false;
    }
}

void Guid_Hook::HideAllPages() {
    for (auto* page : guid_list) {
        page->SetActive(false);
        page->SetLifted(false);
    }
}

void Guid_Hook::Lift(std::size_t target, bool lifted) {
    // Step 1 lifts target 0 without asking whether there is one, so an empty list has to be
    // harmless.
    if (target >= target_list.size()) return;
    for (engine::Node* node : target_list[target])
        if (node) node->SetLifted(lifted);
    // The last step's target includes the boost offer's own button, which only moves the step on.
    if (target + 1 == target_list.size())
        if (engine::Node* offer = links::BoostTutorialButton()) offer->SetLifted(lifted);
}

void Guid_Hook::BeginGuid() {
    stepNum = 0;
    m_dimming.SetActive(true);
    guid_list[0]->SetActive(true);
    guid_list[0]->SetLifted(true);
    // stepNum is the index of the page to show next, so it is 1 while the introduction shows.
    stepNum = 1;
}

void Guid_Hook::CheckContinue() {
    if (PlayerPrfsTools::PlayData().tag_onHookGuid) return;
    if (stepNum == 1) {
        Lift(0, true);
    } else if (stepNum >= 2) {
        const std::int32_t k = stepNum - 2;
        // With four targets and ignoreCount 0, a is 3: step 2 lowers target 0 and lifts 1, step 4
        // lowers 2 and lifts 3, and step 5 only lowers 3. The signed type keeps an empty list at
        // -1 instead of wrapping round.
        const std::int32_t a = static_cast<std::int32_t>(target_list.size()) - 1 - ignoreCount;
        if (k < a) {
            Lift(static_cast<std::size_t>(k), false);
            Lift(static_cast<std::size_t>(stepNum - 1), true);
        } else if (k == a) {
            Lift(static_cast<std::size_t>(k), false);
        }
    }
    GuidNextEvent();
}

void Guid_Hook::GuidNextEvent() {
    // ignoreCount shortens the pages here and the targets in CheckContinue by the same number, so
    // both end on one step: with 1, n is 4, a is 2, and step 4 finishes.
    const std::int32_t n = static_cast<std::int32_t>(guid_list.size()) - ignoreCount;
    HideAllPages();
    if (stepNum < n) {
        auto* page = guid_list[static_cast<std::size_t>(stepNum)];
        page->SetActive(true);
        page->SetLifted(true);
        stepNum += 1;
    } else if (stepNum == n) {
        stepNum += 1;
        m_dimming.SetActive(false);
        auto& record = PlayerPrfsTools::PlayData();
        record.tag_onHookGuid = true;
        PlayerPrfsTools::SaveUserData(record);
    }
}

void Guid_Hook::CloseIntrduce() {
    HideAllPages();
    hubs::ShowNextMenuHint();
    SoundCtrl::instance().Play(SoundType::Close);
}

}  // namespace idleport
