// The outside services that the platform layer reaches through ports of its own: the advertising
// mediation SDK, the analytics SDK and the native share sheet. The app installs their implementations
// once, before the game boots; without one a port does nothing (no video is ever ready, no event is
// recorded, a share only writes its file).
#pragma once

#include <memory>

namespace engine {
class Runtime;
}

namespace services {

class VideoAdPort;
class AnalyticsPort;
class NativeSharePort;

struct PlatformPorts {
    PlatformPorts();
    ~PlatformPorts();
    PlatformPorts(PlatformPorts&&) noexcept;
    PlatformPorts& operator=(PlatformPorts&&) noexcept;

    std::unique_ptr<VideoAdPort> video;
    std::unique_ptr<AnalyticsPort> analytics;
    std::unique_ptr<NativeSharePort> share;
};

/// The ports of the current runtime.
PlatformPorts& Platform();
/// Replaces the ports of a runtime; called before the game boots.
void InstallPlatformPorts(engine::Runtime& runtime, PlatformPorts ports);

}  // namespace services
