// One sound switch of a settings panel: an icon, a text and a slider that show whether effects or music
// are on. The in-life menu and the menu's settings both have two.
#pragma once

#include <array>
#include <string>

#include "engine/widgets.h"

namespace core {

class SoundSwitch : public engine::Panel {
public:
    enum class Kind { Effects, Music };

    SoundSwitch(engine::Node* parent, std::string name, Kind kind);

    /// Shows the saved state: on is icon 0, "code_menu_open" and the slider at 1.
    void InitState();
    /// The player's tap: click sound, the switch turned over, the look refreshed.
    void Click();

    engine::Image icon{this, "icon"};
    engine::Label tx{this, "tx"};
    engine::Slider slider{this, "slider"};
    engine::Button btn{this, "btn"};
    /// Entry 0 shown when the switch is on, entry 1 when off.
    std::array<std::string, 2> sound_Sprits;

private:
    bool IsOn() const;
    Kind m_kind;
};

}  // namespace core
