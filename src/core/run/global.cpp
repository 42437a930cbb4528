/*
 * Gives access to the process-wide flags and holds three stateless helpers: parsing skill
 * parameters, finding one of them, and naming a weekday.
 */
#include "core/run/global.h"

#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/tables/string_to_struct.h"

namespace core {

Global& Global::Instance() { return engine::Runtime::Current().Single<Global>(); }

void Global::SetSkillParamsList(std::vector<StringToStruct>& list, const std::string& text) {
    for (const auto& part : engine::Split(text, ";")) {
        StringToStruct entry;
        entry.Init(part);
        // Appends without clearing, so loading into a filled list keeps the old entries, and
        // GetParam finds those first.
        list.push_back(std::move(entry));
    }
}

// The pointer leads into the list and is invalid once the list grows.
const StringToStruct* Global::GetParam(const std::vector<StringToStruct>& list, int skillID, int levelID) {
    for (const auto& entry : list)
        if (entry.skillID == skillID && entry.levelID == levelID) return &entry;
    return nullptr;
}

std::string Global::GetDayName(Time_Day day) {
    const int number = static_cast<int>(day);
    // Rejects numbers outside 1 to 7 before a key is built; 3 gives "tx_code_time_day_3".
    if (number < 1 || number > 7) return "";
    return Util::ToLanguageText("tx_code_time_day_" + std::to_string(number));
}

}  // namespace core
