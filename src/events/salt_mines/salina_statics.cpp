/*
 * Keeps the salt-mine table rows within reach and assembles the rules of a life from them. Load
 * must run first: until then the pointers are null, and Rules leaves the table parts at their
 * defaults while still filling in the names.
 */
#include "events/salt_mines/salina_statics.h"

#include "engine/runtime.h"
#include "engine/text.h"
#include "events/common/events_context.h"

namespace events {

namespace {

// Empty parts are dropped, so a text of "a,,b" gives two names, a and b.
std::vector<std::string> NameParts(std::string_view key) {
    std::vector<std::string> parts;
    for (auto& part : engine::Split(Tx(key), ","))
        if (!part.empty()) parts.push_back(std::move(part));
    return parts;
}

}  // namespace

SalinaStatics& SalinaStatics::Instance() { return engine::Runtime::Current().Single<SalinaStatics>(); }

void SalinaStatics::Load() {
    m_ConfigData = SalinaConfigDataDBModel::Instance().Get(1);
    // Only the address is kept; the model still owns the list.
    m_ExploitState = &SalinaExploitStateDBModel::Instance().GetList();
    event_List = &SalinaEventDBModel::Instance().GetList();
    salinaRows = &SalinaDataDBModel::Instance().GetList();
}

const std::vector<SalinaData>& SalinaStatics::SalinaData_List() const {
    // Static, so that the returned reference outlives the call.
    static const std::vector<SalinaData> kNone;
    return salinaRows ? *salinaRows : kNone;
}

SalinaRules SalinaStatics::Rules() const {
    SalinaRules rules;
    if (m_ConfigData) rules.config = *m_ConfigData;
    if (m_ExploitState) rules.speeds = *m_ExploitState;
    if (event_List) rules.events = *event_List;
    rules.name_01 = NameParts("name_01");
    rules.name_02 = NameParts("name_02");
    rules.nameSuffix = Tx("tx_code_Salina");
    return rules;
}

}  // namespace events
