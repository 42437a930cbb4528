// The message chain's records of the year, which the year-start summary shows: income by source, the
// business panel's earnings, the children's and the heirlooms' news.
#include <utility>

#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"

namespace core {

// The constructor takes the text and the income, and the other fields are set by name. income_type
// stays empty here; RecordBBC sets it for the business panel's lines.
void GameHintCtrl::RecordIncome(const std::string& industryName, const std::string& iconPath, int level,
                                const std::string& text, double income) {
    IncomeHintEvent record(text, income);
    record.income_name = industryName;
    record.ImgName = iconPath;
    record.level = level;
    IncomeHintList.push_back(std::move(record));
}

// The caller fills the text and the income; kind then overwrites the name and the picture, and
// incomeType the type.
void GameHintCtrl::RecordBBC(IncomeHintEvent hint, BBCState kind, const std::string& incomeType) {
    switch (kind) {
        case BBCState::Mine:
            hint.income_name = "tx_code_Salina";
            hint.ImgName = "BBC_icon_salt";
            // A mine's line has a side effect: with salinaSeal at 300, an income of 50 makes it
            // 350. Filing the same return twice would count it twice.
            m_Player->salinaSeal += hint.income;
            break;
        case BBCState::Bank:
            hint.income_name = "tx_ui_bankTitle";
            hint.ImgName = "BBC_icon_bank";
            break;
        case BBCState::Army:
            hint.income_name = "tx_ui_armyName";
            hint.ImgName = "BBC_icon_army";
            break;
        case BBCState::none:
        // These kinds have no line, so returning instead of breaking keeps the hint off the list.
        case BBCState::ballTeam: return;
    }
    hint.income_type = incomeType;
    BBCHintList.push_back(std::move(hint));
}

void GameHintCtrl::RecordChild(engine::Ref<family::ChildEntity> child, const std::string& text, SummaryHintType type,
                               std::optional<double> value) {
    // Without words there is no line, and a value passed along is dropped too.
    if (text.empty()) return;
    ChildHintList.push_back(ChildHintEvent{std::move(child), text, type, value});
}

void GameHintCtrl::RecordHeirloom_Summary(engine::Ref<progression::HeirloomEntity> heirloom) {
    heirloomHintList_Summary.push_back(HeirloomHintEvent{std::move(heirloom), "", 0});
}

bool GameHintCtrl::CheckSummaryShow() const {
    // One filled list is enough. A new kind of record must be added here, or a year holding only
    // that kind reports nothing to show.
    return !IncomeHintList.empty() || !FereHintList.empty() || !BBCHintList.empty() ||
           !heirloomHintList_Summary.empty() || !ChildHintList.empty();
}

}  // namespace core
