/*
 * Runs the in-game menu with its sound switches, the help and about texts, and the way to early
 * retirement. The texts open over the menu, which stays open beneath them. Retiring hides the menu
 * instead: a scenario life goes straight to its result screen, while any other life first asks,
 * and a yes calls GameCtrl's AheadRetired.
 */
#include "core/game/game_menu_ctrl.h"
#include "core/ui/caption.h"

#include "core/game/game_ctrl.h"
#include "core/run/game_data_controller.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {
namespace {

void Play(SoundType sound) { SoundCtrl::instance().Play(sound); }

/// A panel of this menu: a modal popup that starts hidden. The texts and the question it opens stand
/// over the menu itself.
void MakePopup(engine::Panel& panel, int layer = engine::layer::kPopup) {
    // The layer sets what stands on top; the modal flag keeps input from what lies beneath.
    panel.SetLayer(layer);
    panel.SetModal(true);
}

}  // namespace

GameMenuCtrl::TextPanel::TextPanel(engine::Node* parent, std::string name)
    : engine::Panel(parent, std::move(name), false) {
    MakePopup(*this, engine::layer::kPopupOver);
    SetCaption(btnClose, "tx_ui_close");
    btnClose.onClick.Add([this] {
        Play(SoundType::Close);
        SetActive(false);
    });
}

GameMenuCtrl::RetirePanel::RetirePanel(engine::Node* parent, std::string name)
    : engine::Panel(parent, std::move(name), false) {
    MakePopup(*this, engine::layer::kPopupOver);
    txText.SetText(Util::ToLanguageText("tx_code_aheadRetireAsk"));
    SetCaption(btnOk, "tx_ui_retireNow");
    SetCaption(btnCancel, "tx_ui_thinkAgain");
    // Hidden before the life ends, so that the question cannot end it twice.
    btnOk.onClick.Add([this] {
        SetActive(false);
        if (auto game = GameCtrl::instance) game->AheadRetired();
    });
    // The menu was hidden when the question opened, so cancelling leads back to the life screen,
    // not to the menu.
    btnCancel.onClick.Add([this] {
        Play(SoundType::Close);
        SetActive(false);
    });
}

// The three panels hang from the menu's parent, not from the menu, so that the retirement question
// stays visible once the menu hides itself.
GameMenuCtrl::GameMenuCtrl(engine::Node* parent)
    : engine::Panel(parent, "GameMenuCtrl", false),
      help_obj(parent, "help_obj"),
      about_obj(parent, "about_obj"),
      retire_obj(parent, "retire_obj") {
    MakePopup(*this);
    help_obj.txText.SetText(Util::ToLanguageText("tx_ui_gameHelp"));
    about_obj.txText.SetText(Util::ToLanguageText("tx_ui_about"));
    SetCaption(btnRetire, "tx_ui_retire");
    SetCaption(btnHelp, "tx_ui_help");
    SetCaption(btnAbout, "tx_ui_aboutBtn");
    SetCaption(btnClose, "tx_ui_close");
    btnRetire.onClick.Add([this] { ClickRetire(); });
    btnHelp.onClick.Add([this] { ClickShowHelp(); });
    btnAbout.onClick.Add([this] { ClickShowAbout(); });
    btnClose.onClick.Add([this] { OnClickClose(); });
}

void GameMenuCtrl::Show() {
    Play(SoundType::Click);
    // The exchange returns the old value and stores true, so the switches take their initial state
    // on the first opening only and later openings leave them as they are.
    if (!std::exchange(m_shownOnce, true)) {
        soundSwitch.InitState();
        bgSoundSwitch.InitState();
    }
    SetActive(true);
}

void GameMenuCtrl::ClickRetire() {
    Play(SoundType::Click);
    if (GameDataController::Instance().tag_actDrama) {
        // The menu gives way to the scenario's result, which stands alone until the way back to the menu.
        SetActive(false);
        // The argument marks the scenario as left early; no question is asked on this path.
        if (auto game = GameCtrl::instance) game->ScenarioRanklist(true);
        return;
    }
    retire_obj.SetActive(true);
    SetActive(false);
}

void GameMenuCtrl::ClickShowHelp() {
    Play(SoundType::Click);
    // The menu is left active, so closing the text returns the player to it.
    help_obj.SetActive(true);
}

void GameMenuCtrl::ClickShowAbout() {
    Play(SoundType::Click);
    about_obj.SetActive(true);
}

void GameMenuCtrl::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
}

}  // namespace core
