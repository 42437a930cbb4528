// The yearly random event of a life: its per-life copies of the events, the five section pools, the
// trigger check by reputation and the weighted draw. The year turn asks for one event a year; scenario
// S2, banquet skill 2003 and heirloom skill 3004 ask too.
#pragma once

#include <array>
#include <memory>

#include "engine/widgets.h"
#include "events/yearly_event/daily_event_pool.h"
#include "events/yearly_event/daily_event_show.h"
#include "tsl/ordered_map.h"

namespace events {

/// The special skills that an effect record may name: they only write a log line.
class DailyEventSkill {
public:
    /// Binds skill 1001, 1002 or 1003 to a record; any other id binds nothing.
    void GetSkill(int specialID, DailyEventChooseAndResultBase::Skill& skill) const;
    static void Skill1001(DailyEventData& event);
    static void Skill1002(DailyEventData& event);
    static void Skill1003(DailyEventData& event);
};

/// The trigger check on plain values: the first row whose bound is above the reputation gives the
/// rate and the section; the extra points of partner 2003, talent 1008 and house 1010 are added.
struct TriggerCheck {
    float chance = 0;
    DailyEventSection section = DailyEventSection::None;
};
TriggerCheck CheckTrigger(const std::vector<DailyEventTriggerData>& rows, int reputation, float extraPoints);

class DailyEventCtrl : public engine::Panel {
public:
    explicit DailyEventCtrl(engine::Node* parent);

    DailyEventShow dailyEventShow{this, *this};
    DailyEventSkill dailyEventSkill;
    /// This life's events by id.
    tsl::ordered_map<int, std::unique_ptr<DailyEventData>> dicDailyEventData_all;
    DailyEventSection curSection = DailyEventSection::None;
    DailyEventData* curData = nullptr;
    /// When set, no event ever comes; nothing sets it.
    bool tag_ignore = false;

    /// Copies the events for the life (S2-banned ones left out in S2), binds their skills and fills
    /// the pools in table order.
    void Init();
    /// Asks for one event; `tag_mustBingo` skips the chance roll.
    void ActDailyEvent(bool tag_mustBingo);
    /// The trigger check: sets `curSection` and tells whether the chance passed.
    bool CheckHappen();
    /// Draws from a pool; null when nothing is drawable.
    DailyEventData* GetRollDailyEventData(DailyEventPool& pool);

    /// The pool of a section, or null for None.
    DailyEventPool* Pool(DailyEventSection section);
    /// This life's event of an id, or null.
    DailyEventData* Find(int id);

private:
    std::array<DailyEventPool, 5> m_pools;
};

}  // namespace events
