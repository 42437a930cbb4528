// The running life as the careful player weighs a spend: its hub, the hero's cash, and whether a cost is
// small beside that cash.
#pragma once

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"

namespace autoplay {

inline core::GameCtrl* Hub() { return core::GameCtrl::instance.get(); }
inline double Cash() { return core::Player::Instance().money; }
/// Whether a cost is at most `share` of the cash: a roll, a date or a fee worth paying.
inline bool Affordable(double cost, double share) { return cost <= share * Cash(); }

}  // namespace autoplay
