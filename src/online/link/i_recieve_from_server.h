// What a panel implements to hear the replies of one or more names from the game server.
#pragma once

#include <string>

namespace online {

class IRecieveFromServer {
public:
    virtual ~IRecieveFromServer() = default;
    /// Called on the main thread with the body text of a reply whose name the listener registered.
    virtual void OnRecieve(const std::string& funcbody) = 0;
};

}  // namespace online
