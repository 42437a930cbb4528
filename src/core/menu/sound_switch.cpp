/*
 * Turns one saved sound setting over on a tap and draws the result. The save is the only state:
 * IsOn reads the field that belongs to the kind, and InitState derives icon, text and slider from
 * it, so the widgets hold no copy that could drift.
 */
#include "core/menu/sound_switch.h"
#include "core/ui/caption.h"

#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {

SoundSwitch::SoundSwitch(engine::Node* parent, std::string name, Kind kind)
    : engine::Panel(parent, std::move(name)), m_kind(kind) {
    sound_Sprits = kind == Kind::Effects ? std::array<std::string, 2>{"ui/sound_on", "ui/sound_off"}
                                         : std::array<std::string, 2>{"ui/music_on", "ui/music_off"};
    slider.SetRange(0, 1);
    // The slider only displays the state; input comes through btn.
    slider.SetInteractable(false);
    SetCaption(btn, kind == Kind::Effects ? "tx_ui_sound" : "tx_ui_music");
    btn.onClick.Add([this] { Click(); });
}

bool SoundSwitch::IsOn() const {
    const auto& save = PlayerPrfsTools::PlayData();
    return m_kind == Kind::Effects ? save.tag_Sound : save.tag_BgSound;
}

void SoundSwitch::InitState() {
    const bool on = IsOn();
    icon.SetSprite(sound_Sprits[on ? 0 : 1]);
    tx.SetText(Util::ToLanguageText(on ? "code_menu_open" : "code_menu_close"));
    slider.SetValueWithoutNotify(on ? 1.0f : 0.0f);
}

void SoundSwitch::Click() {
    auto& sound = SoundCtrl::instance();
    sound.Play(SoundType::Click);
    if (m_kind == Kind::Effects) {
        // IsOn still gives the old state here, so its negation is the wanted one. InitState has to
        // come after this call, since it reads the save again.
        sound.OpenOrStopSound(!IsOn());
    } else {
        sound.OpenOrStopBgSound(!IsOn());
    }
    InitState();
}

}  // namespace core
