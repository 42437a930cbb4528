/*
 * Shows one claimed reward as a modal popup. The type and picture key must be set before Init,
 * which fills in the text and picture and then makes the panel visible. Closing hides it and asks
 * the menu for its next hint, so that whatever waits in the menu's chain can follow.
 */
#include "idleport/rewards/hook_get_reward_tip.h"

#include <map>

#include "engine/log.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/sound/sound_ctrl.h"
#include "idleport/hubs.h"

namespace idleport {
namespace {

struct Size {
    double width;
    double height;
};

/// The picture's size by the kind of reward, in design units of the popup's art.
const std::map<std::string, Size>& Sizes() {
    static const std::map<std::string, Size> sizes{{"goods", {563.2, 563.2}},
                                                   {"fere", {933.4, 1088.1}},
                                                   {"industry", {768, 768}},
                                                   {"house", {1000, 1000}},
                                                   {"func", {440, 512}}};
    return sizes;
}

}  // namespace

HookGetRewardTip::HookGetRewardTip(engine::Node* parent) : engine::Panel(parent, "hookGetRewardTip", false) {
    Set("view", std::string("HookGetRewardTip"));
    Set("title", Util::ToLanguageText("hook_reward_got_title"));
    SetModal(true);
    SetLayer(engine::layer::kPopup);
    btnClose.Set("text", Util::ToLanguageText("hook_reward_got_ok"));
    btnClose.onClick.Add([this] { OnClickClose(); });
}

void HookGetRewardTip::Init(const std::string& context) {
    tip_text.SetText(context);
    if (!icon_Sprite.empty()) {
        reward_Img.SetSprite(icon_Sprite);
        const auto found = Sizes().find(type);
        // A type without an entry keeps this zero size, so its picture takes no room while the
        // text still shows.
        Size size{0, 0};
        if (found == Sizes().end()) {
            engine::Log().info("不存在该类型的");
        } else {
            size = found->second;
        }
        // Set with each new picture, because the last reward may have had another size: a goods
        // picture is 563.2 square, an industry one 768.
        reward_Img.Set("width", size.width);
        reward_Img.Set("height", size.height);
    }
    SetActive(true);
}

void HookGetRewardTip::OnClickClose() {
    SoundCtrl::instance().Play(SoundType::Close);
    SetActive(false);
    hubs::ShowNextMenuHint();
}

}  // namespace idleport
