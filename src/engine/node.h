// The retained widget tree. Plain C++: it knows what is shown and who may be tapped, never how it is
// drawn. A window mirrors it through an Observer; a test reads and taps it directly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/object.h"
#include "tsl/ordered_map.h"

namespace engine {

using Value = std::variant<bool, double, std::string, std::vector<double>>;

/// Mirrors one node on a screen. A game that runs without a window has none.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void PropertyChanged(const std::string& key, const Value& value) = 0;
    virtual void ChildrenChanged() = 0;
};

/// Drawing layers, lowest first. A node draws above everything of a lower layer, and within a layer in
/// tree order, later siblings above earlier ones. A window draws in that same order.
namespace layer {
inline constexpr int kScene = 0;
inline constexpr int kPopup = 100;
inline constexpr int kPopupOver = 110;  ///< a popup that a popup opens over itself, such as a reward's
inline constexpr int kGuide = 200;      ///< the tutorial's dimming
inline constexpr int kLifted = 210;     ///< nodes that the tutorial lifts above its dimming
inline constexpr int kOverlay = 300;    ///< the loading overlay, which outlives scenes
}  // namespace layer

class Runtime;

class Node : public Object {
public:
    /// A node belongs to its parent's tree from construction. Members of a controller are its nodes.
    Node(Node* parent, std::string name, bool active = true);
    ~Node() override;

    // --- Tree ---------------------------------------------------------------------------------------
    const std::string& Name() const { return m_name; }
    Node* Parent() const { return m_parent; }
    const std::vector<Node*>& Children() const { return m_children; }
    /// The child at a "/"-separated path of names, or null.
    Node* Find(std::string_view path) const;
    /// "/"-separated names from the root, for logs and failure reports.
    std::string Path() const;
    Node* Root();
    bool IsDescendantOf(const Node& ancestor) const;
    /// Moves this node to the end of its parent's children, so it draws above its siblings.
    void SetAsLastSibling();

    // --- Showing --------------------------------------------------------------------------------------
    void SetActive(bool active);
    bool IsActiveSelf() const { return m_active; }
    /// Active, and every ancestor active, and attached to a live root.
    bool IsShown() const { return m_shown; }

    // --- Drawing order and who gets a tap -----------------------------------------------------------------
    /// The layer of this node and of its children that set none.
    void SetLayer(int layer);
    /// The layer the node draws on: the nearest layer set on it or an ancestor, or the lifted layer when
    /// that node is lifted, as a window draws it.
    int Layer() const;
    /// While shown, a modal node takes every tap on what it draws over.
    void SetModal(bool modal);
    bool IsModal() const { return m_modal; }
    /// Lifted above the tutorial's dimming: seen and tappable through it. A node with a layer of its own
    /// (a popup) is drawn on the lifted layer; any other stays where it draws, under the popups above it.
    void SetLifted(bool lifted);
    bool IsLifted() const;
    /// Whether taps may reach this node at all (a disabled button answers nothing).
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return m_interactable; }

    // --- Properties a view reads ---------------------------------------------------------------------
    const tsl::ordered_map<std::string, Value>& Properties() const { return m_properties; }
    const Value* Property(const std::string& key) const;
    std::string Text(const std::string& key) const;
    double Number(const std::string& key) const;
    bool Flag(const std::string& key) const;
    /// Writing an unchanged value costs no redraw, so per-frame code may write freely.
    void Set(const std::string& key, Value value);

    // --- Life cycle --------------------------------------------------------------------------------------
    /// Called once, in the first frame in which the node is shown, before its first update.
    virtual void OnStart() {}
    /// Called when the node becomes shown or hidden, at once.
    virtual void OnShown() {}
    virtual void OnHidden() {}
    /// Each frame while shown, with the frame's length in seconds.
    virtual void OnUpdate(double /*deltaTime*/) {}
    /// Each fixed step of 0.02 s while shown.
    virtual void OnFixedUpdate() {}

    /// The player's tap, delivered only when the runtime allows it.
    virtual void OnTap() {}
    /// Whether this node does something when tapped (used by tests and the random player).
    virtual bool IsTappable() const { return false; }

    std::unique_ptr<Observer> observer;

protected:
    /// Asks for OnUpdate / OnFixedUpdate calls; a node that needs none costs nothing per frame.
    void WantUpdates();
    void WantFixedUpdates();
    /// For a root node that a runtime keeps: the tree is live (its nodes can be shown) while attached.
    void AttachRoot(Runtime& runtime);
    void DetachRoot();

private:
    friend class Runtime;
    void AddChild(Node* child);
    void RemoveChild(Node* child);
    void RefreshShown();
    void NotifyChildren();
    Runtime* OwningRuntime() const;

    Node* m_parent;
    std::string m_name;
    std::vector<Node*> m_children;
    tsl::ordered_map<std::string, Value> m_properties;
    Runtime* m_rootRuntime = nullptr;  // set on an attached root only
    bool m_active;
    bool m_shown = false;
    bool m_started = false;
    bool m_modal = false;
    bool m_lifted = false;
    bool m_interactable = true;
    bool m_wantsUpdates = false;
    bool m_wantsFixedUpdates = false;
    int m_layer = -1;  // -1: the parent's
};

}  // namespace engine
