// The talent-point store's offers: 1001..1999 sell talent points for diamonds, 2001..2999 are diamond
// offers that no page lists.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/tables/abstract_db_model.h"

namespace economy {

enum class StoreType : std::int32_t { None = 0, Diamond = 1, Talent = 2 };

class StoreData : public AbstractEntity {
public:
    std::string storeType;
    double cost = 0;
    double getValue = 0;
    double exGetValue = 0;
    std::string corner;
    std::string icon;
    StoreType type = StoreType::None;

    double TotalPoints() const { return getValue + exGetValue; }
};

class StoreDataDBModel : public AbstractDBModel<StoreDataDBModel, StoreData> {
public:
    std::string FileName() const override { return "Store/StoreData.data"; }
    StoreData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// After loading: each offer's kind, and the two look-ups of the run state.
    void Init();
    static StoreType ParseType(const std::string& text);
};

}  // namespace economy
