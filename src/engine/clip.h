// Clips are data: a length, whether they loop, and named events at times. The engine plays them, so
// the events that drive rules fire with no window and across a long frame; a view only draws progress.
#pragma once

#include <string>
#include <vector>

#include "engine/callback_list.h"
#include "engine/node.h"
#include "tsl/ordered_map.h"

namespace engine {

struct ClipEvent {
    double time = 0;
    std::string name;
};

struct Clip {
    std::string name;
    double length = 0;
    bool loop = false;
    std::vector<ClipEvent> events;  // by time
};

class ClipLibrary {
public:
    void Add(Clip clip);
    const Clip* Find(const std::string& name) const;
    std::size_t Size() const { return m_clips.size(); }

private:
    tsl::ordered_map<std::string, Clip> m_clips;
};

/// Plays clips by name. Its view reads `clip`, `progress` (0 to 1) and `serial` (which rises with every
/// start, so a restarted clip restarts on screen too).
class Animator : public Node {
public:
    Animator(Node* parent, std::string name, bool active = true);

    /// Starts a clip from its beginning. An unknown clip is reported and ends at once.
    void Play(const std::string& clip);
    void Stop();
    bool IsPlaying() const { return m_clip != nullptr; }
    bool IsPlaying(const std::string& clip) const { return m_clip && m_clip->name == clip; }
    const std::string& Current() const;

    /// An event's name as the clip reaches it.
    CallbackList<const std::string&> onEvent;
    /// A clip that does not loop has ended.
    CallbackList<const std::string&> onFinished;

    void OnUpdate(double deltaTime) override;
    /// An animator whose object is hidden stops, as the clip would on screen.
    void OnHidden() override { Stop(); }

private:
    void FireEvents(double from, double to);

    const Clip* m_clip = nullptr;
    double m_time = 0;
    double m_serial = 0;
};

}  // namespace engine
