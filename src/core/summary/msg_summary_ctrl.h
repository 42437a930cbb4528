// The year-start summary: one panel that sums up what last year brought in, a box for each kind of
// income (business panel, industries, spouses, children, heirlooms) with the year's total at the bottom
// and a money rain whose size follows the income's share of total assets. Building it consumes the
// records that the year's producers filed with the message chain, so every year starts empty.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/messages/summary_records.h"
#include "core/shared_enums.h"
#include "engine/clip.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "foundation/language/replace.h"
#include "tsl/ordered_map.h"

namespace core {

class GameHintCtrl;
class Player;

/// A row of the income boxes.
struct MsgSummaryItem_Income : engine::Panel {
    MsgSummaryItem_Income(engine::Node* parent, const IncomeHintEvent& record);
    engine::Image icon{this, "icon"};
    engine::Label txProperty{this, "txProperty"};
    engine::Label tx_Name{this, "tx_Name"};
    engine::Label income_tip{this, "income_tip"};
};

struct MsgSummaryItem_Fere : engine::Panel {
    MsgSummaryItem_Fere(engine::Node* parent, const FereHintEvent& record);
    engine::Image icon{this, "icon"};
    engine::Label txProperty{this, "txProperty"};
};

struct MsgSummaryItem_Child : engine::Panel {
    MsgSummaryItem_Child(engine::Node* parent, const ChildHintEvent& record);
    engine::Image icon{this, "icon"};
    engine::Label txName{this, "txName"};
    engine::Label txContent{this, "txContent"};
    std::string spMale = "people/child_boy_small_head";
    std::string spFemale = "people/child_girl_small_head";
};

struct MsgSummaryItem_Heirloom : engine::Panel {
    MsgSummaryItem_Heirloom(engine::Node* parent, const HeirloomHintEvent& record);
    engine::Image icon{this, "icon"};
    engine::Label txName{this, "txName"};
    engine::Label txDiscribe{this, "txDiscribe"};
    /// How many of the stars show.
    engine::Label txStars{this, "txStars"};
};

/// One box of the summary: a title and its rows.
class MsgSummaryBoxBase : public engine::Panel {
public:
    MsgSummaryBoxBase(engine::Node* parent, std::string name, SummaryBoxType kind, std::string titleKey);
    virtual ~MsgSummaryBoxBase() = default;

    void Init();
    /// Rebuilds the rows from this year's records and consumes them; gives the box's total.
    void UpdateContent();
    void UpdateUI() {}

    const SummaryBoxType kind;
    engine::Label txTitle{this, "txTitle"};
    engine::Panel rtContent{this, "Content"};
    bool ifHasContent = false;
    /// The box's total of this year; the industry box's is what the doubling video pays again.
    double allIncome = 0;
    GameHintCtrl* hint_Ctrl = nullptr;
    Player* player = nullptr;

protected:
    /// Makes the rows of this year's records and gives their total; false when there were none.
    virtual bool CreateItem() = 0;
    /// Empties the records this box shows.
    virtual void ClearRecords() = 0;
    virtual void ClearRows() = 0;

private:
    std::string m_titleKey;
};

class MsgSummaryCtrl : public engine::Panel {
public:
    explicit MsgSummaryCtrl(engine::Node* parent);
    ~MsgSummaryCtrl() override;

    /// Builds the five boxes, once per life.
    void AddMsg();
    void ResetTag();
    /// Fills and shows the panel.
    void UpdateContent();
    /// A year without records: every box is empty.
    void CloseSummartMsg();
    void UpdateUI();
    void OnClickClose();
    /// The life screen's button that shows this year's summary again.
    void OnClickShow();
    void PlayRainSound();

    void OnShown() override;
    void OnHidden() override;

    bool tag_updateUI = true;
    std::array<engine::Animator*, 3> psMoneyRain{};
    engine::Animator psMoneyRain1{this, "psMoneyRain1", false};
    engine::Animator psMoneyRain2{this, "psMoneyRain2", false};
    engine::Animator psMoneyRain3{this, "psMoneyRain3", false};
    /// The effect chosen this year, kept from year to year; -1 before the first.
    int targetPs = -1;
    int rainSoundIndex = 0;
    TextReplace tx_ui_summaryTitle{this, "tx_ui_summaryTitle"};
    engine::Panel rfContent{this, "rfContent"};
    engine::Label all_Income_text{this, "all_Income_text"};
    engine::Button btnClose{this, "btnClose"};
    std::vector<std::unique_ptr<MsgSummaryBoxBase>> listBox;
    tsl::ordered_map<SummaryBoxType, MsgSummaryBoxBase*> dicBox;
    double allIncome = 0;

private:
    engine::Routine PlayEffect();
    bool AnyContent() const;
};

}  // namespace core
