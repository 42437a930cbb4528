/*
 * Builds the yearly events and their trigger rows from table text. MakeEntity copies the raw
 * columns; the model's Init later derives the relation lists, parameter lists, effect records and
 * section, then indexes the rows by pointer in the run state. Record and Relations map a type
 * value to the matching effects or weight changes. Both models guard Init with a flag, so only the
 * first call does any work.
 */
#include "events/yearly_event/daily_event_data.h"

#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "engine/numbers.h"
#include "engine/text.h"

namespace events {

namespace {

constexpr std::int32_t kSectionSpan = 1000;
constexpr std::int32_t kFirstSection = 1;
constexpr std::int32_t kLastSection = 5;
/// The full-width question mark that opens a parameter marker.
constexpr std::string_view kMarker = "？";

void ParseParams(std::vector<StringToStruct>& list, const std::string& text) {
    // Cleared first so that building a row again replaces its parameters, and blank text leaves an
    // empty list.
    list.clear();
    if (engine::TrimView(text).empty()) return;
    core::Global::SetSkillParamsList(list, text);
}

// Copies the effect columns of an answer into the common record, so that answers and results can
// be applied by the same code. The skill is not set here, as it is bound per life from specialID,
// and tag_hasResult stays with the answer.
void FillAnswer(DailyEventChooseAndResultBase& record, const DailyEventData::Answer& answer) {
    record.money = answer.money;
    record.reputation = answer.reputation;
    record.mood = answer.mood;
    record.specialID = answer.specialID;
    record.paramCount = answer.paramCount;
    record.contentSelf = answer.content;
    record.content_special = answer.contentSpecial;
    record.dicRelateEventChangeRate = ParseRelationList(answer.relateEventID, answer.relateEventWeight);
    ParseParams(record.listStringToStruct, answer.param);
}

// Does the same for a result, whose story text takes the place of the answer's label in
// contentSelf. The bingoRate stays in the result columns, because it belongs to the choice between
// two results and not to the effects.
void FillResult(DailyEventChooseAndResultBase& record, const DailyEventData::Result& result) {
    record.money = result.money;
    record.reputation = result.reputation;
    record.mood = result.mood;
    record.specialID = result.specialID;
    record.paramCount = result.paramCount;
    record.contentSelf = result.contentResult;
    record.content_special = result.contentSpecial;
    record.dicRelateEventChangeRate = ParseRelationList(result.relateEventID, result.relateEventWeight);
    ParseParams(record.listStringToStruct, result.param);
}

}  // namespace

DailyEventSection SectionOfEventID(std::int32_t id) {
    const std::int32_t section = id / kSectionSpan;
    // Round thousands belong to no section: 2001 gives 2, while 2000 also divides to 2 but is
    // turned away by the remainder test. Ids below 1000 and from 6000 up fall outside the range.
    if (section < kFirstSection || section > kLastSection || id % kSectionSpan == 0) return DailyEventSection::None;
    return static_cast<DailyEventSection>(section);
}

RelationList ParseRelationList(const std::string& ids, const std::string& weights) {
    RelationList list;
    if (ids.empty()) return list;
    const auto idParts = engine::Split(ids, ";");
    const auto weightParts = engine::Split(weights, ";");
    // Stops at the shorter list: ids "1005;1007;1009" with weights "2;-1" give 1005 a change of +2
    // and 1007 one of -1, and 1009 is dropped.
    for (std::size_t i = 0; i < idParts.size() && i < weightParts.size(); ++i) {
        const auto id = engine::ParseLong(idParts[i]);
        const auto change = engine::ParseDouble(weightParts[i]);
        // Skipping the pair, not just the bad part, keeps later ids lined up with their own
        // weights.
        if (!id || !change) continue;
        // try_emplace does not overwrite, so the first change of a repeated id stands.
        list.try_emplace(static_cast<std::int32_t>(*id), static_cast<float>(*change));
    }
    return list;
}

// Works on a copy of the text, so the markers survive for the next call. A parameter that is
// missing or not a number leaves its marker in place, and so does a marker at or above paramCount:
// with a count of 1, "？0" is filled and "？1" stays.
std::string DailyEventChooseAndResultBase::GetSpecialWord() const {
    std::string text = content_special;
    for (int i = 0; i < paramCount; ++i) {
        const StringToStruct* entry = core::Global::GetParam(listStringToStruct, i, 0);
        if (!entry) continue;
        const auto value = engine::ParseDouble(entry->value);
        if (!value) continue;
        text = engine::ReplaceAll(text, std::string(kMarker) + std::to_string(i), engine::FormatDouble(*value));
    }
    return text;
}

// Each list is built anew from the column text, so the call can be repeated without piling up
// entries. The section comes from the ID, not from the triggerSection column.
void DailyEventData::Init() {
    dicRelateEventChangeRate_event = ParseRelationList(relateEventID_event, relateEventWeight_event);
    FillAnswer(CRBase_Y, yes);
    FillResult(CRBase_Y1, yesOne);
    FillResult(CRBase_Y2, yesTwo);
    FillAnswer(CRBase_N, no);
    FillResult(CRBase_N1, noOne);
    FillResult(CRBase_N2, noTwo);
    sectionType = SectionOfEventID(ID);
}

DailyEventChooseAndResultBase& DailyEventData::Record(DailyEventDataWeiChangeType type) {
    switch (type) {
        case DailyEventDataWeiChangeType::Y1: return CRBase_Y1;
        case DailyEventDataWeiChangeType::Y2: return CRBase_Y2;
        case DailyEventDataWeiChangeType::N: return CRBase_N;
        case DailyEventDataWeiChangeType::N1: return CRBase_N1;
        case DailyEventDataWeiChangeType::N2: return CRBase_N2;
        // A reference has to be returned for each value, so None and EventSelf, which have no
        // effect record, share the Yes record with Y.
        default: return CRBase_Y;
    }
}

const RelationList& DailyEventData::Relations(DailyEventDataWeiChangeType type) const {
    switch (type) {
        case DailyEventDataWeiChangeType::EventSelf: return dicRelateEventChangeRate_event;
        case DailyEventDataWeiChangeType::Y: return CRBase_Y.dicRelateEventChangeRate;
        case DailyEventDataWeiChangeType::Y1: return CRBase_Y1.dicRelateEventChangeRate;
        case DailyEventDataWeiChangeType::Y2: return CRBase_Y2.dicRelateEventChangeRate;
        case DailyEventDataWeiChangeType::N: return CRBase_N.dicRelateEventChangeRate;
        case DailyEventDataWeiChangeType::N1: return CRBase_N1.dicRelateEventChangeRate;
        case DailyEventDataWeiChangeType::N2: return CRBase_N2.dicRelateEventChangeRate;
        case DailyEventDataWeiChangeType::None: break;
    }
    // A shared empty list lets callers loop over None without a test; being static, it outlives
    // the returned reference.
    static const RelationList kNone;
    return kNone;
}

DailyEventData DailyEventDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    auto cell = [&parse](const std::string& column) { return parse.GetFieldValue(column); };
    auto text = [&](const std::string& column) { return Util::ToText(cell(column)); };
    // The suffix completes the column name, so one reader serves both answers: "Yes" reads
    // money_Yes, "No" reads money_No.
    auto readAnswer = [&](const std::string& suffix) {
        DailyEventData::Answer answer;
        answer.content = text("content_" + suffix);
        answer.money = Util::ToDouble(cell("money_" + suffix));
        answer.reputation = Util::ToInt(cell("reputation_" + suffix));
        answer.mood = Util::ToInt(cell("mood_" + suffix));
        answer.contentSpecial = text("contentSpecial_" + suffix);
        answer.specialID = Util::ToInt(cell("specialID_" + suffix));
        answer.paramCount = Util::ToInt(cell("paramCount_" + suffix));
        answer.param = text("param_" + suffix);
        answer.relateEventID = text("relateEventID_" + suffix);
        answer.relateEventWeight = text("relateEventWeight_" + suffix);
        answer.tag_hasResult = Util::ToBool(cell("tag_hasResult_" + suffix));
        return answer;
    };
    // The same scheme with four suffixes: "YesOne" reads bingoRate_YesOne and so on. An answer's
    // label is under content_, a result's story under contentResult_.
    auto readResult = [&](const std::string& suffix) {
        DailyEventData::Result result;
        result.contentResult = text("contentResult_" + suffix);
        result.bingoRate = Util::ToFloat(cell("bingoRate_" + suffix));
        result.money = Util::ToDouble(cell("money_" + suffix));
        result.reputation = Util::ToInt(cell("reputation_" + suffix));
        result.mood = Util::ToInt(cell("mood_" + suffix));
        result.contentSpecial = text("contentSpecial_" + suffix);
        result.specialID = Util::ToInt(cell("specialID_" + suffix));
        result.paramCount = Util::ToInt(cell("paramCount_" + suffix));
        result.param = text("param_" + suffix);
        result.relateEventID = text("relateEventID_" + suffix);
        result.relateEventWeight = text("relateEventWeight_" + suffix);
        return result;
    };
    // Only raw columns are filled here. The section, the effect records and the relation lists
    // keep their defaults until DailyEventData::Init runs.
    DailyEventData row;
    row.ID = Util::ToInt(cell("ID"));
    row.content_event = text("content_event");
    row.triggerSection = Util::ToInt(cell("triggerSection"));
    row.weight = Util::ToFloat(cell("weight"));
    row.relateEventID_event = text("relateEventID_event");
    row.relateEventWeight_event = text("relateEventWeight_event");
    row.yes = readAnswer("Yes");
    row.yesOne = readResult("YesOne");
    row.yesTwo = readResult("YesTwo");
    row.no = readAnswer("No");
    row.noOne = readResult("NoOne");
    row.noTwo = readResult("NoTwo");
    row.dramaS2Ban = Util::ToBool(cell("dramaS2Ban"));
    return row;
}

