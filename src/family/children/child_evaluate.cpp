#include "family/children/child_evaluate.h"

#include "family/children/child_formulas.h"

namespace family {

ChildEvaluate ChildEvaluateDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    ChildEvaluate row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.evaluate = Util::ToText(parse.GetFieldValue("evaluate"));
    row.childNameType = Util::ToInt(parse.GetFieldValue("childNameType"));
    return row;
}

const ChildEvaluate* ChildEvaluateDBModel::GetEvaluateContent(int childCount, double money, int appointCount,
                                                              float childProp) {
    return Instance().Get(ChildEvaluateCode(childCount, money, appointCount, childProp));
}

}  // namespace family
