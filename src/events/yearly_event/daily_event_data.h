// The yearly random events: one row per story, with two answers (Yes and No), up to four drawn results,
// the odds of the results, and relation lists that shift the draw weights of other events. Each answer
// and each result carries its effects in an effect record.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/tables/abstract_db_model.h"
#include "foundation/tables/string_to_struct.h"
#include "tsl/ordered_map.h"

namespace events {

class DailyEventData;

enum class DailyEventSection : std::int32_t {
    None = 0,
    Section1001 = 1,
    Section2001 = 2,
    Section3001 = 3,
    Section4001 = 4,
    Section5001 = 5,
};

/// The section of an event or trigger id: 1001-1999 the first ... 5001-5999 the fifth, else None.
DailyEventSection SectionOfEventID(std::int32_t id);

/// Which relation list to apply.
enum class DailyEventDataWeiChangeType : std::int32_t { None = 0, EventSelf, Y, Y1, Y2, N, N1, N2 };

/// Event id to weight change, in the order the table lists them.
using RelationList = tsl::ordered_map<std::int32_t, float>;

/// Pairs the ";"-separated ids with the weight changes at the same positions; a pair with an empty part
/// is skipped. A repeated id keeps its first change.
RelationList ParseRelationList(const std::string& ids, const std::string& weights);

/// The effects of one answer or one result.
class DailyEventChooseAndResultBase {
public:
    using Skill = std::function<void(DailyEventData&)>;

    double money = 0;
    std::int32_t reputation = 0;
    std::int32_t mood = 0;
    /// The answer's label key, or the result's story key.
    std::string contentSelf;
    std::int32_t specialID = 0;
    /// Text with markers "？0", "？1"..., shown as it stands.
    std::string content_special;
    std::int32_t paramCount = 0;
    RelationList dicRelateEventChangeRate;
    std::vector<StringToStruct> listStringToStruct;
    /// Bound at life start from `specialID`; not part of a copy.
    Skill skill;

    /// The cash change: a gain raised by `gainRaise` (partner 2006), a loss as it is.
    double Money(double gainRaise) const { return money > 0 ? money * (1 + gainRaise) : money; }
    /// The special text with every marker i below `paramCount` replaced by parameter (i, 0).
    std::string GetSpecialWord() const;
};

class DailyEventData : public AbstractEntity {
public:
    std::string content_event;
    std::int32_t triggerSection = 0;
    float weight = 0;
    std::string relateEventID_event, relateEventWeight_event;

    /// The eleven columns of an answer.
    struct Answer {
        std::string content;
        double money = 0;
        std::int32_t reputation = 0, mood = 0;
        std::string contentSpecial;
        std::int32_t specialID = 0, paramCount = 0;
        std::string param, relateEventID, relateEventWeight;
        bool tag_hasResult = false;
    };
    /// The eleven columns of a result.
    struct Result {
        std::string contentResult;
        float bingoRate = 0;
        double money = 0;
        std::int32_t reputation = 0, mood = 0;
        std::string contentSpecial;
        std::int32_t specialID = 0, paramCount = 0;
        std::string param, relateEventID, relateEventWeight;
    };
    Answer yes, no;
    Result yesOne, yesTwo, noOne, noTwo;
    bool dramaS2Ban = false;

    // Built after loading.
    float rollRate = 0;
    DailyEventSection sectionType = DailyEventSection::None;
    DailyEventChooseAndResultBase CRBase_Y, CRBase_Y1, CRBase_Y2, CRBase_N, CRBase_N1, CRBase_N2;
    RelationList dicRelateEventChangeRate_event;

    bool tag_hasResult_Yes() const { return yes.tag_hasResult; }
    bool tag_hasResult_No() const { return no.tag_hasResult; }
    float bingoRate_YesOne() const { return yesOne.bingoRate; }
    float bingoRate_NoOne() const { return noOne.bingoRate; }

    /// Builds the relation lists, the parameter lists and the six effect records from the columns.
    void Init();
    /// The effect record of an answer or a result.
    DailyEventChooseAndResultBase& Record(DailyEventDataWeiChangeType type);
    /// The relation list of a type (the event's own for EventSelf).
    const RelationList& Relations(DailyEventDataWeiChangeType type) const;
};

class DailyEventDataDBModel : public AbstractDBModel<DailyEventDataDBModel, DailyEventData> {
public:
    std::string FileName() const override { return "DailyEvent/DailyEventData.data"; }
    DailyEventData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// Builds every row and indexes it in the run state's event dictionaries.
    void Init();

private:
    bool m_init = false;
};

class DailyEventTriggerData : public AbstractEntity {
public:
    /// The row applies while the hero's reputation is below this bound.
    std::int32_t triggerSection = 0;
    /// Percent chance of an event.
    float triggerRate = 0;
    /// From the id: 1001 the first section ... 5001 the fifth; any other id None.
    DailyEventSection section = DailyEventSection::None;
};

class DailyEventTriggerDataDBModel : public AbstractDBModel<DailyEventTriggerDataDBModel, DailyEventTriggerData> {
public:
    std::string FileName() const override { return "DailyEvent/DailyEventTriggerData.data"; }
    DailyEventTriggerData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    void Init();

private:
    bool m_init = false;
};

}  // namespace events
