// The talent points of a finished life, by its final total assets: the first row from the end whose
// threshold the assets reach gives the points.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/tables/abstract_db_model.h"

namespace core {

class OverTalentPData : public AbstractEntity {
public:
    /// Lowest total assets for this row.
    double judgeValue = 0;
    std::int64_t point = 0;
};

class OverTalentPDataDBModel : public AbstractDBModel<OverTalentPDataDBModel, OverTalentPData> {
public:
    std::string FileName() const override { return "GameOver/OverTalentPData.data"; }
    OverTalentPData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

}  // namespace core
