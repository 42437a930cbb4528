/*
 * Reads the rows of the game-over family sentences and finds the one whose ID equals the code
 * computed by ChildEvaluateCode.
 */
#include "family/children/child_evaluate.h"

#include "family/children/child_formulas.h"
#include "foundation/tables/row_reader.h"

namespace family {

ChildEvaluate ChildEvaluateDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    const ReadExcel::RowReader col(parse);
    ChildEvaluate row;
    // The ID is the family code itself, because GetEvaluateContent looks rows up by it.
    row.ID = col.Int("ID");
    row.evaluate = col.Text("evaluate");
    row.childNameType = col.Int("childNameType");
    return row;
}

const ChildEvaluate* ChildEvaluateDBModel::GetEvaluateContent(int childCount, double money, int appointCount,
                                                              float childProp) {
    return Instance().Get(ChildEvaluateCode(childCount, money, appointCount, childProp));
}

}  // namespace family
