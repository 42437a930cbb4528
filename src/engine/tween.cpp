/*
 * Moves values linearly from start to end, calling each tween's setter per update and its
 * completion callback at the end.
 */
#include "engine/tween.h"

#include <algorithm>

namespace engine {

void Tween::Kill(bool complete) {
    if (m_killed) return;
    // Set before the callbacks run, so a Kill from inside them returns at once.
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

void Tweens::Update(double deltaTime) {
    // Callbacks may start tweens and grow m_tweens; iterating a copy keeps the loop valid, and new
    // tweens wait for the next update.
    const auto snapshot = m_tweens;
    for (const auto& tween : snapshot) {
        const auto owner = tween->m_owner.lock();
        if (!owner || !*owner) tween->m_killed = true;
        if (tween->m_killed) continue;
        tween->m_elapsed += deltaTime;
        // A duration of zero or less finishes on the first update.
        const double t = tween->m_duration > 0 ? tween->m_elapsed / tween->m_duration : 1.0;
        const double share = std::min(t, 1.0);
        if (tween->m_setter) tween->m_setter(tween->m_from + (tween->m_to - tween->m_from) * share);
        // The setter may have killed the tween, so the flag is checked again.
        if (t >= 1.0 && !tween->m_killed) {
            tween->m_killed = true;
            if (tween->m_done) tween->m_done();
        }
    }
    std::erase_if(m_tweens, [](const auto& tween) { return tween->m_killed; });
}

}  // namespace engine
