// The poetry quiz's two tables: the questions (a poem's title and two lines, its kind and its grade) and
// the fee and award of each grade button.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/tables/abstract_db_model.h"

namespace events {

class PoetryData : public AbstractEntity {
public:
    std::string poetryTopic;
    std::string selectionOne;
    std::string selectionTow;
    /// Kind of poem: wrong answers come from rows of the same grade and kind.
    std::int32_t type = 0;
    std::int32_t grade = 0;
};

class PoetryDataDBModel : public AbstractDBModel<PoetryDataDBModel, PoetryData> {
public:
    std::string FileName() const override { return "Poetry/PoetryData.data"; }
    PoetryData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

class PoetryValue : public AbstractEntity {
public:
    std::string name;
    std::int32_t level = 0;
    double award = 0;
    double cost = 0;
    std::int32_t grade = 0;
    double qualification = 0;
    std::int32_t type = 0;
};

class PoetryValueDBModel : public AbstractDBModel<PoetryValueDBModel, PoetryValue> {
public:
    std::string FileName() const override { return "Poetry/PoetryValue.data"; }
    PoetryValue MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

}  // namespace events
