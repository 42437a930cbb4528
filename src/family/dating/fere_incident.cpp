/*
 * Decides which spouses are annoyed, lets the player pay to calm them and settles what happens to
 * the rest. CheckFereIncident fills listFere and books the mood change, and Init then builds one
 * row per annoyed spouse from that list. Each payment marks the spouse with tag_pacify and
 * refreshes all rows through the owner. Ignore settles the marriages of the unpacified and either
 * continues the chain or opens the report, whose Close continues it.
 */
#include "family/dating/fere_incident.h"

#include <string>

#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/text.h"
#include "family/children/child_entity.h"
#include "family/dating/fere_ctrl.h"
#include "family/life.h"
#include "family/mood/mood_event_ctrl.h"
#include "foundation/format/num_conver_fun_tool.h"

namespace family {

// --- A row -----------------------------------------------------------------------------------------------------

FereIncidentItem::FereIncidentItem(engine::Node* list, FereIncident& owner, FerePersonBase& spouse)
    : engine::Node(list, ""), fereData(&spouse), m_owner(owner) {
    btnPacify.onClick.Add([this] { Pacify(); });
    UpdateUI();
}

// Starts from the payable state and then narrows it, because the same row is refreshed after every
// payment and must not keep an earlier grey state.
void FereIncidentItem::UpdateUI() {
    const auto* spouse = fereData.get();
    if (!spouse) return;
    icon.SetSprite(spouse->GetIconHead());
    txName.SetText(spouse->GetName());
    txProperty.SetText(spouse->property.name);
    Set("male", spouse->sex == ::Sex::Male);
    btnPacify.SetActive(true);
    btnPacify.SetInteractable(true);
    btnPacify.Set("grey", false);
    hasPacify.SetActive(false);
    if (spouse->tag_pacify) {
        btnPacify.SetActive(false);
        hasPacify.SetActive(true);
        txCost.SetText("");
        return;
    }
    const double cost = spouse->GetAnnoyMoney();
    txCost.SetText(engine::Format(life::Text("tx_code_pacifyCost"), {NumConverFunTool::UnitConverMOB(cost)}));
    // Exactly enough money is accepted here, as in Pacify.
    if (life::Hero().money < cost) {
        btnPacify.SetInteractable(false);
        btnPacify.Set("grey", true);
    }
}

void FereIncidentItem::Pacify() {
    auto* spouse = fereData.get();
    if (!spouse) return;
    auto& hero = life::Hero();
    const double cost = spouse->GetAnnoyMoney();
    if (hero.money >= cost) {
        hero.money = hero.money - cost;
        spouse->tag_pacify = true;
    }
    // All rows are refreshed, since the payment may put the others out of reach: with 500 and two
    // costs of 300, the first leaves 200 and the second row turns grey.
    m_owner.UpdateUI();
    life::Play(SoundType::CostMoney);
}

// --- The report ----------------------------------------------------------------------------------------------

FereAfterIncident::FereAfterIncident(engine::Node* parent) : engine::Panel(parent, "FereAfterIncident", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    btnClose.onClick.Add([this] { Close(); });
}

// Sorts the unpacified spouses by tag_Marry as it is now, so it must run after Ignore has settled
// the divorces. Those still married are listed first, then those who left, with the names of
// children they took. Pacified spouses are left out.
std::string FereAfterIncident::Report(const std::vector<engine::Ref<FerePersonBase>>& annoyed) {
    std::string stayed, left;
    for (const auto& ref : annoyed) {
        const auto* spouse = ref.get();
        if (!spouse || spouse->tag_pacify) continue;
        if (spouse->tag_Marry) {
            stayed += engine::Format(life::Text("tx_code_fereWasPacified"), {spouse->GetName()}) + "\n";
            continue;
        }
        std::string gone;
        for (const auto& child : spouse->listChild_Growing)
            if (child->tag_takeAway) gone += (gone.empty() ? "" : ",") + child->name;
        if (gone.empty())
            left += engine::Format(life::Text("tx_code_fereDecideToDivorce"), {spouse->GetName()}) + "\n";
        else
            left += engine::Format(life::Text("tx_code_fereDecideToDivorce2"), {spouse->GetName(), gone}) + "\n";
    }
    return stayed + left;
}

void FereAfterIncident::Init(const std::vector<engine::Ref<FerePersonBase>>& annoyed) {
    txContent.SetText(Report(annoyed));
    SetActive(true);
}

void FereAfterIncident::Close() {
    life::Play(SoundType::Close);
    SetActive(false);
    // Ignore leaves the chain waiting while the report is open, so it has to go on from here.
    life::ContinueChain();
}

// --- The incident ---------------------------------------------------------------------------------------------

FereIncident::FereIncident(engine::Node* parent)
    : engine::Panel(parent, "FereIncident", false), fereAfterIncident(parent) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    btnIgnore.onClick.Add([this] { Ignore(); });
}

