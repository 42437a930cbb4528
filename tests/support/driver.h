// What a play test does, as a player would: tap, drag, type, let time pass, look. One script runs on
// the headless runtime or, through the window's driver, with real mouse events in an offscreen window.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/widgets.h"

namespace test {

class Driver {
public:
    virtual ~Driver() = default;
    /// Taps the node as a player would; false when a player could not (hidden, covered, disabled).
    virtual bool Tap(engine::Node& node) = 0;
    virtual bool Drag(engine::Slider& slider, float value) = 0;
    virtual bool Type(engine::InputField& field, const std::string& text) = 0;
    /// Lets game time pass in frames of a sixtieth of a second.
    virtual void Wait(double seconds) = 0;
    /// Leaves a picture of the screen under build/screens/<name>.png; a headless driver draws none.
    virtual void Picture(const std::string& name) = 0;
};

/// Taps straight into the runtime, on a stepped clock.
class HeadlessDriver final : public Driver {
public:
    using Step = void (*)(void* context, double seconds);
    HeadlessDriver(void* context, Step step) : m_context(context), m_step(step) {}

    bool Tap(engine::Node& node) override { return Settle(engine::Runtime::Current().Tap(node)); }
    bool Drag(engine::Slider& slider, float value) override {
        return Settle(engine::Runtime::Current().Drag(slider, value));
    }
    bool Type(engine::InputField& field, const std::string& text) override {
        return Settle(engine::Runtime::Current().Type(field, text));
    }
    void Wait(double seconds) override { m_step(m_context, seconds); }
    void Picture(const std::string&) override {}

private:
    /// A tap is followed by one frame, as a window would draw one.
    bool Settle(bool delivered) {
        m_step(m_context, 1.0 / 60.0);
        return delivered;
    }
    void* m_context;
    Step m_step;
};

}  // namespace test
