/*
 * Draws an event by cumulative weight and holds shown ones back until a refill. AllocateRollRate
 * must run before Pick, with no weight change between them.
 */
#include "events/yearly_event/daily_event_pool.h"

#include <algorithm>

namespace events {

float DailyEventPool::AllocateRollRate() {
    float total = 0;
    for (DailyEventData* event : pool) {
        if (event->weight < 0) continue;
        // Weights 2, 3 and 5 get starts 0, 2 and 5 and a total of 10.
        event->rollRate = total;
        total += event->weight;
    }
    return total;
}

DailyEventData* DailyEventPool::Pick(float r) const {
    // Candidates keep pool order, which is also ascending by rollRate.
    std::vector<DailyEventData*> candidates;
    for (DailyEventData* event : pool)
        if (event->weight >= 0) candidates.push_back(event);
    for (std::size_t i = candidates.size(); i-- > 0;) {
        DailyEventData* event = candidates[i];
        if (r < event->rollRate) continue;
        // A draw of 4 lands on the second of those events; the last has no upper bound, so r equal
        // to the total still hits it.
        if (i + 1 == candidates.size() || r < candidates[i + 1]->rollRate) return event;
    }
    return nullptr;
}

bool DailyEventPool::HasDrawable() const {
    return std::any_of(pool.begin(), pool.end(), [](const DailyEventData* event) { return event->weight >= 0; });
}

void DailyEventPool::MarkShown(DailyEventData& event) {
    std::erase(pool, &event);
    backup.push_back(&event);
    if (HasDrawable()) return;
    // Events of negative weight never left the pool, so the returning ones line up behind them.
    pool.insert(pool.end(), backup.begin(), backup.end());
    backup.clear();
}

}  // namespace events
