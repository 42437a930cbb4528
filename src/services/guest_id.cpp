#include "services/guest_id.h"

#include "core/run/game_data_controller.h"

namespace services {

// The run state keeps the one rule of the id, so that every service and the game server know the same.
std::string GuestId() { return core::GameDataController::Instance().GetGuestId(); }

}  // namespace services
