// The limits of every HTTP stand-in. They listen on loopback, where any user of this machine reaches
// them: none may be made to hold a large body, or so many connections that the game runs out of file
// handles.
#pragma once

#include <cstddef>

namespace httplib {
class Server;
}

namespace standins {

/// The longest request body a stand-in reads. Its requests are a key request, an identity envelope of
/// a few hundred bytes and a year; a body past this is refused with 413 before it is read.
inline constexpr std::size_t kMaxRequestBodyBytes = 64 * 1024;
/// Connections served at once. More wait in the listener's queue, where they cost the game no handle.
inline constexpr std::size_t kMaxConnections = 8;

/// Sets the limits above, one request a connection (so that stopping never waits on a connection kept
/// alive) and short time-outs, as a client on this machine needs no more.
void LimitLoopbackServer(httplib::Server& server);

}  // namespace standins
