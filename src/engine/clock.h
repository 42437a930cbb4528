// Wall and frame time are injected, so a test can step through a month in a second.
#pragma once

#include <chrono>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

class Clock {
public:
    virtual ~Clock() = default;
    /// The device clock, in UTC. It may jump back or far ahead; callers keep the later stamp.
    virtual WallTime Now() const = 0;
    /// Seconds since some fixed moment, never going back; frames measure their length on it.
    virtual double Monotonic() const = 0;
};

class SystemClock final : public Clock {
public:
    WallTime Now() const override { return std::chrono::system_clock::now(); }
    double Monotonic() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

/// A clock that moves only when told: `Advance` moves both times, `SetNow` only the wall clock.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(WallTime now) : m_now(now) {}

    WallTime Now() const override { return m_now; }
    double Monotonic() const override { return m_monotonic; }

    void Advance(double seconds) {
        m_monotonic += seconds;
        m_now +=
            std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    }
    void SetNow(WallTime now) { m_now = now; }

private:
    WallTime m_now;
    double m_monotonic = 1000.0;
};

}  // namespace engine
