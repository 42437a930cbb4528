// The device clock moved to a chosen day and running at its own pace, for window tests whose features
// depend on the weekday (the scenario of the day) while frames still take real time.
#pragma once

#include <chrono>

#include "engine/clock.h"

namespace test {

class ShiftedClock final : public engine::Clock {
public:
    explicit ShiftedClock(engine::WallTime day) : m_offset(day - std::chrono::system_clock::now()) {}
    engine::WallTime Now() const override { return std::chrono::system_clock::now() + m_offset; }
    double Monotonic() const override { return m_steady.Monotonic(); }

private:
    std::chrono::system_clock::duration m_offset;
    engine::SystemClock m_steady;
};

/// A day of the first week of March 2027 at noon, UTC: the 1st is a Monday, scenario 1's day.
inline engine::WallTime MarchDay(int dayOfMonth) {
    using namespace std::chrono;
    return sys_days{year{2027} / March / dayOfMonth} + hours{12};
}

}  // namespace test
