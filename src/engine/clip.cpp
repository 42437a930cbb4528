/*
 * Plays named clips: the library keeps each clip's events in time order, and the animator moves
 * its time through them, firing events and publishing its state as node properties. A handler may
 * start or stop a clip, so after each event the code checks that m_clip is still the clip it was
 * playing, and leaves if not.
 */
#include "engine/clip.h"

#include <algorithm>

#include "engine/runtime.h"

namespace engine {

void ClipLibrary::Add(Clip clip) {
    // The time 0 loops stop at the first later event and so need this order; a stable sort keeps
    // events of equal time as given.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    std::string name = clip.name;
    m_clips.insert_or_assign(std::move(name), std::move(clip));
}

const Clip* ClipLibrary::Find(const std::string& name) const {
    const auto found = m_clips.find(name);
    return found == m_clips.end() ? nullptr : &found->second;
}

Animator::Animator(Node* parent, std::string name, bool active) : Node(parent, std::move(name), active) {
    WantUpdates();
    Set("clip", std::string());
    Set("progress", 0.0);
}

const std::string& Animator::Current() const {
    static const std::string kNone;
    return m_clip ? m_clip->name : kNone;
}

void Animator::Play(const std::string& clip) {
    const Clip* found = Runtime::Current().Clips().Find(clip);
    if (!found) {
        Runtime::Current().ReportFailure("no clip named " + clip + " for " + Path());
        // An unknown clip still reports its end, and the clip already playing goes on.
        onFinished(clip);
        return;
    }
    m_clip = found;
    m_time = 0;
    Set("clip", clip);
    Set("progress", 0.0);
    Set("serial", ++m_serial);
    // Events at time 0 fire as the clip starts.
    for (const auto& event : m_clip->events) {
        if (event.time > 0) break;
        onEvent(event.name);
        if (m_clip != found) return;
    }
}

void Animator::Stop() {
    m_clip = nullptr;
    Set("clip", std::string());
}

void Animator::FireEvents(double from, double to) {
    const Clip* playing = m_clip;
    for (const auto& event : playing->events) {
        // The start is excluded and the end included, so an event on a frame boundary fires once.
        if (event.time > from && event.time <= to) {
            onEvent(event.name);
            if (m_clip != playing) return;  // the handler started another clip or stopped this one
        }
    }
}

void Animator::OnUpdate(double deltaTime) {
    if (!m_clip) return;
    const Clip* playing = m_clip;
    double remaining = deltaTime;
    // A long frame may pass several loops, or the end: every event inside it still fires once per pass.
    while (m_clip == playing && remaining > 0) {
        // A looping clip of length 1 at 0.8 with a frame of 0.5 plays to 1, wraps and ends at 0.3.
        const double end = std::min(m_time + remaining, playing->length);
        FireEvents(m_time, end);
        if (m_clip != playing) return;
        remaining -= end - m_time;
        m_time = end;
        if (m_time < playing->length) break;
        if (!playing->loop) {
            Set("progress", 1.0);
            // Cleared before onFinished, so a clip started by that handler is not wiped.
            m_clip = nullptr;
            Set("clip", std::string());
            onFinished(playing->name);
            return;
        }
        m_time = 0;
        // A loop without length uses up no time, so the while would never end.
        if (playing->length <= 0) break;
        // Events at the start of a loop fire again as it wraps.
        for (const auto& event : playing->events) {
            if (event.time > 0) break;
            onEvent(event.name);
            if (m_clip != playing) return;
        }
    }
    if (m_clip == playing) Set("progress", playing->length > 0 ? m_time / playing->length : 1.0);
}

}  // namespace engine
