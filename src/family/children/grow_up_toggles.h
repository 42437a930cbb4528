// The four grow-up toggles of a growing child (its detail panel, and the naming dialog): each toggle's
// title and yearly cost, grey where cash cannot cover it, and the tap rule that keeps the choice
// affordable. The child's grow-up type is the state; the toggles only show it.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/widgets.h"

namespace family {

class ChildEntity;

class GrowUpToggles : public engine::Panel {
public:
    /// `extraCost` adds what the child's twin costs (the naming dialog); it may stay empty.
    GrowUpToggles(engine::Node* parent, std::function<double()> extraCost = {});

    std::array<std::unique_ptr<engine::Toggle>, 4> listTg;
    std::array<std::unique_ptr<engine::Label>, 4> listTxTgTittle;
    std::array<std::unique_ptr<engine::Label>, 4> listTxTgCost;
    int curToggle = 0;

    void Bind(ChildEntity& child);
    /// C₁..C₄ for this child now.
    std::array<double, 4> Costs() const;
    void UpdateColors();
    /// The refresh: lowers the choice while cash does not cover it.
    void UpdateGrowUpType();
    /// Turns toggle `index` on, as a tap does.
    void Tap(int index);
    /// Type 1, as the yearly upkeep check asks.
    void BecomePoorestGrowUp();

private:
    void Accept(int index);

    ChildEntity* m_child = nullptr;
    std::function<double()> m_extraCost;
    bool m_applying = false;
};

}  // namespace family
