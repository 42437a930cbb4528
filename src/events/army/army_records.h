// A fight's result: the pop-up that the message chain shows once, and the record panel that the home
// marker opens, which keeps every result of the life.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "events/army/army_fight.h"

namespace events {

// Displays fights from shared records, so one record can serve the pop-up and a row at once
// without being copied. In the record panel a row joins a clickable head to a content, and the
// head hands its clicks to the panel, which alone decides which content is open. The panel finds
// its rows through lists of raw head pointers, filled by Init and extended by CreateItem.
class ArmyFightResultHint : public engine::Panel {
public:
    explicit ArmyFightResultHint(engine::Node* parent);

    std::shared_ptr<ArmyFightRecordData> armyFightRecordData;
    engine::Image bg{this, "bg"};
    engine::Image icon{this, "icon"};
    engine::Label txTitle{this, "txTitle"};
    engine::Label txFightValue{this, "txFightValue"};
    engine::Label txResultOvercomeMul{this, "txResultOvercomeMul"};
    engine::Label txResultAsset{this, "txResultAsset"};
    engine::Label txType{this, "txType"};
    engine::Label txGenerals{this, "txGenerals"};
    engine::Button btnClose{this, "btnClose"};
    std::string spWin_word = "duel/win", spDefeat_word = "duel/lose";
    std::string cl_win_title = "#C0392BFF", cl_defeat = "#4A5A6AFF";

    void ShowHint(std::shared_ptr<ArmyFightRecordData> record);
    // Copies the record into a new shared one, so the caller's object may change or go away while
    // the pop-up is open.
    void ShowHint(const ArmyFightRecordData& record) { ShowHint(std::make_shared<ArmyFightRecordData>(record)); }
    void Close();
};

class ArmyRecordItemHead;

class ArmyRecordItemContent : public engine::Panel {
public:
    explicit ArmyRecordItemContent(engine::Node* parent);
    std::shared_ptr<ArmyFightRecordData> armyFightRecordData;
    // Back link to the head of the same row, set by the ArmyRecordRow constructor and not owned.
    ArmyRecordItemHead* armyRecordItemHead = nullptr;
    engine::Label txTitle{this, "txTitle"};
    engine::Label txFightValue{this, "txFightValue"};
    engine::Label txResultOvercomeMul{this, "txResultOvercomeMul"};
    engine::Label txResultAsset{this, "txResultAsset"};
    engine::Label txType{this, "txType"};
    engine::Label txGenerals{this, "txGenerals"};
    void UpdateUI();
};

class ArmyRecordShow;

class ArmyRecordItemHead : public engine::Button {
public:
    ArmyRecordItemHead(engine::Node* parent, ArmyRecordShow& panel);
    ArmyRecordShow& m_panel;
    std::shared_ptr<ArmyFightRecordData> armyFightRecordData;
    // Null until the ArmyRecordRow constructor links it. The panel's methods use it without a
    // test, so a head belongs inside a row.
    ArmyRecordItemContent* armyRecordItemContent = nullptr;
    // Wraps everything visible in the head, so an empty placeholder is blanked with one call. It
    // must stay declared above the widgets that take it as parent.
    engine::Panel objContent{this, "objContent", false};
    engine::Label txName{&objContent, "txName"};
    engine::Image imgMsg{&objContent, "imgMsg", false};
    engine::Image iconState{&objContent, "iconState"};
    engine::Panel objTxUnfold{&objContent, "objTxUnfold"};
    engine::Panel objTxfold{&objContent, "objTxfold", false};
    std::string spWin = "duel/win", spDefeat = "duel/lose";

    void Init(std::shared_ptr<ArmyFightRecordData> record);
    void UpdateUI();
    void UpdateUI_TxFold();
    void Click();
};

/// One row of the record panel: a head, and its content below it.
class ArmyRecordRow : public engine::Panel {
public:
    ArmyRecordRow(engine::Node* parent, ArmyRecordShow& panel);
    // Built in the constructor's initialiser list because it needs the panel as well as the row.
    ArmyRecordItemHead head;
    ArmyRecordItemContent content{this};
};

class ArmyRecordShow : public engine::Panel {
public:
    explicit ArmyRecordShow(engine::Node* parent);

    // Rows that exist even without records, so a short history still shows this many.
    static constexpr int kPlaceholders = 6;

    engine::List<ArmyRecordRow> tfContent{this, "tfContent"};
    engine::Label txNoRecord{this, "txNoRecord"};
    engine::Button btnClose{this, "btnClose"};
    // y_f is the list's resting position and y_m the step for each row: showing row 1 gives 687.1
    // + 162.4 = 849.5.
    float x = 0, y_f = 687.1f, y_m = 162.4f, z = 0;
    // The placeholder heads only. Each of them is also in listAll, which holds the appended rows
    // too and gives the row order.
    std::vector<ArmyRecordItemHead*> listDefault;
    std::vector<ArmyRecordItemHead*> listAll;
    // The head clicked last, null after Init. It may be folded, so it does not prove that a
    // content is open.
    ArmyRecordItemHead* curSelectItem = nullptr;

    void Init();
    void ShowTab();
    void CreateItem(std::shared_ptr<ArmyFightRecordData> record);
    void ShowOnlyOneMsg(ArmyRecordItemHead& head);
    void SetItemPos(ArmyRecordItemHead& head);
    void Close();
    /// The records of the rows, in row order, rows without one skipped.
    std::vector<const ArmyFightRecordData*> Records() const;
};

}  // namespace events
