// The menu of a life: the two sound switches, help, about, and early retirement.
#pragma once

#include "core/menu/sound_switch.h"
#include "engine/widgets.h"
#include "foundation/language/replace.h"

namespace core {

class GameMenuCtrl : public engine::Panel {
public:
    explicit GameMenuCtrl(engine::Node* parent);

    void Show();
    void ClickSound() { soundSwitch.Click(); }
    void ClickBgSound() { bgSoundSwitch.Click(); }
    /// In a scenario life the scenario's result screen as an early leave; otherwise the retirement question.
    void ClickRetire();
    void ClickShowHelp();
    void ClickShowAbout();
    void OnClickClose();

    TextReplace tx_ui_menu{this, "tx_ui_menu"};
    SoundSwitch soundSwitch{this, "soundSwitch", SoundSwitch::Kind::Effects};
    SoundSwitch bgSoundSwitch{this, "bgSoundSwitch", SoundSwitch::Kind::Music};
    engine::Button btnRetire{this, "btnRetire"};
    engine::Button btnHelp{this, "btnHelp"};
    engine::Button btnAbout{this, "btnAbout"};
    engine::Button btnClose{this, "btnClose"};

    /// A panel with a text and a close button.
    struct TextPanel : engine::Panel {
        TextPanel(engine::Node* parent, std::string name);
        engine::Label txText{this, "txText"};
        engine::Button btnClose{this, "btnClose"};
    };
    TextPanel help_obj;
    TextPanel about_obj;

    /// The early-retirement question: its OK ends the life at once.
    struct RetirePanel : engine::Panel {
        RetirePanel(engine::Node* parent, std::string name);
        engine::Label txText{this, "txText"};
        engine::Button btnOk{this, "btnOk"};
        engine::Button btnCancel{this, "btnCancel"};
    };
    RetirePanel retire_obj;

private:
    bool m_shownOnce = false;
};

}  // namespace core
