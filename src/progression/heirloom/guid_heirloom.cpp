/*
 * Leads the player through the heirloom screens with a step counter. ActGuid shows the current
 * step, either by lifting a button through the spotlight or by opening the talk box; the tap then
 * raises the counter, clears the old step and calls ActGuid again. The guides hold no screens of
 * their own: they read them from the menu at each step, and the longer guide ends itself when one
 * it needs is absent.
 */
#include "progression/heirloom/guid_heirloom.h"

#include "core/menu/main_ctrl.h"
#include "engine/runtime.h"
#include "progression/heirloom/heirloom_equip.h"
#include "progression/heirloom/heirloom_lottery.h"
#include "progression/heirloom/heirloom_show.h"
#include "progression/view_support.h"

namespace progression {
namespace {

// Relies on the enumerators being consecutive: Step3 (3) leads to Step3_1 (4), and that to Step4
// (5).
Guid_Heirloom_Step Next(Guid_Heirloom_Step step) { return static_cast<Guid_Heirloom_Step>(static_cast<int>(step) + 1); }

}  // namespace

GuideSpotlight::GuideSpotlight(engine::Node* parent, std::string name) : engine::Panel(parent, std::move(name)) {}

GuideSpotlight::~GuideSpotlight() { Release(); }

void GuideSpotlight::Point(engine::Button& target, const std::string& text, std::function<void()> advance) {
    // The previous target gives up its advance first, so a spotlight never has two buttons that
    // move the same guide.
    Release();
    m_target = &target;
    target.SetLifted(true);
    target.onClick.Add(std::move(advance), this, "advance");
    txStep.SetText(text);
    bgTx.SetActive(!text.empty());
}

void GuideSpotlight::Release() {
    if (!m_target) return;
    // The pair of this object and "advance" identifies the handler that Point added, so the
    // button's other handlers stay in place.
    m_target->onClick.Remove(this, "advance");
    m_target->SetLifted(false);
    m_target.reset();
}

// --- The guide to the heirloom button ---------------------------------------------------------------------------

Guid_Heirloom_Before::Guid_Heirloom_Before(engine::Node* parent, core::MainCtrl& menu)
    : engine::Panel(parent, "Guid_Heirloom_Before", false), m_menu(menu) {
    Set("view", std::string("ProgressionGuide"));
    SetLayer(engine::layer::kGuide);
    SetModal(true);
}

void Guid_Heirloom_Before::ActGuid() {
    if (curStep == Guid_Heirloom_Step::None) return;
    // The tap below raises the step to Step2 and calls ActGuid again, which lands here and hides
    // the guide.
    if (curStep != Guid_Heirloom_Step::Step1) {
        spot.Release();
        SetActive(false);
        return;
    }
    // The unlock is bought on the talent screen, which lies over the heirloom button: it closes first.
    m_menu.objClan.SetActive(false);
    SetActive(true);
    spot.Point(m_menu.btnHeirloom, {}, [this] {
        curStep = Next(curStep);
        spot.Release();
        ActGuid();
    });
}

// --- The guide of a new player ---------------------------------------------------------------------------

Guid_Heirloom::Guid_Heirloom(engine::Node* parent, core::MainCtrl& menu)
    : engine::Panel(parent, "Guid_Heirloom", false), m_menu(menu) {
    Set("view", std::string("ProgressionGuide"));
    SetLayer(engine::layer::kGuide);
    SetModal(true);
    btnTalk.Set("text", LangText("tx_ui_talentOK"));
    btnTalk.onClick.Add([this] {
        Play(SoundType::Click);
        objTalk.SetActive(false);
        IncreaseStep();
    });
}

std::string Guid_Heirloom::StepText(Guid_Heirloom_Step step) {
    // Step3_1 has no text, so later steps drop one to match their names: Step4 has value 5 and
    // reads text 4, Step7 has value 8 and reads text 7.
    return LangText("tx_code_Guid_Heirloom_Step" +
                    std::to_string(static_cast<int>(step) > 4 ? static_cast<int>(step) - 1 : static_cast<int>(step)));
}

void Guid_Heirloom::ShowTalk(const std::string& words) {
    txTalk.SetText(words);
    objTalk.SetActive(true);
}

void Guid_Heirloom::ActGuid() {
    tag_enable = true;
    SetActive(true);
    auto* show = m_menu.heirloomShow;
    auto* lottery = m_menu.heirloomLottery;
    switch (curStep) {
        case Guid_Heirloom_Step::None: return;
        case Guid_Heirloom_Step::Step1: return ShowTalk(StepText(curStep));
        case Guid_Heirloom_Step::Step2:
            if (!lottery) return End();
            // The advance enters Step3 within the tap, and Step3 needs the reveal panel to exist
            // by then, or the guide ends.
            return spot.Point(lottery->btnSilver, StepText(curStep), [this] { IncreaseStep(); });
        case Guid_Heirloom_Step::Step3:
            if (!lottery || !lottery->heirloomGetItemAni) return End();
            return spot.Point(lottery->heirloomGetItemAni->btnClose, {}, [this] { IncreaseStep(); });
        case Guid_Heirloom_Step::Step3_1:
            // The reveal has closed: the equip tab comes next at once.
            curStep = Guid_Heirloom_Step::Step4;
            return ActGuid();
        case Guid_Heirloom_Step::Step4:
            if (!show) return End();
            return spot.Point(show->TabButton(ShowTab::Equip), StepText(curStep), [this] { IncreaseStep(); });
        case Guid_Heirloom_Step::Step5:
            // The equip tab builds its list in the frame it opens: point at the item in the next.
            engine::CurrentRuntime().Routines().Start(*this, DelayedStep5(), "heirloom guide step 5");
            return;
        case Guid_Heirloom_Step::Step6:
            if (!m_menu.heirloomEquipItemMsg) return End();
            return spot.Point(m_menu.heirloomEquipItemMsg->btnEquip, StepText(curStep), [this] { IncreaseStep(); });
        case Guid_Heirloom_Step::Step7: return ShowTalk(StepText(curStep));
        // Raising Step7 gives 9, which no case names, so the last talk button ends the guide here.
        default: return End();
    }
}

engine::Routine Guid_Heirloom::DelayedStep5() {
    co_await engine::NextFrame{};
    // The panel is looked up after the wait, so the pointer is that of the frame in which it is
    // used.
    auto* equip = m_menu.heirloomEquip;
    auto* first = equip ? equip->Collection(kListQualities.front()) : nullptr;
    // No item to point at: the guide ends rather than stall.
    if (!first || first->tfContent.Size() == 0) {
        End();
        co_return;
    }
    spot.Point(first->tfContent[0].btn, StepText(curStep), [this] { IncreaseStep(); });
}

void Guid_Heirloom::IncreaseStep() {
    curStep = Next(curStep);
    // Clearing comes before the next step because ShowTalk does not release the spotlight and
    // Point does not close the talk box. Going from Step6 to Step7 would otherwise leave the equip
    // button lifted under the talk.
    spot.Release();
    objTalk.SetActive(false);
    ActGuid();
}

// The reveal's close and the guide's own tap may arrive in either order. Before the tap the step
// is still Step3; after it ActGuid has already passed through Step3_1 to Step4 and pointed at the
// tab, so neither case needs another call.
void Guid_Heirloom::OnRevealClosed() {
    // Step 3 advances by its own attached tap; any other step is shown again.
    if (!tag_enable || curStep == Guid_Heirloom_Step::Step3 || curStep == Guid_Heirloom_Step::Step4) return;
    ActGuid();
}

// Clearing tag_enable makes a later OnRevealClosed do nothing.
void Guid_Heirloom::End() {
    spot.Release();
    objTalk.SetActive(false);
    tag_enable = false;
    curStep = Guid_Heirloom_Step::None;
    SetActive(false);
}

}  // namespace progression