void DailyEventDataDBModel::Init() {
    if (m_init) return;
    m_init = true;
    auto& run = core::GameDataController::Instance();
    for (auto& row : m_lst) {
        // Must come before the switch below, which reads the sectionType set here.
        row.Init();
        // The dictionaries point into m_lst, so the list must not grow or be reloaded afterwards.
        // If an ID repeats, the later row replaces the earlier one.
        run.dicDailyEventData_all[row.ID] = &row;
        switch (row.sectionType) {
            case DailyEventSection::Section1001: run.dicDailyEventData_1001[row.ID] = &row; break;
            case DailyEventSection::Section2001: run.dicDailyEventData_2001[row.ID] = &row; break;
            case DailyEventSection::Section3001: run.dicDailyEventData_3001[row.ID] = &row; break;
            case DailyEventSection::Section4001: run.dicDailyEventData_4001[row.ID] = &row; break;
            case DailyEventSection::Section5001: run.dicDailyEventData_5001[row.ID] = &row; break;
            // A row outside the five sections is listed only in the dictionary of all events.
            case DailyEventSection::None: break;
        }
    }
}

// The section is not a column: it stays None until Init derives it, and CheckTrigger depends on
// it.
DailyEventTriggerData DailyEventTriggerDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    DailyEventTriggerData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.triggerSection = Util::ToInt(parse.GetFieldValue("triggerSection"));
    row.triggerRate = Util::ToFloat(parse.GetFieldValue("triggerRate"));
    return row;
}

void DailyEventTriggerDataDBModel::Init() {
    if (m_init) return;
    m_init = true;
    for (auto& row : m_lst) {
        // Only these exact ids count, unlike SectionOfEventID, which takes a whole range: 1002 is
        // a first-section event but gives a trigger row no section. Such a row can still be
        // matched by reputation, and then no pool is found to draw from.
        switch (row.ID) {
            case 1001: row.section = DailyEventSection::Section1001; break;
            case 2001: row.section = DailyEventSection::Section2001; break;
            case 3001: row.section = DailyEventSection::Section3001; break;
            case 4001: row.section = DailyEventSection::Section4001; break;
            case 5001: row.section = DailyEventSection::Section5001; break;
            default: row.section = DailyEventSection::None; break;
        }
    }
}

}  // namespace events
