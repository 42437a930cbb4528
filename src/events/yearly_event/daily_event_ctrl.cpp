/*
 * Decides whether a life meets a yearly event and which one. Init copies the run's events into an
 * owning map and sorts pointers to them into the five pools, so it has to run before ActDailyEvent
 * can draw anything. ActDailyEvent checks the bans, lets CheckHappen pick the section and roll the
 * chance, then hands a weighted draw to the panel. The panel's weight changes reach the same
 * copies through Find and so shape later draws.
 */
#include "events/yearly_event/daily_event_ctrl.h"

#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "events/common/events_context.h"
#include "events/scenarios/drama_ctrl.h"

namespace events {

namespace {

constexpr int kSkillLog1001 = 1001, kSkillLog1002 = 1002, kSkillLog1003 = 1003;

std::string LoggedParam(const DailyEventData& event, int skillID) {
    const StringToStruct* entry = core::Global::GetParam(event.CRBase_Y1.listStringToStruct, skillID, 0);
    // A missing entry logs a placeholder word, as GetParam may return null.
    return entry ? entry->value : std::string("无");
}

}  // namespace

void DailyEventSkill::GetSkill(int specialID, DailyEventChooseAndResultBase::Skill& skill) const {
    switch (specialID) {
        case kSkillLog1001: skill = &DailyEventSkill::Skill1001; break;
        case kSkillLog1002: skill = &DailyEventSkill::Skill1002; break;
        case kSkillLog1003: skill = &DailyEventSkill::Skill1003; break;
        default: break;
    }
}

void DailyEventSkill::Skill1001(DailyEventData& event) {
    engine::Log().info("年度事件 {} 特殊技能1001：参数 {}", event.ID, LoggedParam(event, 0));
}
void DailyEventSkill::Skill1002(DailyEventData& event) {
    engine::Log().info("年度事件 {} 特殊技能1002：参数 {} 与 {}", event.ID, LoggedParam(event, 0),
                       LoggedParam(event, 1));
}
void DailyEventSkill::Skill1003(DailyEventData& event) {
    engine::Log().info("年度事件 {} 特殊技能1003：参数 {}", event.ID, LoggedParam(event, 0));
}

TriggerCheck CheckTrigger(const std::vector<DailyEventTriggerData>& rows, int reputation, float extraPoints) {
    TriggerCheck check;
    float rate = 0;
    for (const auto& row : rows) {
        // A reputation equal to the bound moves on to the next row: with bounds 100 and 300,
        // reputation 100 takes the second. If no row fits, the section stays None and the chance
        // is the extra points alone.
        if (row.triggerSection <= reputation) continue;
        rate = row.triggerRate;
        check.section = row.section;
        break;
    }
    check.chance = rate + extraPoints;
    return check;
}

DailyEventCtrl::DailyEventCtrl(engine::Node* parent) : engine::Panel(parent, "dailyEventCtrl") {}

DailyEventPool* DailyEventCtrl::Pool(DailyEventSection section) {
    // Sections 1 to 5 become indexes 0 to 4; None becomes -1 and gives null.
    const int index = static_cast<int>(section) - 1;
    if (index < 0 || index >= static_cast<int>(m_pools.size())) return nullptr;
    return &m_pools[static_cast<std::size_t>(index)];
}

DailyEventData* DailyEventCtrl::Find(int id) {
    const auto found = dicDailyEventData_all.find(id);
    return found == dicDailyEventData_all.end() ? nullptr : found->second.get();
}

void DailyEventCtrl::Init() {
    dicDailyEventData_all.clear();
    // The pools hold raw pointers into the map just cleared, so they must be emptied with it.
    for (auto& pool : m_pools) pool = {};
    curData = nullptr;
    const bool banS2 = CurrentRules().tag_s2_banPartOfDailyEvent;
    for (const auto& [id, event] : Run().dicDailyEventData_all) {
        if (!event || (event->dramaS2Ban && banS2)) continue;
        // Weights, roll rates and skills change during a life, so each life works on copies.
        // Holding them by unique_ptr keeps their addresses fixed while the map grows, which the
        // pool pointers rely on.
        auto copy = std::make_unique<DailyEventData>(*event);
        dicDailyEventData_all[id] = std::move(copy);
    }
    for (auto& [id, event] : dicDailyEventData_all) {
        for (auto type :
             {DailyEventDataWeiChangeType::Y, DailyEventDataWeiChangeType::Y1, DailyEventDataWeiChangeType::Y2,
              DailyEventDataWeiChangeType::N, DailyEventDataWeiChangeType::N1, DailyEventDataWeiChangeType::N2}) {
            auto& record = event->Record(type);
            // GetSkill leaves the record untouched for an id it does not know, so the skill is
            // emptied first.
            record.skill = nullptr;
            dailyEventSkill.GetSkill(record.specialID, record.skill);
        }
        // An event without a section can still be found by id but is never drawn.
        if (DailyEventPool* pool = Pool(event->sectionType)) pool->pool.push_back(event.get());
    }
}

bool DailyEventCtrl::CheckHappen() {
    const auto& hero = Hero();
    const float extra =
        static_cast<float>(hero.adjDailyTriggerRate_fere2003) + hero.adjTalent1008 + hero.adjHouse_1010_0;
    const TriggerCheck check =
        CheckTrigger(DailyEventTriggerDataDBModel::Instance().GetList(), hero.GetReputation(), extra);
    // Stored even when the roll fails, because a forced event still needs its section.
    curSection = check.section;
    // The draw is a whole number from 0 to 99, so a chance of 30 passes on 0 to 29.
    return check.chance > static_cast<float>(engine::Runtime::Current().Rng().Range(0, 100));
}

DailyEventData* DailyEventCtrl::GetRollDailyEventData(DailyEventPool& pool) {
    // Roll rates are rebuilt before each pick, since relation lists may have moved the weights
    // since the last one.
    const float total = pool.AllocateRollRate();
    const float r = engine::Runtime::Current().Rng().Range(0.0f, total);
    return pool.Pick(r);
}

void DailyEventCtrl::ActDailyEvent(bool tag_mustBingo) {
    if (FirstPlayMode()) return;
    const DramaRuleFlags& rules = CurrentRules();
    if (rules.BansDailyEvent() || tag_ignore) return;
    // Called before the forcing flags are looked at because it also sets curSection. The bans
    // above win over forcing.
    const bool passed = CheckHappen();
    if (!passed && !tag_mustBingo && !rules.tag_s2_mustMeetDailyEvent) return;
    core::GameHintCtrl* hints = Hints();
    if (hints) hints->tag_ShowDailyEvent = true;
    DailyEventPool* pool = Pool(curSection);
    DailyEventData* drawn = pool ? GetRollDailyEventData(*pool) : nullptr;
    // Even a forced call can end here, when no section fits the reputation or its pool has nothing
    // drawable; curData then keeps the previous event.
    if (!drawn) {
        if (hints) hints->tag_ShowDailyEvent = false;
        return;
    }
    curData = drawn;
    dailyEventShow.Init(*curData);
}

}  // namespace events
