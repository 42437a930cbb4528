/*
 * Swaps the current scene through one pending load. Load and LoadAsync create it, Update raises
 * its progress, and EndOfFrame switches once progress, the caller's permission and the gate allow
 * it. Activate and Unload keep the runtime's root list in step with the scene's lifetime.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/runtime.h"

namespace engine {

void SceneManager::Register(const std::string& name, Factory factory) { m_factories[name] = std::move(factory); }

const std::string& SceneManager::CurrentName() const {
    static const std::string kNone;
    return m_current ? m_current->Name() : kNone;
}

void SceneManager::Load(const std::string& name) {
    auto load = Start(name);
    load->progress = kHeldProgress;
    load->immediate = true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& name) {
    auto load = Start(name);
    onLoadStarted();
    return load;
}

// A newer request replaces a pending one, whose SceneLoad then never becomes done.
std::shared_ptr<SceneLoad> SceneManager::Start(const std::string& name) {
    if (!Has(name)) Runtime::Current().ReportFailure("no scene named " + name);
    m_pending = std::make_shared<SceneLoad>();
    m_pending->scene = name;
    return m_pending;
}

void SceneManager::Update() {
    if (!m_pending) return;
    // An asynchronous load goes 0.3, 0.6, 0.9 and is ready after three updates.
    m_pending->progress = std::min(kHeldProgress, m_pending->progress + kProgressPerFrame);
}

void SceneManager::EndOfFrame() {
    if (!m_pending || m_pending->progress < kHeldProgress || !m_pending->allowSceneActivation) return;
    if (!m_pending->immediate && m_gate && !m_gate()) return;
    // Taken out before activation, so a load requested by the new scene or an onLoaded handler is
    // kept.
    auto load = std::move(m_pending);
    // An unknown name leaves the current scene in place, yet the load still finishes for whoever
    // waits on it.
    if (Has(load->scene)) Activate(load->scene);
    load->progress = 1;
    load->isDone = true;
}

void SceneManager::Activate(const std::string& name) {
    auto& runtime = Runtime::Current();
    if (m_current) {
        // Detaching refreshes the scene's shown state, so it must happen before the scene is
        // destroyed.
        runtime.DetachRoot(*m_current);
        m_current.reset();
    }
    m_current = m_factories.at(name)();
    runtime.AttachRoot(*m_current);
    onLoaded(*m_current);
}

void SceneManager::Unload() {
    m_pending.reset();
    if (!m_current) return;
    Runtime::Current().DetachRoot(*m_current);
    m_current.reset();
}

}  // namespace engine
