/*
 * Shows a child's grow-up type as four toggles and writes the player's choice back to the child.
 * Types count from 1 and toggles from 0, so each crossing between them shifts by one. Taps,
 * refreshes and the upkeep check all go through Tap, where GrowUpChoice weighs the wanted toggle
 * against total costs and the hero's cash, and Accept stores what it returns. Bind comes first:
 * without a child, taps and recolouring do nothing.
 */
#include "family/children/grow_up_toggles.h"

#include <string>

#include "core/hero/player.h"
#include "family/children/child_ctrl.h"
#include "family/children/child_entity.h"
#include "family/children/child_formulas.h"
#include "family/life.h"
#include "foundation/format/num_conver_fun_tool.h"

namespace family {

GrowUpToggles::GrowUpToggles(engine::Node* parent, std::function<double()> extraCost)
    : engine::Panel(parent, "growUpToggles"), m_extraCost(std::move(extraCost)) {
    const auto& rows = GrowUpDataDBModel::Instance().GetList();
    for (int i = 0; i < 4; ++i) {
        const auto index = static_cast<std::size_t>(i);
        listTg[index] = std::make_unique<engine::Toggle>(this, "tg" + std::to_string(i));
        listTxTgTittle[index] = std::make_unique<engine::Label>(listTg[index].get(), "txTitle");
        listTxTgCost[index] = std::make_unique<engine::Label>(listTg[index].get(), "txCost");
        if (index < rows.size()) {
            listTxTgTittle[index]->SetText(life::Text(rows[index].name));
            listTxTgCost[index]->SetText(NumConverFunTool::UnitConverMOB(rows[index].cost) +
                                         life::Text("tx_ui_eachYear"));
        }
        // Only switching on counts as a tap; a toggle going off is ignored, and so is a change
        // made while Accept is setting the toggles.
        listTg[index]->onValueChanged.Add([this, i](bool on) {
            if (on && !m_applying) Tap(i);
        });
    }
}

void GrowUpToggles::Bind(ChildEntity& child) {
    m_child = &child;
    // Type 3 selects toggle 2.
    curToggle = static_cast<int>(child.growUpType) - 1;
    for (int i = 0; i < 4; ++i) listTg[static_cast<std::size_t>(i)]->SetIsOnWithoutNotify(i == curToggle);
    UpdateColors();
}

std::array<double, 4> GrowUpToggles::Costs() const {
    std::array<double, 4> costs{};
    const auto& rows = GrowUpDataDBModel::Instance().GetList();
    const auto* children = life::Children();
    // A choice must be affordable on top of the other children and the extra cost. With rows of 10
    // and 20 and others at 5, the totals are 15 and 25; a missing row counts as 0.
    const double others =
        (children ? children->GetAllOtherChildrenGrowUpCost(m_child) : 0) + (m_extraCost ? m_extraCost() : 0);
    for (std::size_t i = 0; i < costs.size(); ++i) costs[i] = (i < rows.size() ? rows[i].cost : 0) + others;
    return costs;
}

void GrowUpToggles::UpdateColors() {
    if (!m_child) return;
    const auto costs = Costs();
    const double cash = life::Hero().money;
    for (int i = 0; i < 4; ++i)
        listTg[static_cast<std::size_t>(i)]->Set(
            "grey", GrowUpChoice::Grey(i, static_cast<int>(m_child->growUpType), costs, cash));
}

void GrowUpToggles::Accept(int index) {
    m_applying = true;
    // All four are set again, because the tapped toggle is already on even when the rule returned
    // another index.
    for (int i = 0; i < 4; ++i) listTg[static_cast<std::size_t>(i)]->SetIsOnWithoutNotify(i == index);
    m_applying = false;
    curToggle = index;
    if (m_child) m_child->growUpType = static_cast<ChildGrowUpType>(index + 1);
    UpdateColors();
}

void GrowUpToggles::Tap(int index) {
    if (!m_child) return;
    Accept(GrowUpChoice::ToggleAfterTap(index, curToggle, Costs(), life::Hero().money));
}

void GrowUpToggles::UpdateGrowUpType() {
    if (!m_child) return;
    const int type = GrowUpChoice::RefreshedType(static_cast<int>(m_child->growUpType), Costs(), life::Hero().money);
    // RefreshedType answers with a type, so type 2 becomes a tap on toggle 1 and passes the tap
    // rule as well.
    Tap(type - 1);
}

void GrowUpToggles::BecomePoorestGrowUp() { Tap(0); }

}  // namespace family
