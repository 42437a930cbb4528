// The records that the year's producers file for the year-start summary. Each box of the summary shows
// one kind; building the summary consumes them, so every year starts empty.
#pragma once

#include <optional>
#include <string>

#include "core/shared_enums.h"
#include "engine/object.h"

namespace family {
class FerePersonBase;
class ChildEntity;
}  // namespace family
namespace progression {
class HeirloomEntity;
}

namespace core {

/// One income line: an industry's yearly return, a salt mine's, the bank's or the army's.
struct IncomeHintEvent {
    IncomeHintEvent() = default;
    IncomeHintEvent(std::string content, double t_income) : textContent(std::move(content)), income(t_income) {}

    std::string textContent;  ///< shown as it stands, not a text key
    std::string income_name;  ///< a text key
    std::string ImgName;      ///< a picture key
    double income = 0;
    int level = 0;
    std::string income_type;  ///< shown as it stands
};

/// One spouse's line of the year.
struct FereHintEvent {
    std::string textContent;
    std::string income_name;
    std::string icon;  ///< a picture key
    SummaryHintType hintType = SummaryHintType::None;
    /// The number behind a Money line; a line without a number adds nothing to the year's income.
    std::optional<double> value;
};

/// One child's line of the year.
struct ChildHintEvent {
    engine::Ref<family::ChildEntity> entity;
    std::string strWords;
    SummaryHintType hintType = SummaryHintType::None;
    std::optional<double> value;
};

/// A triggered heirloom skill, for its popup or for the summary.
struct HeirloomHintEvent {
    engine::Ref<progression::HeirloomEntity> entity;
    std::string words;  ///< shown instead of the skill description when not blank
    int otherParam = 0;
};

}  // namespace core
