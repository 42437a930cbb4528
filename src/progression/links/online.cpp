// Calls into the ranked mode: its debug switch, and the rivals' keep-age year of heirloom skill 4002.
#include "core/game/game_ctrl.h"
#include "online/ranked/board/qualify_pk_msg.h"
#include "online/ranked/qualify_ctrl.h"
#include "progression/links/links.h"

namespace progression::links {

bool QualifyTestHide() { return online::QualifyCtrl::Instance().tag_testHide; }

void SetRivalsKeepAge() {
    auto game = core::GameCtrl::instance;
    if (game && game->qualifyPKMsg) game->qualifyPKMsg->tag_keepAge = true;
}

}  // namespace progression::links
