// The banquet tables: the level bands of the highest reputation, and the guests, each portraying one
// partner of the partner table, with a grade, a lobbying price and the reward it grants.
#pragma once

#include <memory>
#include <string>

#include "foundation/tables/abstract_db_model.h"

namespace family {

class FerePersonBase;

class BanquetValueData : public AbstractEntity {
public:
    std::int32_t grade = 0;
    std::int32_t maxReputation = 0;
    std::int32_t minReputation = 0;
};

class BanquetValueDataDBModel : public AbstractDBModel<BanquetValueDataDBModel, BanquetValueData> {
public:
    std::string FileName() const override { return "Banquet/BanquetValueData.data"; }
    BanquetValueData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

class BanquetData : public AbstractEntity {
public:
    std::int32_t grade = 0;
    std::int32_t fereID = 0;
    std::int32_t skillID = 0;
    double cost = 0;
    double awardValue = 0;
    std::string awardDescribe, failureDescribe, lobbyDescribe, lobbyHeadDescribe, skillWithoutItemDes;

    // A life's clone carries these.
    /// Won in this life.
    bool tag_leave = false;
    std::shared_ptr<FerePersonBase> fere;
};

class BanquetDataDBModel : public AbstractDBModel<BanquetDataDBModel, BanquetData> {
public:
    std::string FileName() const override { return "Banquet/BanquetData.data"; }
    BanquetData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

/// The grade of the first band holding the reputation, 0 when none does.
int BanquetGradeOf(int reputation);

}  // namespace family
