// The ports through which the game reaches the machine. Each is an interface with a real implementation
// and, where a test needs it, a local one.
#pragma once

#include <memory>

#include "engine/ports/files.h"
#include "engine/ports/http.h"
#include "engine/ports/platform.h"
#include "engine/ports/preference_store.h"
#include "engine/ports/sound.h"
#include "engine/ports/tcp.h"

namespace engine {

struct Ports {
    std::unique_ptr<Files> files;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<SoundPort> sound;
    std::unique_ptr<HttpPort> http;
    std::unique_ptr<TcpPort> tcp;
    std::unique_ptr<Reachability> reachability;
    std::unique_ptr<ScreenCapture> capture;
    std::unique_ptr<UrlOpener> urls;
    std::unique_ptr<Permissions> permissions;
    std::unique_ptr<ScreenAwake> awake;
};

}  // namespace engine
