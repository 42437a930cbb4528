/*
 * Walks the player through two taps by borrowing real buttons of the menu and the talent screen.
 * ActGuid shows the step in curStep, UseStep_LU adds a handler to that step's button, and the tap
 * runs IncreaseStep, which lets the button go and calls ActGuid again. Counting past step 2
 * reaches End, which stores that the guide is done.
 */
#include "progression/talent/guid_talent.h"

#include "core/menu/main_ctrl.h"
#include "core/run/global.h"
#include "engine/runtime.h"
#include "progression/talent/talent_show.h"
#include "progression/view_support.h"

namespace progression {

Guid_Talent::Guid_Talent(engine::Node* parent, core::MainCtrl& menu, TalentShow& screen)
    : engine::Panel(parent, "Guid_Talent", false), m_menu(menu), m_screen(screen) {
    Set("view", std::string("ProgressionGuide"));
    SetLayer(engine::layer::kGuide);
    SetModal(true);
}

Guid_Talent::~Guid_Talent() { ReleaseTarget(); }

void Guid_Talent::ActGuid() {
    if (curStep == 0) return;
    SetActive(true);
    if (curStep == 1) {
        Step1();
    } else if (curStep == 2) {
        // The talent screen opened by the first tap lays its widgets out in this frame: point at them in
        // the next.
        SetActive(false);
        engine::CurrentRuntime().Routines().Start(*this, Deferred(), "talent guide step 2");
    } else {
        End();
    }
}

engine::Routine Guid_Talent::Deferred() {
    co_await engine::NextFrame{};
    SetActive(true);
    Step2();
}

void Guid_Talent::Step1() {
    txStep_LU.SetText(LangText("tx_ui_talentGuid_1"));
    UseStep_LU(m_menu.btnClan);
}

void Guid_Talent::Step2() {
    txStep_LU.SetText(LangText("tx_code_talentGuid_2"));
    // Without a talent button to point at, the guide ends here and counts as done.
    if (!m_screen.btnForGuid) return End();
    UseStep_LU(*m_screen.btnForGuid);
}

void Guid_Talent::UseStep_LU(engine::Button& target) {
    // At most one button is held at a time, so the former one loses its handler and its lift
    // before m_target changes.
    ReleaseTarget();
    m_target = &target;
    target.SetLifted(true);
    target.onClick.Add([this] { IncreaseStep(); }, this, "advance");
}

void Guid_Talent::ReleaseTarget() {
    if (!m_target) return;
    // The owner and the name "advance" must match those given to Add, or the handler would stay on
    // the button.
    m_target->onClick.Remove(this, "advance");
    m_target->SetLifted(false);
    m_target.reset();
}

void Guid_Talent::IncreaseStep() {
    curStep += 1;
    SetActive(false);
    ReleaseTarget();
    ActGuid();
}

void Guid_Talent::End() {
    ReleaseTarget();
    core::Global::Instance().tag_talentGuid = false;
    SetActive(false);
    auto& prefs = *engine::CurrentRuntime().GetPorts().prefs;
    prefs.SetInt(kPreference, 1);
}

}  // namespace progression
