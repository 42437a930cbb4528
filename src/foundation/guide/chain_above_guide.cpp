/*
 * Lifts the open boxes of a message chain above a guide's dimming and lowers them again. Each
 * update gathers the shown boxes, looks through the node tree for a dimming node, and then brings
 * the lifted state in line with both. The list of boxes lifted here carries over from one update
 * to the next.
 */
#include "foundation/guide/chain_above_guide.h"

#include <algorithm>

#include "engine/runtime.h"

namespace {

bool DimsBelow(const engine::Node& node) {
    // A node that is not shown ends the search of its whole branch.
    if (!node.IsShown()) return false;
    if (node.IsModal() && node.Layer() == engine::layer::kGuide) return true;
    const auto& children = node.Children();
    return std::any_of(children.begin(), children.end(), [](const engine::Node* child) { return DimsBelow(*child); });
}

}  // namespace

bool GuideDims(const engine::Runtime& runtime) {
    const auto roots = runtime.Roots();
    return std::any_of(roots.begin(), roots.end(), [](const engine::Node* root) { return DimsBelow(*root); });
}

ChainAboveGuide::ChainAboveGuide(engine::Node* parent, const std::vector<engine::Node*>& boxes)
    : engine::Node(parent, "chainAboveGuide") {
    for (engine::Node* box : boxes)
        if (box) m_boxes.emplace_back(box);
    WantUpdates();
}

ChainAboveGuide::~ChainAboveGuide() {
    for (auto& box : m_lifted)
        if (box) box->SetLifted(false);
}

void ChainAboveGuide::OnUpdate(double /*deltaTime*/) {
    std::vector<engine::Ref<engine::Node>> open;
    // A box lifted by someone else is left out, so that lifting is never undone here; the boxes
    // lifted here join in the next loop.
    for (auto& box : m_boxes)
        if (box && box->IsShown() && !box->IsLifted()) open.push_back(box);
    for (auto& box : m_lifted)
        if (box && box->IsShown()) open.push_back(box);
    // The tree is walked only while a box is open, which is seldom.
    const bool lift = !open.empty() && GuideDims(engine::CurrentRuntime());
    // Lowers what has closed, or everything once the dimming ends. This must come before the list
    // is replaced, as it alone tells which boxes were lifted here.
    for (auto& box : m_lifted)
        if (box && (!lift || std::find(open.begin(), open.end(), box) == open.end())) box->SetLifted(false);
    m_lifted.clear();
    if (!lift) return;
    for (auto& box : open)
        if (!box->Flag("lifted")) box->SetLifted(true);
    m_lifted = std::move(open);
}
