// Local implementations of the ports: what a test or a machine without the service gets.
#pragma once

#include <memory>

#include "engine/ports/ports.h"

namespace engine {

/// A store that lives in memory only, for tests of parts that never restart.
std::unique_ptr<PreferenceStore> MakeMemoryStore();
/// HTTP and TCP that fail every request on the next poll, as with no network.
std::unique_ptr<HttpPort> MakeOfflineHttp();
std::unique_ptr<TcpPort> MakeOfflineTcp();
std::unique_ptr<Reachability> MakeLocalReachability();
/// A capture that writes nothing and reports failure (no window).
std::unique_ptr<ScreenCapture> MakeNoCapture();
/// Opens nothing; logs the address instead.
std::unique_ptr<UrlOpener> MakeNoUrlOpener();
std::unique_ptr<Permissions> MakeGrantingPermissions();
/// Remembers whether it was asked to keep the screen awake, for a machine with no display of its own.
std::unique_ptr<ScreenAwake> MakeLocalScreenAwake();

}  // namespace engine
