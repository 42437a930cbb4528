/*
 * Turns a partner's parameter text into entries and looks them up by number and level.
 */
#include "family/partners/fere_string_to_struct.h"

#include "engine/numbers.h"
#include "engine/text.h"

namespace family {

double FereStringToStruct::GetCommonValue_Double() const { return engine::ParseDouble(value).value_or(0.0); }

void AppendFereParams(std::vector<FereStringToStruct>& list, std::string_view text) {
    // Both separators become one first, since Split cuts at a single kind.
    const std::string plain = engine::ReplaceAll(text, "；", ";");
    for (const auto& piece : engine::Split(plain, ";")) list.emplace_back(piece);
}

// The pointer refers into the list; appending entries later may invalidate it.
const FereStringToStruct* FindFereParam(const std::vector<FereStringToStruct>& list, int skillID, int levelID) {
    for (const auto& entry : list)
        if (entry.skillID == skillID && entry.levelID == levelID) return &entry;
    return nullptr;
}

}  // namespace family
