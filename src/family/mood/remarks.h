// The game-over remark on the hero's standing, chosen by the reputation at the end of the life: the
// thresholds and the remark of each position.
#pragma once

#include <string>
#include <vector>

#include "foundation/tables/abstract_db_model.h"

namespace family {

class Remark_Condition_data : public AbstractEntity {
public:
    std::string property;
    std::string scope;
    std::string key;
};

class Remark_Condition_dataDBModel : public AbstractDBModel<Remark_Condition_dataDBModel, Remark_Condition_data> {
public:
    static constexpr int kFirstReputationRow = 3000;
    std::string FileName() const override { return "Remark/Remark_Condition_data.data"; }
    Remark_Condition_data MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// The reputation thresholds, in table order.
    void Init();
};

class Remark_Content_data : public AbstractEntity {
public:
    std::string reputarion;
    std::string comment;
};

class Remark_Content_dataDBModel : public AbstractDBModel<Remark_Content_dataDBModel, Remark_Content_data> {
public:
    std::string FileName() const override { return "Remark/Remark_Content_data.data"; }
    Remark_Content_data MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// The remark key of each code.
    void Init();
};

/// The remark code of a reputation: the position (from 1) of the last threshold, from the end, that it
/// reaches; 1 when it reaches none.
inline int RemarkCode(const std::vector<int>& thresholds, int reputation) {
    for (std::size_t i = thresholds.size(); i-- > 0;)
        if (thresholds[i] <= reputation) return static_cast<int>(i) + 1;
    return 1;
}

}  // namespace family
