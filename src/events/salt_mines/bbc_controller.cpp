/*
 * Wires up the business panel, its announcement dialog and its explanation. The controller passes
 * the work of a life on to m_SalinaCtrl and keeps only the selected tab and the hero. It must be
 * given the player through Init, which also builds the mines.
 */
#include "events/salt_mines/bbc_controller.h"

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "events/common/events_context.h"
#include "foundation/save/local_self_json_data.h"

namespace events {

namespace {
constexpr const char* kSelectedLabel = "#FFE400FF";
}

BBCTip::BBCTip(engine::Node* parent) : engine::Panel(parent, "BBCTip", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Caption(wait_btn, "tx_ui_salinaWait");
    Caption(bg_btn, "tx_ui_dailyEventClose");
    wait_btn.onClick.Set([this] { Close(); });
    bg_btn.onClick.Set([this] { Close(); });
}

void BBCTip::Init(const std::string& strWord) {
    txName.SetText(Tx("tx_ui_mysterious"));
    icon.SetSprite(spFemale);
    // The female name and portrait are set first and replaced only for a male partner, so other
    // values keep the female look.
    if (Save().fereSex == Sex::Male) {
        icon.SetSprite(spMale);
        txName.SetText(Tx("tx_ui_mysterious_male"));
    }
    context.SetText(strWord);
    // The buttons follow the wait flag as it stands now, so a caller has to set wait before
    // calling Init.
    UpdataUI_Btn();
    SetActive(true);
}

void BBCTip::UpdataUI_Btn() {
    wait_btn.SetActive(wait);
    bg_btn.SetActive(!wait);
}

// Both buttons end here, so ifOpen, not the button pressed, decides whether closing goes on to
// DoShowBBC. The dialog is hidden before that call.
void BBCTip::Close() {
    Play(SoundType::Close);
    ShowHintText();
    SetActive(false);
    if (ifOpen)
        if (auto* hub = Hub()) hub->DoShowBBC();
}

BBC_Explain::BBC_Explain(engine::Node* parent) : engine::Panel(parent, "BBC_Explain", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_bbcTitle");
    // The text must be stored before WriteContent runs below, because that method only copies this
    // field into the label.
    strContent_Android = Tx("tx_ui_bbcExplain");
    btnClose.onClick.Set([this] {
        Play(SoundType::Close);
        SetActive(false);
    });
    WriteContent();
}

void BBC_Explain::WriteContent() { txContent.SetText(strContent_Android); }

BBCController::BBCController(engine::Node* parent) : engine::Panel(parent, "bbc_Ctrl", false) {
    instance = this;
    Caption(coalMine_btn, "tx_ui_bbcTitle");
    Caption(btnExplain, "tx_ui_bbcExplainBtn");
    Caption(m_SalinaCtrl.price_Caption, "tx_ui_salinaPrice");
    Caption(m_SalinaCtrl.risk_Caption, "tx_ui_salinaRisk");
    coalMine_btn.onClick.Set([this] { Switch(BBCState::Mine, true); });
    btnExplain.onClick.Set([this] {
        Play(SoundType::Click);
        explain.WriteContent();
        explain.SetActive(true);
    });
    // Selects the mines at once, without the tab sound, since no one has clicked yet.
    Switch(BBCState::Mine, false);
}

void BBCController::Init(core::Player& player) {
    m_Player = &player;
    m_SalinaCtrl.Init();
}

void BBCController::Switch(BBCState state, bool ifPlaySound) {
    // Mine is the only state handled; another value leaves curState, the tab and the page as they
    // were.
    if (state != BBCState::Mine) return;
    if (ifPlaySound) Play(SoundType::SwitchSecondTab);
    curState = BBCState::Mine;
    coalMine_btn.Set("selected", true);
    coalMine_btn.Set("labelColor", std::string(kSelectedLabel));
    m_SalinaCtrl.ShowObj(true);
}

// The state is ignored: showing the panel does not change the tab.
void BBCController::ShowObj(BBCState) { SetActive(true); }

void BBCController::HideObj() { SetActive(false); }

}  // namespace events
