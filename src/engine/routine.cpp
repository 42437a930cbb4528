/*
 * Runs coroutines in step with the frame loop. An awaiter hands its coroutine to the current
 * runtime's scheduler, which notes on the running entry where to resume and what to wait for.
 * ResumeDue and ResumeEndOfFrame walk the entries in start order, resume those that are due and
 * mark the ended ones as stopped. Until the scheduler itself is destroyed, entries are removed
 * only by Sweep, which does nothing while a routine runs, so no coroutine frame is destroyed from
 * inside itself.
 */
#include "engine/routine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime.h"

namespace engine {

void NextFrame::await_suspend(std::coroutine_handle<> handle) const {
    Runtime::Current().Routines().WaitNextFrame(handle);
}
void EndOfFrame::await_suspend(std::coroutine_handle<> handle) const {
    Runtime::Current().Routines().WaitEndOfFrame(handle);
}
void Seconds::await_suspend(std::coroutine_handle<> handle) const {
    Runtime::Current().Routines().WaitSeconds(handle, seconds, realtime);
}
void Until::await_suspend(std::coroutine_handle<> handle) const {
    Runtime::Current().Routines().WaitUntil(handle, condition);
}

Scheduler::~Scheduler() {
    // Frames are destroyed oldest first, without resuming.
    m_entries.clear();
}

Scheduler::Id Scheduler::Start(const Object& owner, Routine routine, std::string name) {
    // Ids count up from 1, so 0 is free to mean that nothing is running.
    if (!routine.Valid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = m_nextId++;
    entry->name = std::move(name);
    entry->owner = owner.LifeToken();
    entry->resumeAt = routine.GetHandle();
    entry->routine = std::move(routine);
    // Stays valid if the routine starts others and the vector grows: the vector holds pointers,
    // and the entry itself does not move.
    Entry& started = *entry;
    m_entries.push_back(std::move(entry));
    const Id id = started.id;
    if (!Resume(started)) {
        started.stopped = true;  // ended before waiting: nothing will ever resume it
        Sweep();
        return 0;
    }
    return id;
}

void Scheduler::Stop(Id id) {
    for (auto& entry : m_entries)
        if (entry->id == id) entry->stopped = true;
    // Called from inside a routine, this only marks the entry; a sweep after the routine has
    // suspended or ended removes it.
    if (!m_running) Sweep();
}

void Scheduler::StopAll(const Object& owner) {
    const auto token = owner.LifeToken();
    for (auto& entry : m_entries)
        if (entry->owner.lock() == token) entry->stopped = true;
    if (!m_running) Sweep();
}

bool Scheduler::IsRunning(Id id) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [id](const auto& entry) { return entry->id == id && !entry->stopped; });
}

Scheduler::Entry& Scheduler::Running() {
    if (!m_running) throw std::logic_error("a routine waited outside the scheduler");
    return *m_running;
}

void Scheduler::WaitNextFrame(std::coroutine_handle<> handle) {
    Entry& entry = Running();
    // The handle may belong to a routine awaited by the entry's own. If A awaits B and B waits,
    // resumeAt is B's handle while entry.routine is still A; B's end then continues A.
    entry.resumeAt = handle;
    entry.wait = WaitKind::NextFrame;
    entry.frame = m_runtime.FrameCount();
}

void Scheduler::WaitEndOfFrame(std::coroutine_handle<> handle) {
    Entry& entry = Running();
    entry.resumeAt = handle;
    entry.wait = WaitKind::EndOfFrame;
    entry.endPhase = m_endPhases;
}

void Scheduler::WaitSeconds(std::coroutine_handle<> handle, double seconds, bool realtime) {
    Entry& entry = Running();
    entry.resumeAt = handle;
    entry.wait = realtime ? WaitKind::RealSeconds : WaitKind::Seconds;
    entry.frame = m_runtime.FrameCount();
    entry.until = (realtime ? m_runtime.UnscaledTime() : m_runtime.Time()) + seconds;
}

