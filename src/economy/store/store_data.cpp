/*
 * Reads the store's offers from their table and, once they are loaded, sorts them into the run
 * state's talent and diamond look-ups.
 */
#include "economy/store/store_data.h"

#include "core/run/game_data_controller.h"

namespace economy {

namespace {
constexpr std::int32_t kTalentFirst = 1000, kTalentEnd = 2000, kDiamondEnd = 3000;
}

StoreData StoreDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    StoreData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.storeType = Util::ToText(parse.GetFieldValue("storeType"));
    row.cost = Util::ToDouble(parse.GetFieldValue("cost"));
    row.getValue = Util::ToDouble(parse.GetFieldValue("getValue"));
    row.exGetValue = Util::ToDouble(parse.GetFieldValue("exGetValue"));
    row.corner = Util::ToText(parse.GetFieldValue("corner"));
    row.icon = Util::ToText(parse.GetFieldValue("icon"));
    return row;
}

// The match is exact and case-sensitive; other text, including empty text, gives None.
StoreType StoreDataDBModel::ParseType(const std::string& text) {
    if (text == "Diamond") return StoreType::Diamond;
    if (text == "Talent") return StoreType::Talent;
    return StoreType::None;
}

// The look-ups are filled by ID range, not by type, and the bounds themselves belong to neither:
// 1001 is a talent offer, 2000 is skipped. They point into m_lst, so its rows must stay where they
// are.
void StoreDataDBModel::Init() {
    auto& run = core::GameDataController::Instance();
    for (auto& row : m_lst) {
        row.type = ParseType(row.storeType);
        if (row.ID > kTalentFirst && row.ID < kTalentEnd) run.dicStoreData_talent[row.ID] = &row;
        if (row.ID > kTalentEnd && row.ID < kDiamondEnd) run.dicStoreData_diamond[row.ID] = &row;
    }
}

}  // namespace economy