// Must run before Init, which only shows what is collected here. Old results are cleared first, so
// a hero with fewer than two spouses ends with an empty list and no mood change.
void FereIncident::CheckFereIncident() {
    listFere.clear();
    if (auto* hints = life::Hints()) hints->tag_fereAnnoy = false;
    auto& hero = life::Hero();
    if (hero.listFere.size() < 2) return;
    // The loop walks a copy, so it does not depend on the hero's list staying unchanged during the
    // IfAnnoy calls.
    const auto spouses = hero.listFere;
    for (const auto& ref : spouses) {
        auto* spouse = ref.get();
        if (!spouse) continue;
        // A payment holds for one incident only; the mark is reset before each new check.
        spouse->tag_pacify = false;
        if (spouse->IfAnnoy(tag_Annoy)) listFere.emplace_back(spouse);
    }
    const auto* moods = life::Moods();
    auto& run = life::Run();
    if (listFere.empty()) {
        // A check that finds nobody annoyed raises next year's mood, by 2 if there is no mood
        // object.
        run.nextYearMoodSum += moods ? moods->fereIncidentAdd : 2;
        return;
    }
    if (auto* hints = life::Hints()) hints->tag_fereAnnoy = true;
    hero.tag_fereIncidentHappen = true;
    run.fereIncident += 1;
    // The loss grows with the number of annoyed spouses: three of them at −1 each take 3.
    run.nextYearMoodSum += (moods ? moods->fereIncidentSub : -1) * static_cast<int>(listFere.size());
}

void FereIncident::Init() {
    const bool male = life::ChosenSex() == ::Sex::Male;
    Set("male", male);
    txAside.SetText(life::Text(male ? "tx_ui_fereIncidentTip1_male" : "tx_ui_fereIncidentTip1"));
    // Reset before UpdateUI, which can set it again at once.
    tag_finish = false;
    txTip2.SetText(life::Text("tx_ui_fereIncidentTip2"));
    tfContent.Clear();
    for (const auto& ref : listFere)
        if (auto* spouse = ref.get()) tfContent.Add(*this, *spouse);
    UpdateUI();
    SetActive(true);
}

void FereIncident::UpdateUI() {
    int pacified = 0;
    for (auto& row : tfContent) {
        row->UpdateUI();
        if (row->fereData && row->fereData->tag_pacify) ++pacified;
    }
    // The incident counts as finished only when every entry of listFere is pacified; one of two is
    // not enough, and Ignore will then open the report.
    if (pacified == static_cast<int>(listFere.size())) {
        tag_finish = true;
        txTip2.SetText(life::Text("tx_ui_fereHappy"));
    }
}

void FereIncident::Ignore() {
    auto& hero = life::Hero();
    for (const auto& ref : listFere) {
        auto* spouse = ref.get();
        // Paid or already divorced spouses are passed over, so their count of refusals does not
        // rise.
        if (!spouse || spouse->tag_pacify || !spouse->tag_Marry) continue;
        spouse->notPacifyTime += 1;
        // The loop walks this panel's own list, so removal from the hero's list does not disturb
        // it. Spouse 3007 stays in the hero's list, as in FereBreakUp::BreakUp.
        if (spouse->IfDivorceWhenAnnoy(tag_mustDivorce) && spouse->ID != 3007) hero.AddOrRemoveFere(*spouse, false);
    }
    // Sets and multipliers are recomputed once after all removals, and before the spouse tab
    // redraws from them.
    hero.CombineFere();
    hero.UpdateFereSkillMul();
    if (auto* spouses = life::Spouses()) spouses->UpdateUI();
    if (auto* hints = life::Hints()) hints->EnsureChildAskJobHint();
    // Only one path may continue the chain: directly when all are pacified, otherwise when the
    // report is closed.
    if (tag_finish)
        life::ContinueChain();
    else
        fereAfterIncident.Init(listFere);
    life::Play(SoundType::Click);
    SetActive(false);
}

// Leaves without settling anything: no refusal is counted, no divorce is decided and no report
// opens, so the chain continues here.
void FereIncident::OnClickClose() {
    life::Play(SoundType::Close);
    SetActive(false);
    life::ContinueChain();
}

}  // namespace family
