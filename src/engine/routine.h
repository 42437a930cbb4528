// Routines are C++20 coroutines run by the frame loop. They wait for a frame, the end of a frame,
// seconds or a condition. Each has an owner and dies with it; those due in one frame resume in the
// order they were started.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace engine {

/// A coroutine that returns nothing. Start it on the scheduler, or `co_await` it from another routine,
/// which then continues when it ends.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept {
            auto next = finished.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_handle); }
    bool Done() const { return !m_handle || m_handle.done(); }
    Handle GetHandle() const { return m_handle; }

    /// Awaiting a routine runs it at once; the awaiting routine continues when it ends, and a failure
    /// in it continues as a failure of the awaiting one.
    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle child;
            bool await_ready() noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
                child.promise().continuation = parent;
                return child;
            }
            void await_resume() {
                if (child && child.promise().error) std::rethrow_exception(child.promise().error);
            }
        };
        return Awaiter{m_handle};
    }

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

/// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};

/// Waits until the end of this frame, after every update and before destruction and scene loads.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};

/// Waits for this many seconds of game time (or of real time), and at least until the next frame.
struct Seconds {
    double seconds;
    bool realtime = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};

/// Waits until the condition holds; it is tested once a frame, first on the next frame.
///
/// Name it before awaiting it (`engine::Until done{...}; co_await done;`): our compiler destroys a
/// lambda made inside a `co_await` expression twice when the routine resumes, which frees what the
/// lambda holds while it is still in use.
struct Until {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};

class Runtime;

class Scheduler {
public:
    using Id = std::uint64_t;

    explicit Scheduler(Runtime& runtime) : m_runtime(runtime) {}
    ~Scheduler();

    /// Runs the routine until it first waits. It belongs to `owner` and ends, without resuming, once
    /// the owner is gone. Gives 0 when it ended before waiting.
    Id Start(const Object& owner, Routine routine, std::string name = {});
    void Stop(Id id);
    void StopAll(const Object& owner);
    bool IsRunning(Id id) const;
    std::size_t Count() const { return m_entries.size(); }

    /// The frame loop's two phases.
    void ResumeDue();
    void ResumeEndOfFrame();

    // For the awaiters.
    void WaitNextFrame(std::coroutine_handle<> handle);
    void WaitEndOfFrame(std::coroutine_handle<> handle);
    void WaitSeconds(std::coroutine_handle<> handle, double seconds, bool realtime);
    void WaitUntil(std::coroutine_handle<> handle, std::function<bool()> condition);

private:
    enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until };
    struct Entry {
        Id id;
        std::string name;
        std::weak_ptr<Object*> owner;
        Routine routine;
        std::coroutine_handle<> resumeAt;
        WaitKind wait = WaitKind::None;
        std::int64_t frame = 0;      // the frame in which the wait began
        std::uint64_t endPhase = 0;  // the end phases run when the wait began
        double until = 0;
        std::function<bool()> condition;
        bool stopped = false;
    };

    Entry& Running();
    bool OwnerGone(const Entry& entry) const;
    bool IsDue(const Entry& entry) const;
    /// Resumes an entry; false when it has ended (done, failed or stopped) and is to be removed.
    bool Resume(Entry& entry);
    void Sweep();

    Runtime& m_runtime;
    std::vector<std::unique_ptr<Entry>> m_entries;  // in the order started
    Entry* m_running = nullptr;
    Id m_nextId = 1;
    std::uint64_t m_endPhases = 0;
};

}  // namespace engine
