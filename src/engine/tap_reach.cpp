#include "engine/tap_reach.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/node.h"
#include "engine/runtime.h"

namespace engine {
namespace {

/// Where a node draws: by layer, then in the order of the tree. Later draws over earlier.
struct Place {
    int layer;
    std::size_t order;
    auto operator<=>(const Place&) const = default;
};

struct Seen {
    Node* node;
    Place place;
    bool interactable;  // the node and every ancestor
};

/// Every shown node in the order of the tree, and the modal ones among them.
class Walk {
public:
    explicit Walk(const Runtime& runtime) {
        for (Node* root : runtime.Roots()) Visit(*root, !runtime.SceneTapsHeld() || root == &runtime.Top());
    }

    const std::vector<Seen>& Shown() const { return m_shown; }

    /// Whether a modal draws over the node: one drawn later, or one inside the same panel. A panel's view
    /// draws its open modal above the rest of the panel, wherever the modal's node stands among the
    /// panel's children, unless the node lies in a modal shown later still. A scene's own children are
    /// panels side by side, drawn by layer and in order. A guide's dimming leaves lifted nodes open; any
    /// other modal covers them as it covers the rest.
    bool Covered(const Node& node, const Place& place) const {
        return std::any_of(m_modals.begin(), m_modals.end(), [&](const Seen& modal) {
            if (node.IsDescendantOf(*modal.node)) return false;
            if (modal.place.layer == layer::kGuide && node.IsLifted()) return false;
            if (place < modal.place) return true;
            const Node* panel = modal.node->Parent();
            return panel && panel->Parent() && place.layer <= modal.place.layer && node.IsDescendantOf(*panel) &&
                   !InLaterModal(node, modal.place);
        });
    }

private:
    bool InLaterModal(const Node& node, const Place& after) const {
        return std::any_of(m_modals.begin(), m_modals.end(),
                           [&](const Seen& modal) { return after < modal.place && node.IsDescendantOf(*modal.node); });
    }

    void Visit(Node& node, bool interactable) {
        if (!node.IsShown()) return;
        const Seen seen{&node, {node.Layer(), m_shown.size()}, interactable && node.IsInteractable()};
        m_shown.push_back(seen);
        if (node.IsModal()) m_modals.push_back(seen);
        for (Node* child : node.Children()) Visit(*child, seen.interactable);
    }

    std::vector<Seen> m_shown;
    std::vector<Seen> m_modals;
};

}  // namespace

bool IsCoveredByModal(const Runtime& runtime, const Node& node) {
    const Walk walk(runtime);
    const auto& shown = walk.Shown();
    const auto found = std::find_if(shown.begin(), shown.end(), [&](const Seen& seen) { return seen.node == &node; });
    return found != shown.end() && walk.Covered(node, found->place);
}

std::vector<Node*> TapReachable(const Runtime& runtime) {
    std::vector<Node*> reachable;
    if (runtime.IsPaused()) return reachable;
    const Walk walk(runtime);
    for (const Seen& seen : walk.Shown())
        if (seen.interactable && !walk.Covered(*seen.node, seen.place)) reachable.push_back(seen.node);
    return reachable;
}

}  // namespace engine
