// Small pieces that the progression's panels share: texts and sounds, the menu's message chain, a row
// of stars, and the picture of a quality.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/widgets.h"
#include "foundation/save/save_enums.h"
#include "foundation/sound/sound_type.h"

namespace progression {

class HeirloomEntity;

std::string LangText(std::string_view key);
void Play(SoundType sound);

/// A message of the menu's chain with its sound, then the chain runs.
void MenuMessage(const std::string& text, SoundType sound);

/// The picture of a quality's badge; "" for None and ALL.
std::string QualitySprite(HeirloomQuality quality);

/// Grey (not yet owned or reached) or plain.
void SetGrey(engine::Image& image, bool grey);

/// Five star places: those up to the top star show, the lit ones gold.
class StarRow : public engine::Panel {
public:
    static constexpr int kPlaces = 5;
    StarRow(engine::Node* parent, std::string name);
    /// Places 0 to `starLimit` show; places below `lit` are lit.
    void Show(int starLimit, int lit);

    std::array<engine::Image, kPlaces> listStars;
};

/// The parts of an heirloom shown everywhere: icon, name, quality badge and stars.
struct HeirloomLook {
    HeirloomLook(engine::Node* parent);
    /// `lit` stars are lit; -1 lights star + 1.
    void Show(const HeirloomEntity& entity, int lit = -1);
    void Clear();

    engine::Image icon;
    engine::Label txName;
    engine::Image starLv;
    StarRow stars;
};

/// A panel that blocks what lies under it and draws itself in the popup layer, with a view file.
void MakePopup(engine::Node& panel, std::string_view view);

}  // namespace progression
