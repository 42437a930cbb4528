/*
 * Shows finished fights, first in a pop-up and then as rows that unfold. CreateItem puts a record
 * into the first empty placeholder row, or appends a row once the placeholders are full. A click
 * on a row's head goes to ShowOnlyOneMsg, which opens or folds contents and lets SetItemPos move
 * the list. The rows are reached through raw pointers in listDefault, listAll and curSelectItem,
 * so Init resets these together with the rows and should run before records are added.
 */
#include "events/army/army_records.h"

#include <algorithm>

#include "events/common/events_context.h"

namespace events {

// --- The result pop-up ---------------------------------------------------------------------------------------

ArmyFightResultHint::ArmyFightResultHint(engine::Node* parent) : engine::Panel(parent, "armyFightResultHint", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Caption(btnClose, "tx_ui_dailyEventClose");
    btnClose.onClick.Set([this] { Close(); });
}

void ArmyFightResultHint::ShowHint(std::shared_ptr<ArmyFightRecordData> record) {
    armyFightRecordData = std::move(record);
    // A null record ends here: the stored record is already replaced, but the labels and the
    // visibility stay as they were.
    if (!armyFightRecordData) return;
    const ArmyFightRecordData& fight = *armyFightRecordData;
    const bool won = fight.tag_win;
    Play(won ? SoundType::Army_FightWin : SoundType::Army_FightDefeat);
    icon.SetSprite(won ? spWin_word : spDefeat_word);
    const std::string& colour = won ? cl_win_title : cl_defeat;
    txFightValue.SetText(fight.GetFightValueWord());
    txFightValue.SetColor(colour);
    txTitle.SetText(fight.GetFightTitleWord_Hint());
    txTitle.SetColor(colour);
    txResultOvercomeMul.SetText(fight.GetOvercomeWord());
    txResultAsset.SetText(fight.GetFightAssetWord());
    txType.SetText(fight.GetTypeWord());
    txGenerals.SetRich(true);
    txGenerals.SetText(fight.GetGeneralWord());
    Set("won", won);
    SetActive(true);
}

void ArmyFightResultHint::Close() {
    Play(SoundType::Click);
    SetActive(false);
    ShowHintText();
}

// --- A row of the record panel -------------------------------------------------------------------------------

ArmyRecordItemContent::ArmyRecordItemContent(engine::Node* parent) : engine::Panel(parent, "content", false) {}

// Hides the content when it has no record, but never shows it when it has one: opening is left to
// ShowOnlyOneMsg.
void ArmyRecordItemContent::UpdateUI() {
    if (!armyFightRecordData) {
        SetActive(false);
        return;
    }
    const ArmyFightRecordData& fight = *armyFightRecordData;
    txTitle.SetText(fight.GetFightTitleWord_Record());
    txFightValue.SetText(fight.GetFightValueWord());
    txResultOvercomeMul.SetText(fight.GetOvercomeWord());
    txResultAsset.SetText(fight.GetFightAssetWord());
    txType.SetText(fight.GetTypeWord());
    txGenerals.SetRich(true);
    txGenerals.SetText(fight.GetGeneralWord());
}

ArmyRecordItemHead::ArmyRecordItemHead(engine::Node* parent, ArmyRecordShow& panel)
    : engine::Button(parent, "head"), m_panel(panel) {
    onClick.Set([this] { Click(); });
}

// Passing null turns the row into an empty placeholder. The selection mark is cleared in both
// cases.
void ArmyRecordItemHead::Init(std::shared_ptr<ArmyFightRecordData> record) {
    armyFightRecordData = std::move(record);
    imgMsg.SetActive(false);
    UpdateUI();
}

void ArmyRecordItemHead::UpdateUI() {
    if (!armyFightRecordData) {
        objContent.SetActive(false);
        // A placeholder takes no clicks, so an empty row does not become the selected one.
        SetInteractable(false);
        return;
    }
    objContent.SetActive(true);
    SetInteractable(true);
    txName.SetText(TxF("tx_code_armyRecordOutline", {Tx(armyFightRecordData->enemyName)}));
    iconState.SetSprite(armyFightRecordData->tag_win ? spWin : spDefeat);
    UpdateUI_TxFold();
}

// Reads the content's own active state instead of keeping a flag, so it has to be called after
// each change of that state. A head without content counts as folded.
void ArmyRecordItemHead::UpdateUI_TxFold() {
    const bool open = armyRecordItemContent && armyRecordItemContent->IsActiveSelf();
    objTxfold.SetActive(open);
    objTxUnfold.SetActive(!open);
}

void ArmyRecordItemHead::Click() {
    Play(SoundType::Click);
    m_panel.ShowOnlyOneMsg(*this);
}

ArmyRecordRow::ArmyRecordRow(engine::Node* parent, ArmyRecordShow& panel)
    : engine::Panel(parent, ""), head(this, panel) {
    // Head and content point at each other. Both are members of the row, so the links hold only
    // while the row keeps its address, as do the head pointers in the panel's lists.
    head.armyRecordItemContent = &content;
    content.armyRecordItemHead = &head;
}

// --- The record panel ---------------------------------------------------------------------------------------

ArmyRecordShow::ArmyRecordShow(engine::Node* parent) : engine::Panel(parent, "armyRecordShow", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_armyRecordTitle");
    Caption(txNoRecord, "tx_ui_armyNoRecord");
    btnClose.onClick.Set([this] { Close(); });
}

// Starts the panel afresh and drops the records it held. Both lists then begin with the same
// placeholder heads.
void ArmyRecordShow::Init() {
    tfContent.Clear();
    listDefault.clear();
    listAll.clear();
    curSelectItem = nullptr;
    for (int i = 0; i < kPlaceholders; ++i) {
        ArmyRecordRow& row = tfContent.Add(*this);
        row.head.Init(nullptr);
        row.content.SetActive(false);
        listDefault.push_back(&row.head);
        listAll.push_back(&row.head);
    }
    tfContent.Set("y", static_cast<double>(y_f));
}

// Placeholders are filled from the front, so rows keep the order in which records arrive. With six
// placeholders, the seventh record gets a new row, which enters listAll but not listDefault.
void ArmyRecordShow::CreateItem(std::shared_ptr<ArmyFightRecordData> record) {
    for (ArmyRecordItemHead* head : listDefault) {
        if (head->armyFightRecordData) continue;
        // The pointer is copied, not moved, because the content needs the same record on the next
        // line.
        head->Init(record);
        head->armyRecordItemContent->armyFightRecordData = record;
        head->armyRecordItemContent->UpdateUI();
        return;
    }
    ArmyRecordRow& row = tfContent.Add(*this);
    row.head.Init(record);
    row.content.armyFightRecordData = record;
    row.content.UpdateUI();
    row.content.SetActive(false);
    // Init set the fold texts before the content was hidden just above, so they are set again to
    // match.
    row.head.UpdateUI_TxFold();
    listAll.push_back(&row.head);
}

void ArmyRecordShow::ShowTab() {
    // Looking at the first placeholder is enough: they fill from the front, so if it is empty
    // there is no record. The list itself is empty before Init.
    txNoRecord.SetActive(listDefault.empty() || !listDefault.front()->armyFightRecordData);
    SetActive(true);
}

void ArmyRecordShow::ShowOnlyOneMsg(ArmyRecordItemHead& head) {
    // A click on the selected head toggles it. curSelectItem stays set after folding, so a further
    // click opens the same row again.
    if (curSelectItem == &head) {
        const bool open = !head.armyRecordItemContent->IsActiveSelf();
        head.imgMsg.SetActive(open);
        head.armyRecordItemContent->SetActive(open);
        head.UpdateUI_TxFold();
        if (open)
            SetItemPos(head);
        else
            tfContent.Set("y", static_cast<double>(y_f));
        return;
    }
    curSelectItem = &head;
    // Runs over listAll, not listDefault, so that appended rows are folded too and one content at
    // most stays open.
    for (ArmyRecordItemHead* other : listAll) {
        const bool mine = other == &head;
        other->imgMsg.SetActive(mine);
        other->armyRecordItemContent->SetActive(mine);
        other->UpdateUI_TxFold();
    }
    SetItemPos(head);
}

// Moves the list so that the given row is in view. A head that is not in listAll leaves the
// position alone.
void ArmyRecordShow::SetItemPos(ArmyRecordItemHead& head) {
    const auto found = std::find(listAll.begin(), listAll.end(), &head);
    if (found == listAll.end()) return;
    const int a = static_cast<int>(found - listAll.begin());
    const int last = static_cast<int>(listAll.size()) - 1;
    // The last two rows share the position of the row before them, so the list does not move past
    // its end. With six rows, rows 4 and 5 (counted from 0) both get k = 3, so y = 687.1 + 162.4 *
    // 3 = 1174.3, while row 2 keeps k = 2 and gets 1011.9.
    int k = a;
    if (a == last)
        k = a - 2;
    else if (a == last - 1)
        k = a - 1;
    const double y = a == 0 ? y_f : y_f + y_m * k;
    tfContent.Set("y", y);
    // Passes the row's real index, not the limited k.
    tfContent.Set("scrollTo", static_cast<double>(a));
}

void ArmyRecordShow::Close() {
    Play(SoundType::Close);
    SetActive(false);
}

// The pointers are borrowed from the rows. They must not be kept beyond Init, which drops the
// rows' shares in the records.
std::vector<const ArmyFightRecordData*> ArmyRecordShow::Records() const {
    std::vector<const ArmyFightRecordData*> records;
    for (const ArmyRecordItemHead* head : listAll)
        if (head->armyFightRecordData) records.push_back(head->armyFightRecordData.get());
    return records;
}

}  // namespace events
