// Calls into progression: heirloom grants by quality or by row, and the king tier's achievement.
#include "core/messages/game_hint_ctrl.h"
#include "online/common/context.h"
#include "online/links/links.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/heirloom/heirloom_data.h"

namespace online::links {

namespace {

/// The quality badges of the heirloom pictures.
std::string QualitySprite(HeirloomQuality quality) {
    // A quality without a badge gives an empty picture name, and the grant itself still goes
    // through.
    switch (quality) {
        case HeirloomQuality::N: return "heirloom/rank_n";
        case HeirloomQuality::R: return "heirloom/rank_r";
        case HeirloomQuality::SR: return "heirloom/rank_sr";
        case HeirloomQuality::SSR: return "heirloom/rank_ssr";
        default: return {};
    }
}

// The copy is added first, and the texts for the window are built only when that succeeded, so a
// caller never shows an heirloom the player did not get.
std::optional<HeirloomShown> Grant(const progression::HeirloomData& row, bool refreshMenu) {
    if (!progression::HeirloomCtrl::Instance().AddHeirloomEntity(row, refreshMenu)) return std::nullopt;
    return HeirloomShown{row.GetName(), Img(row.iconName), row.starLimit, QualitySprite(row.quality)};
}

}  // namespace

std::optional<HeirloomShown> GrantRandomHeirloom(HeirloomQuality quality, bool refreshMenu) {
    auto& heirlooms = progression::HeirloomCtrl::Instance();
    const auto* pool = heirlooms.GetRollBox(quality);
    // Drawing only picks a row; the copy is added by `Grant`. A missing pool and a draw without a
    // result both end as a null row, hence as nothing.
    const auto* row = pool ? progression::HeirloomCtrl::DrawFromPool(*pool) : nullptr;
    return row ? Grant(*row, refreshMenu) : std::nullopt;
}

std::optional<HeirloomShown> GrantHeirloom(int heirloomId, bool refreshMenu) {
    const auto* row = progression::HeirloomCtrl::Instance().GetRow(heirloomId);
    return row ? Grant(*row, refreshMenu) : std::nullopt;
}

void ShowAchievement1014() {
    // Without the life's hint panel the call does nothing, and the popup is not made up for later.
    if (auto* hints = GameHints()) hints->ShowAchievementHint(1014);
}

}  // namespace online::links
