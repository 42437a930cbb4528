/*
 * Turns the hero's total money into a grade, draws it as a badge and announces the low grades
 * once. UpdateUI_AssetLv does the grading, uses up the message flags and passes text and level to
 * the hint controller. The popup takes them from a hint event, and it is hidden by an event of its
 * fly-away clip, not by the click itself.
 */
#include "economy/asset/asset_level.h"

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "economy/common/clips.h"
#include "economy/common/economy_context.h"
#include "economy/links/links.h"

namespace economy {

namespace {
constexpr int kLevels = 6;
}  // namespace

int AssetLevel(double totalAssets, const std::array<double, 6>& thresholds) {
    // Searches from the top, so the highest threshold reached decides, and an exact match counts.
    // With thresholds 10, 20, 30, 40, 50 and 60, a total of 30 gives 3 and 9 gives 0.
    for (int level = kLevels; level >= 1; --level)
        if (totalAssets >= thresholds[static_cast<std::size_t>(level - 1)]) return level;
    return 0;
}

AssetLvHint::AssetLvHint(engine::Node* parent) : engine::Panel(parent, "AssetLvHint", false) {
    EnsureEconomyClips();
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Caption(btnHide, "tx_ui_ok");
    btnHide.onClick.Add([this] { Close(); }, this);
    ani.onEvent.Add(
        [this](const std::string& event) {
            if (event == kEventHideIcon) HideIcon();
        },
        this);
}

void AssetLvHint::Init(const core::HintEvent& e) {
    icon.SetActive(true);
    objBgBt.SetActive(true);
    objBg.SetActive(true);
    txContent.SetText(e.text);
    // A missing or out-of-range level leaves the icon's sprite as it was; the text is still shown.
    const int* level = e.ParamInt();
    if (const auto* hub = Hub(); hub && level && *level >= 0 && *level < static_cast<int>(hub->spAssetLv.size()))
        icon.SetSprite(hub->spAssetLv[static_cast<std::size_t>(*level)]);
    SetActive(true);
    ani.Play(kClipAssetFlyIn);
}

void AssetLvHint::Close() {
    Play(SoundType::Close);
    // Keeps a second click from restarting the clip. HideIcon enables the button again, ready for
    // the next message.
    btnHide.SetInteractable(false);
    ani.Play(kClipAssetFlyAway);
}

void AssetLvHint::HideIcon() {
    btnHide.SetInteractable(true);
    icon.SetActive(false);
    SetActive(false);
    ShowHintText();
}

}  // namespace economy

namespace core {

void GameCtrl::UpdateUI_AssetLv() {
    auto& run = GameDataController::Instance();
    auto& hero = Player::Instance();
    const std::array<double, 6> thresholds{run.assetLv1, run.assetLv2, run.assetLv3,
                                           run.assetLv4, run.assetLv5, run.assetLv6};
    const int level = economy::AssetLevel(hero.GetTotalMoney(), thresholds);
    // Reaching a grade clears its flag and the lower ones, so a jump tells only the highest of 1 to 3.
    const std::array<bool*, 3> flags{&tag_assetLv1Show1, &tag_assetLv1Show2, &tag_assetLv1Show3};
    if (level >= 1) {
        const int told = std::min(level, economy::kAssetLevelsWithMessage);
        // Read before the loop clears the flags. A jump straight to grade 5 clears all three and
        // shows no message, since only grades up to 3 have one.
        const bool pending = *flags[static_cast<std::size_t>(told - 1)];
        for (int i = 0; i < std::min(level, static_cast<int>(flags.size())); ++i)
            *flags[static_cast<std::size_t>(i)] = false;
        if (level <= economy::kAssetLevelsWithMessage && pending && hintCtrl) {
            static constexpr std::array<const char*, 3> kMessages{"tx_code_assetLvHint1", "tx_code_assetLvHint2",
                                                                  "tx_code_assetLvHint3"};
            const char* key = kMessages[static_cast<std::size_t>(level - 1)];
            hintCtrl->ShowAssetLvHint(economy::TxF(key, {economy::Digits(economy::Age())}), level);
        }
        economy::links::PoetrySetCanChallenge(level + 1);
    }
    // The grade is the index, so the sprite list needs seven entries, 0 to 6.
    imgAssetLv.SetSprite(spAssetLv[static_cast<std::size_t>(level)]);
    if (level != assetLvFormerIndex) {
        // Remembered even while the badge is hidden, so a change that happened then is not
        // animated later.
        assetLvFormerIndex = level;
        if (amtAssetLv.IsShown()) amtAssetLv.Play(economy::kClipMoneyChange);
    }
}

}  // namespace core
