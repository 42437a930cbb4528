// Value tweens for view-side motion that the rules wait on (a number counting up, a panel sliding in).
// A tween belongs to an owner and dies with it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/object.h"

namespace engine {

class Tween {
public:
    Tween& OnComplete(std::function<void()> done) {
        m_done = std::move(done);
        return *this;
    }
    /// Stops the tween; with `complete` it first jumps to the end and calls OnComplete.
    void Kill(bool complete = false);

private:
    friend class Tweens;
    std::weak_ptr<Object*> m_owner;
    double m_from = 0;
    double m_to = 0;
    double m_duration = 0;
    double m_elapsed = 0;
    std::function<void(double)> m_setter;
    std::function<void()> m_done;
    bool m_killed = false;
};

class Tweens {
public:
    /// Moves a value from `from` to `to` over `seconds` of game time, calling `setter` each frame.
    Tween& To(const Object& owner, double from, double to, double seconds, std::function<void(double)> setter);
    /// Advances every tween; called once a frame.
    void Update(double deltaTime);
    std::size_t Count() const { return m_tweens.size(); }

private:
    std::vector<std::shared_ptr<Tween>> m_tweens;
};

}  // namespace engine
