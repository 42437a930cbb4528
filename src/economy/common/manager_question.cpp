/*
 * Shows one of two questions in a shared modal popup and sends either yes to the family's child
 * tab, after which the derived class closes its own detail panel.
 */
#include "economy/common/manager_question.h"

#include "economy/common/economy_context.h"
#include "economy/links/links.h"

namespace economy {

// Zero counts as positive and a negative number brings its own sign: 5 gives "+5", 0 gives "+0",
// -3 gives "-3". The percent character is not added.
std::string SignedPercent(int percent) { return (percent >= 0 ? "+" : "") + std::to_string(percent); }

ManagerQuestion::ManagerQuestion(engine::Node* parent, std::string name)
    : engine::Panel(parent, std::move(name), false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    for (engine::Button* ok : {&btnOk, &btnTurnOk}) Caption(*ok, "tx_ui_ok");
    for (engine::Button* cancel : {&btnCancel, &btnTurnCancel}) Caption(*cancel, "tx_ui_cancel");
    Caption(txTurnToChild, "tx_ui_pickChildManager");
    btnOk.onClick.Add([this] { OK(); }, this);
    btnTurnOk.onClick.Add([this] { OK(); }, this);
    btnCancel.onClick.Add([this] { Close(); }, this);
    btnTurnCancel.onClick.Add([this] { Close(); }, this);
}

void ManagerQuestion::AskToReplace(const std::string& title) {
    txTitle.SetText(title);
    // Both questions live in this one popup, so the other is hidden before this one shows.
    objTurnToChildAsk.SetActive(false);
    objAsk.SetActive(true);
    SetActive(true);
}

void ManagerQuestion::TurnToChild() {
    objAsk.SetActive(false);
    objTurnToChildAsk.SetActive(true);
    SetActive(true);
}

void ManagerQuestion::OK() {
    links::ShowFamilyChildTab();
    SetActive(false);
    objTurnToChildAsk.SetActive(false);
    CloseDetail();
}

void ManagerQuestion::Close() {
    Play(SoundType::Close);
    SetActive(false);
}

}  // namespace economy
