// The parts every tab and every tab group is made of, whatever its family: what a tab switches when
// it shows, and the sprites and label colours of its two states.
#pragma once

#include <string>

#include "engine/widgets.h"
#include "foundation/tabs/tab_look.h"

/// A tab's parts. Its own sprites and colours count only with tag_useSelfSpriteAndColor; otherwise
/// its group's do.
struct TabParts {
    /// Shown while the tab is active.
    engine::Ref<engine::Node> objRelationCont;
    engine::Ref<engine::Label> tx;
    engine::Ref<engine::Node> imgBtnMask;
    /// The node that grows while the tab is active.
    engine::Ref<engine::Node> rtf;
    double normalScaleMul = 1;
    double highScaleMul = 1.2;
    bool tag_useSelfSpriteAndColor = false;
    std::string txNormalColor = TabLook::kNormalColor;
    std::string txHighColor = TabLook::kHighColor;
    std::string normalSprite;
    std::string highSprite;
};

/// The look a group gives its tabs, and whether it has bound them yet.
struct TabGroupLook {
    std::string txNormalColor = TabLook::kNormalColor;
    std::string txHighColor = TabLook::kHighColor;
    std::string normalSprite;
    std::string highSprite;
    bool tag_useMask = false;
    bool tag_init = false;
};
