// The luck table of scenario S2: from how much luck in a year the next year's income bonus applies.
#pragma once

#include <string>

#include "foundation/tables/abstract_db_model.h"

namespace events {

class DramaSeasonData_S2 : public AbstractEntity {
public:
    /// The least luck of a year for this row (rows ascend).
    float sumCurLuck = 0;
    /// The next year's bonus in percent.
    double mul = 0;
};

class DramaSeasonData_S2DBModel : public AbstractDBModel<DramaSeasonData_S2DBModel, DramaSeasonData_S2> {
public:
    std::string FileName() const override { return "Drama/DramaSeasonData_S2.data"; }
    DramaSeasonData_S2 MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

}  // namespace events
