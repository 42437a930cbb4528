// The game-over sentence about the family, chosen by a four-digit code from the number of children,
// the total assets, the number of spouses and the best child's show value.
#pragma once

#include <string>

#include "foundation/tables/abstract_db_model.h"

namespace family {

class ChildEvaluate : public AbstractEntity {
public:
    std::string evaluate;
    /// 1 or 2: the best child's name goes into {0}; 3: a child drawn from the family; else none.
    std::int32_t childNameType = 0;
};

class ChildEvaluateDBModel : public AbstractDBModel<ChildEvaluateDBModel, ChildEvaluate> {
public:
    std::string FileName() const override { return "GameOver/ChildEvaluate.data"; }
    ChildEvaluate MakeEntity(ReadExcel::GameDataTableParser& parse) override;

    /// Makes sure the table is loaded.
    static void Init() { Instance(); }
    /// The row of the code, or null.
    static const ChildEvaluate* GetEvaluateContent(int childCount, double money, int appointCount, float childProp);
};

}  // namespace family