void Scheduler::WaitUntil(std::coroutine_handle<> handle, std::function<bool()> condition) {
    Entry& entry = Running();
    entry.resumeAt = handle;
    entry.wait = WaitKind::Until;
    entry.frame = m_runtime.FrameCount();
    entry.condition = std::move(condition);
}

bool Scheduler::OwnerGone(const Entry& entry) const {
    const auto token = entry.owner.lock();
    // The owner counts as gone both when its token has expired and when the token still exists but
    // holds null.
    return !token || !*token;
}

bool Scheduler::IsDue(const Entry& entry) const {
    const auto frame = m_runtime.FrameCount();
    switch (entry.wait) {
        // Comparing frames makes each of these waits last into a later frame: Seconds{0} begun in
        // frame 10 is due in frame 11 at the earliest. It also comes first in the Until case, so
        // the condition is not called in the frame where the wait began.
        case WaitKind::NextFrame: return frame > entry.frame;
        case WaitKind::Seconds: return frame > entry.frame && m_runtime.Time() >= entry.until;
        case WaitKind::RealSeconds: return frame > entry.frame && m_runtime.UnscaledTime() >= entry.until;
        case WaitKind::Until: return frame > entry.frame && entry.condition && entry.condition();
        case WaitKind::EndOfFrame:
        case WaitKind::None: return false;
    }
    return false;
}

bool Scheduler::Resume(Entry& entry) {
    if (entry.stopped || OwnerGone(entry)) return false;
    entry.wait = WaitKind::None;
    // Resume nests when a running routine starts another. Restoring the outer entry lets that
    // routine's next wait be recorded on its own entry.
    Entry* outer = m_running;
    m_running = &entry;
    entry.resumeAt.resume();
    m_running = outer;
    // Looking at the outermost promise is enough: a failure in an awaited routine is rethrown in
    // the one awaiting it, and reaches this promise unless caught on the way.
    const auto& promise = entry.routine.GetHandle().promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& error) {
            m_runtime.ReportFailure("routine " + entry.name + ": " + error.what());
        } catch (...) {
            m_runtime.ReportFailure("routine " + entry.name + ": unknown failure");
        }
        return false;
    }
    // The routine may have stopped itself or lost its owner while it ran, so being suspended does
    // not by itself mean it goes on.
    return !entry.routine.Done() && !entry.stopped && !OwnerGone(entry);
}

void Scheduler::ResumeDue() {
    // Entries started during this pass wait for a later frame, so a snapshot of the count suffices.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count && i < m_entries.size(); ++i) {
        Entry& entry = *m_entries[i];
        if (entry.stopped || OwnerGone(entry)) {
            entry.stopped = true;
            continue;
        }
        if (IsDue(entry) && !Resume(entry)) entry.stopped = true;
    }
    Sweep();
}

void Scheduler::ResumeEndOfFrame() {
    // With m_endPhases at 5, a wait begun during the updates records 5 and is resumed here, as 5
    // <= 5. The counter is already 6 by then, so a routine that waits for the end of frame again
    // during this pass records 6 and is left for the next one.
    const std::uint64_t phase = m_endPhases++;
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count && i < m_entries.size(); ++i) {
        Entry& entry = *m_entries[i];
        if (entry.stopped || OwnerGone(entry)) {
            entry.stopped = true;
            continue;
        }
        if (entry.wait == WaitKind::EndOfFrame && entry.endPhase <= phase && !Resume(entry)) entry.stopped = true;
    }
    Sweep();
}

void Scheduler::Sweep() {
    if (m_running) return;
    // Destroying a frame may destroy objects whose routines are then stopped too; loop until settled.
    while (true) {
        auto first = std::find_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return e->stopped; });
        if (first == m_entries.end()) return;
        // Stopped entries are moved out before any is destroyed. A destructor run by a dying frame
        // may call Stop or StopAll and so sweep again, which is harmless once m_entries is no
        // longer being walked.
        std::vector<std::unique_ptr<Entry>> ended;
        for (auto it = first; it != m_entries.end();) {
            if ((*it)->stopped) {
                ended.push_back(std::move(*it));
                it = m_entries.erase(it);
            } else {
                ++it;
            }
        }
        ended.clear();
    }
}

}  // namespace engine
