#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

double ApplyEase(Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::OutCubic: {
            const double u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutSine: return -(std::cos(std::numbers::pi * t) - 1) / 2;
        case Ease::OutBack: {
            constexpr double kOvershoot = 1.70158;
            const double u = t - 1;
            return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
        }
    }
    return t;
}

void Tween::Kill(bool complete) {
    if (m_killed) return;
    m_killed = true;
    if (!complete) return;
    if (m_setter) m_setter(m_to);
    if (m_done) m_done();
}

Tween& Tweens::To(const Object& owner, double from, double to, double seconds, std::function<void(double)> setter) {
    auto tween = std::make_shared<Tween>();
    tween->m_owner = owner.LifeToken();
    tween->m_from = from;
    tween->m_to = to;
    tween->m_duration = seconds;
    tween->m_setter = std::move(setter);
    m_tweens.push_back(tween);
    return *tween;
}

void Tweens::KillAll(const Object& owner) {
    const auto token = owner.LifeToken();
    for (auto& tween : m_tweens)
        if (tween->m_owner.lock() == token) tween->m_killed = true;
}

void Tweens::Update(double deltaTime) {
    const auto snapshot = m_tweens;
    for (const auto& tween : snapshot) {
        const auto owner = tween->m_owner.lock();
        if (!owner || !*owner) tween->m_killed = true;
        if (tween->m_killed) continue;
        if (tween->m_delay > 0) {
            tween->m_delay -= deltaTime;
            if (tween->m_delay > 0) continue;
            deltaTime = -tween->m_delay;
            tween->m_delay = 0;
        }
        tween->m_elapsed += deltaTime;
        const double t = tween->m_duration > 0 ? tween->m_elapsed / tween->m_duration : 1.0;
        const double eased = ApplyEase(tween->m_ease, t);
        if (tween->m_setter) tween->m_setter(tween->m_from + (tween->m_to - tween->m_from) * eased);
        if (t >= 1.0 && !tween->m_killed) {
            tween->m_killed = true;
            if (tween->m_done) tween->m_done();
        }
    }
    std::erase_if(m_tweens, [](const auto& tween) { return tween->m_killed; });
}

}  // namespace engine
