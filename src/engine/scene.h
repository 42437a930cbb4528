// Scenes: one tree of controllers at a time, switched at the end of a frame, optionally loaded
// asynchronously with activation held at 90 % until the caller lets it go.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/callback_list.h"
#include "engine/node.h"
#include "tsl/ordered_map.h"

namespace engine {

/// A scene's root node. Subclasses hold the scene's hub and panels as members.
class Scene : public Node {
public:
    explicit Scene(std::string name) : Node(nullptr, std::move(name)) {}
    /// The view that draws this scene, a QML file name without extension.
    virtual std::string View() const { return Name(); }
};

/// A load in progress. Progress reaches 0.9 over a few frames and stays there while activation is held.
struct SceneLoad {
    std::string scene;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    /// Asked for with `Load`: it switches at the end of the frame, whatever the gate says.
    bool immediate = false;
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;
    static constexpr float kHeldProgress = 0.9f;
    static constexpr float kProgressPerFrame = 0.3f;

    void Register(const std::string& name, Factory factory);
    bool Has(const std::string& name) const { return m_factories.contains(name); }

    /// Switches at the end of this frame.
    void Load(const std::string& name);
    /// Starts a load over the next frames; `onLoadStarted` fires, and the gate is asked before it switches.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);

    Scene* Current() const { return m_current.get(); }
    /// Whether a load has started and not yet switched.
    bool Loading() const { return m_pending != nullptr; }
    const std::string& CurrentName() const;

    /// Fired after a scene became current.
    CallbackList<Scene&> onLoaded;
    /// Fired when a load starts, before any frame ran on it.
    CallbackList<> onLoadStarted;
    /// Asked at the end of a frame whether a load over frames that is ready may switch now; without one it
    /// may. A window lets it once it has drawn the frame that shows the load starting (the loading overlay).
    using Gate = std::function<bool()>;
    void SetActivationGate(Gate gate) { m_gate = std::move(gate); }

    // The frame loop's steps.
    void Update();
    void EndOfFrame();
    /// Destroys the current scene (the runtime's end).
    void Unload();

private:
    void Activate(const std::string& name);
    std::shared_ptr<SceneLoad> Start(const std::string& name);

    tsl::ordered_map<std::string, Factory> m_factories;
    std::unique_ptr<Scene> m_current;
    std::shared_ptr<SceneLoad> m_pending;
    Gate m_gate;
};

}  // namespace engine
