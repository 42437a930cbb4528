// The draw of the yearly event within one section, on plain lists: a cumulative-weight pick over the
// events of weight 0 or more, and the no-repeat rule, by which a shown event waits in the section's
// backup list until every drawable event of the section has come once.
#pragma once

#include <vector>

#include "events/yearly_event/daily_event_data.h"

namespace events {

/// One section: the events that can still be drawn, and those shown since the last refill.
struct DailyEventPool {
    std::vector<DailyEventData*> pool;
    std::vector<DailyEventData*> backup;

    /// The total weight of the drawable events (weight 0 or more), after giving each its `rollRate`.
    float AllocateRollRate();
    /// The event a draw r in [0, total] lands on; null when nothing is drawable.
    DailyEventData* Pick(float r) const;
    /// Moves a shown event to the end of the backup list; when nothing drawable is left in the pool,
    /// the backup list returns to it in the order shown.
    void MarkShown(DailyEventData& event);
    bool HasDrawable() const;
};

/// Adds each change of a relation list to the weight of that event, when the life has it.
template <class Lookup>
void ChangeWeight(const RelationList& relations, Lookup lookup) {
    for (const auto& [id, change] : relations)
        if (DailyEventData* event = lookup(id)) event->weight += change;
}

}  // namespace events
