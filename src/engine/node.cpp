/*
 * Keeps the widget tree consistent: who is whose child, which nodes are shown, and the properties
 * a view mirrors. Construction, activation and attachment of a root all lead to the shown state,
 * which RefreshShown works out from the parent and passes down the branch. Setters store their own
 * field and also write a property through Set, which tells the observer of real changes only.
 * Parents hold plain pointers to their children and do not delete them.
 */
#include "engine/node.h"

#include <algorithm>
#include <exception>

#include "engine/runtime.h"

namespace engine {

Node::Node(Node* parent, std::string name, bool active) : m_parent(parent), m_name(std::move(name)), m_active(active) {
    if (m_parent) m_parent->AddChild(this);
    m_properties.emplace("active", m_active);
    // Virtual calls made during construction stop at Node, so a derived class's OnShown does not
    // run here, even under a shown parent.
    RefreshShown();
}

Node::~Node() {
    // Rows that wait for the frame's end may outlive their list: they lose their parent here.
    for (Node* child : m_children) child->m_parent = nullptr;
    if (m_parent) m_parent->RemoveChild(this);
    if (m_rootRuntime) m_rootRuntime->DetachRoot(*this);
    if (Runtime::Exists()) Runtime::Current().NodeDestroyed(*this);
}

void Node::AddChild(Node* child) {
    m_children.push_back(child);
    NotifyChildren();
}

void Node::RemoveChild(Node* child) {
    std::erase(m_children, child);
    NotifyChildren();
}

void Node::NotifyChildren() {
    if (observer) observer->ChildrenChanged();
}

// An empty path gives this node itself. For "list/row" the child "list" is found first, then "row"
// below it; among siblings of the same name the first wins.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto name = path.substr(0, slash);
        const auto& children = node->m_children;
        const auto found =
            std::find_if(children.begin(), children.end(), [name](Node* c) { return c->m_name == name; });
        if (found == children.end()) return nullptr;
        node = *found;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

std::string Node::Path() const {
    std::string path = m_name;
    for (const Node* node = m_parent; node; node = node->m_parent) path = node->m_name + "/" + path;
    return path;
}

Node* Node::Root() {
    Node* node = this;
    while (node->m_parent) node = node->m_parent;
    return node;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
    for (const Node* node = this; node; node = node->m_parent)
        if (node == &ancestor) return true;
    return false;
}

void Node::SetAsLastSibling() {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    std::erase(siblings, this);
    siblings.push_back(this);
    m_parent->NotifyChildren();
}

void Node::SetActive(bool active) {
    if (m_active == active) return;
    m_active = active;
    // The property is written before the refresh, so an observer hears of "active" before any
    // OnShown or OnHidden runs.
    Set("active", active);
    RefreshShown();
}

Runtime* Node::OwningRuntime() const {
    const Node* node = this;
    while (node->m_parent) node = node->m_parent;
    return node->m_rootRuntime;
}

// A node is shown when it is active and its parent is shown, or, for a root, when a runtime holds
// it. An unchanged result ends the walk, so a branch under a hidden node is not visited again.
// m_shown is set before the recursion because the children read it.
void Node::RefreshShown() {
    const bool live = m_parent ? m_parent->m_shown : m_rootRuntime != nullptr;
    const bool shown = m_active && live;
    if (shown == m_shown) return;
    m_shown = shown;
    Runtime* runtime = shown ? OwningRuntime() : nullptr;
    if (shown && runtime) runtime->NodeShown(*this);
    // Children change with their parent, before the parent hears of it, as an object's children do.
    const auto children = m_children;
    for (Node* child : children) child->RefreshShown();
    try {
        shown ? OnShown() : OnHidden();
    } catch (const std::exception& error) {
        if (!Runtime::Exists()) throw;
        Runtime::Current().ReportFailure(Path() + (shown ? " on shown: " : " on hidden: ") + error.what());
    }
}

void Node::SetLayer(int layer) {
    m_layer = layer;
    // Value has no integer alternative, so the layer is stored as a double, which is what Number
    // looks for. While lifted, the node keeps its own layer in m_layer and returns to it later:
    // SetLayer(100) then publishes 210.
    Set("layer", static_cast<double>(m_lifted ? layer::kLifted : layer));
}

// Lifting counts only on the node that supplies the layer. A lifted button with no layer of its
// own, inside an unlifted popup on 100, still gives 100, although IsLifted is true for it.
int Node::Layer() const {
    for (const Node* node = this; node; node = node->m_parent)
        if (node->m_layer >= 0) return node->m_lifted ? layer::kLifted : node->m_layer;
    return layer::kScene;
}

void Node::SetModal(bool modal) {
    m_modal = modal;
    Set("modal", modal);
}

void Node::SetLifted(bool lifted) {
    m_lifted = lifted;
    Set("lifted", lifted);
    // A node of a layer of its own (a popup) is drawn on the layer it is lifted to, where the rules place
    // it, so that it stands above a guide's dimming drawn among the same panels.
    if (m_layer >= 0) Set("layer", static_cast<double>(lifted ? layer::kLifted : m_layer));
}

bool Node::IsLifted() const {
    for (const Node* node = this; node; node = node->m_parent)
        if (node->m_lifted) return true;
    return false;
}

void Node::SetInteractable(bool interactable) {
    m_interactable = interactable;
    Set("interactable", interactable);
}

const Value* Node::Property(const std::string& key) const {
    const auto found = m_properties.find(key);
    return found == m_properties.end() ? nullptr : &found->second;
}

// A missing key and a value of another type both read as empty text; Number and Flag likewise fall
// back to 0 and false.
std::string Node::Text(const std::string& key) const {
    const auto* value = Property(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string();
}

double Node::Number(const std::string& key) const {
    const auto* value = Property(key);
    const auto* number = value ? std::get_if<double>(value) : nullptr;
    return number ? *number : 0.0;
}

bool Node::Flag(const std::string& key) const {
    const auto* value = Property(key);
    const auto* flag = value ? std::get_if<bool>(value) : nullptr;
    return flag && *flag;
}

void Node::Set(const std::string& key, Value value) {
    auto found = m_properties.find(key);
    if (found != m_properties.end()) {
        // Equality covers the type as well as the value, so a double 1 over a bool true is a
        // change. A key's first write is always announced.
        if (found->second == value) return;
        // The map's iterators give read-only access through `->`; value() is the way to write in
        // place.
        found.value() = std::move(value);
    } else {
        found = m_properties.emplace(key, std::move(value)).first;
    }
    if (observer) observer->PropertyChanged(key, found->second);
}

void Node::WantUpdates() {
    // The flag keeps repeated calls from registering the node with the runtime twice.
    if (m_wantsUpdates) return;
    m_wantsUpdates = true;
    if (Runtime::Exists()) Runtime::Current().WantUpdates(*this);
}

void Node::WantFixedUpdates() {
    if (m_wantsFixedUpdates) return;
    m_wantsFixedUpdates = true;
    if (Runtime::Exists()) Runtime::Current().WantFixedUpdates(*this);
}

void Node::AttachRoot(Runtime& runtime) { runtime.AttachRoot(*this); }
void Node::DetachRoot() {
    if (m_rootRuntime) m_rootRuntime->DetachRoot(*this);
}

}  // namespace engine
