// The player's location as the reports and the rival board name it. The game asks no service for it:
// it is always the text for "unknown".
#pragma once

#include <string>

namespace online {

struct LocationByIP {
    static inline std::string currentLocation = "未知";
};

}  // namespace online
