// The settings of the menu: the two sound switches, the announcement, about, and renaming the hero.
#pragma once

#include "core/menu/sound_switch.h"
#include "engine/widgets.h"
#include "foundation/language/replace.h"

namespace core {

class MainMenuCtrl : public engine::Panel {
public:
    explicit MainMenuCtrl(engine::Node* parent);

    void Show();
    // Takes the same path as a tap on the switch's own button, which SoundSwitch wires itself.
    void ClickSound() { soundSwitch.Click(); }
    void ClickBgSound() { bgSoundSwitch.Click(); }
    void ClickAnnounce();
    void ClickAbout();
    void ShowRewriteName();

    TextReplace tx_ui_settingsTitle{this, "tx_ui_settingsTitle"};
    SoundSwitch soundSwitch{this, "soundSwitch", SoundSwitch::Kind::Effects};
    SoundSwitch bgSoundSwitch{this, "bgSoundSwitch", SoundSwitch::Kind::Music};
    engine::Button btnAnnounce{this, "btnAnnounce"};
    engine::Button btnAbout{this, "btnAbout"};
    engine::Button btnRename{this, "btnRename"};
    engine::Button btnClose{this, "btnClose"};
    // Must stay declared before txAbout and btnCloseAbout: members are constructed in declaration
    // order, and those two take this panel as their parent. The constructor gives it the outer
    // parent, hence no initializer here.
    engine::Panel about_obj;
    engine::Label txAbout{&about_obj, "txAbout"};
    engine::Button btnCloseAbout{&about_obj, "btnCloseAbout"};
};

}  // namespace core
