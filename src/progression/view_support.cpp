/*
 * Gathers the helpers by which panels turn keys, qualities and star counts into widget content.
 * Most are thin calls into the language, sound and hint services; the star row and the heirloom
 * look hold widgets and can be refilled at will, since each call to show sets every part anew.
 */
#include "progression/view_support.h"

#include "core/messages/main_hint_ctrl.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/sound/sound_ctrl.h"
#include "progression/heirloom/heirloom_data.h"
#include "progression/heirloom/heirloom_entity.h"

namespace progression {

std::string LangText(std::string_view key) { return Util::ToLanguageText(key); }

void Play(SoundType sound) { SoundCtrl::instance().Play(sound); }

// Without a hint controller nothing happens, the sound included, as it is passed along with the
// text. The text is handed over first and the chain run afterwards.
void MenuMessage(const std::string& text, SoundType sound) {
    auto hints = core::MainHintCtrl::instance;
    if (!hints) return;
    hints->ShowMainOtherHint(text, sound, true, core::HintType_MainOther::Common);
    hints->ShowHintText();
}

std::string QualitySprite(HeirloomQuality quality) {
    switch (quality) {
        case HeirloomQuality::N: return "heirloom/rank_n";
        case HeirloomQuality::R: return "heirloom/rank_r";
        case HeirloomQuality::SR: return "heirloom/rank_sr";
        case HeirloomQuality::SSR: return "heirloom/rank_ssr";
        default: return {};
    }
}

void SetGrey(engine::Image& image, bool grey) { image.SetGrey(grey); }

// The list must name exactly kPlaces images, as the loop in Show walks them all.
StarRow::StarRow(engine::Node* parent, std::string name)
    : engine::Panel(parent, std::move(name)),
      listStars{engine::Image(this, "star0"), engine::Image(this, "star1"), engine::Image(this, "star2"),
                engine::Image(this, "star3"), engine::Image(this, "star4")} {}

// The limit is inclusive, the lit count is not: starLimit 3 and lit 2 show places 0 to 3, with 0
// and 1 lit.
void StarRow::Show(int starLimit, int lit) {
    for (int k = 0; k < kPlaces; ++k) {
        auto& place = listStars[static_cast<std::size_t>(k)];
        place.SetActive(k < starLimit + 1);
        place.SetSprite(k < lit ? "heirloom/star_on" : "heirloom/star_off");
    }
}

HeirloomLook::HeirloomLook(engine::Node* parent)
    : icon(parent, "icon"), txName(parent, "txName"), starLv(parent, "starLv"), stars(parent, "stars") {}

void HeirloomLook::Show(const HeirloomEntity& entity, int lit) {
    // An entity without a table row blanks the look, so a reused one does not keep the previous
    // heirloom.
    if (!entity.oriData) return Clear();
    icon.SetSprite(Util::ToLanguageImg(entity.oriData->iconName));
    txName.SetText(entity.oriData->GetName());
    starLv.SetSprite(QualitySprite(entity.oriData->quality));
    stars.Show(entity.oriData->starLimit, lit < 0 ? entity.Star() + 1 : lit);
}

void HeirloomLook::Clear() {
    icon.SetSprite({});
    txName.SetText({});
    starLv.SetSprite({});
    // A limit of -1 hides every place, since k < 0 never holds.
    stars.Show(-1, 0);
}

// Sets properties only; showing the panel stays with the caller.
void MakePopup(engine::Node& panel, std::string_view view) {
    panel.Set("view", std::string(view));
    panel.SetLayer(engine::layer::kPopup);
    panel.SetModal(true);
}

}  // namespace progression
