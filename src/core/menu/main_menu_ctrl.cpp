/*
 * Builds a modal settings panel and a separate about panel, and wires all their buttons in the
 * constructor. Closing either one only deactivates it, so both are built once and shown again
 * later. The announcement and rename buttons hand over to MainCtrl::instance and do nothing while
 * it is null.
 */
#include "core/menu/main_menu_ctrl.h"
#include "core/ui/caption.h"

#include "core/menu/main_ctrl.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {
namespace {

void Play(SoundType sound) { SoundCtrl::instance().Play(sound); }

}  // namespace

MainMenuCtrl::MainMenuCtrl(engine::Node* parent)
    : engine::Panel(parent, "MainMenuCtrl", false), about_obj(parent, "menu_about_obj", false) {
    // about_obj is a sibling of this panel, built under the same parent, so it needs its own modal
    // flag and its own layer.
    for (engine::Panel* popup : {static_cast<engine::Panel*>(this), &about_obj}) popup->SetModal(true);
    SetLayer(engine::layer::kPopup);
    // The about text opens from the settings and stands over them.
    about_obj.SetLayer(engine::layer::kPopupOver);
    soundSwitch.InitState();
    bgSoundSwitch.InitState();
    txAbout.SetText(Util::ToLanguageText("tx_ui_about"));
    SetCaption(btnAnnounce, "tx_ui_announce");
    SetCaption(btnAbout, "tx_ui_aboutBtn");
    SetCaption(btnRename, "tx_ui_rename");
    SetCaption(btnClose, "tx_ui_close");
    SetCaption(btnCloseAbout, "tx_ui_close");
    btnAnnounce.onClick.Add([this] { ClickAnnounce(); });
    btnAbout.onClick.Add([this] { ClickAbout(); });
    btnRename.onClick.Add([this] { ShowRewriteName(); });
    btnClose.onClick.Add([this] {
        Play(SoundType::Close);
        SetActive(false);
    });
    btnCloseAbout.onClick.Add([this] {
        Play(SoundType::Close);
        about_obj.SetActive(false);
    });
}

void MainMenuCtrl::Show() {
    Play(SoundType::Click);
    // Both switches are read from the save again at each opening, because the in-life menu has
    // switches for the same two settings and may have changed them since.
    soundSwitch.InitState();
    bgSoundSwitch.InitState();
    SetActive(true);
}

void MainMenuCtrl::ClickAnnounce() {
    if (auto menu = MainCtrl::instance) menu->OpenAnnouncementPanel();
}

void MainMenuCtrl::ClickAbout() {
    Play(SoundType::Click);
    about_obj.SetActive(true);
}

void MainMenuCtrl::ShowRewriteName() {
    if (auto menu = MainCtrl::instance) menu->OpenRenamePanel();
}

}  // namespace core
