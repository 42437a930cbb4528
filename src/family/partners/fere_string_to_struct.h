// One skill parameter entry of a partner: parameter number, level, type word and value. A partner's
// parameters are read by number and level; each skill reads its values with the type its table writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/string_to_struct.h"

namespace family {

class FereStringToStruct : public StringToStruct {
public:
    /// An empty entry stands for the first parameter at level 1 and reads as 0.
    FereStringToStruct() {
        skillID = 1;
        levelID = 1;
    }
    explicit FereStringToStruct(std::string_view text) : FereStringToStruct() { Init(text); }

    /// The value text as a double whatever its type word; bad text gives 0.
    double GetCommonValue_Double() const;
};

/// Splits a parameter text at ";" (a full-width "；" counts as one) and appends one entry per piece, an
/// empty piece included. A malformed entry throws.
void AppendFereParams(std::vector<FereStringToStruct>& list, std::string_view text);

/// The first entry with both numbers, or null.
const FereStringToStruct* FindFereParam(const std::vector<FereStringToStruct>& list, int skillID, int levelID);

}  // namespace family
