/*
 * Keeps one set of platform ports per runtime, empty until InstallPlatformPorts moves the app's
 * set in.
 */
#include "services/platform_ports.h"

#include "engine/runtime.h"
#include "services/ads/video_ad_port.h"
#include "services/analytics/analytics_port.h"
#include "services/share/native_share_port.h"

namespace services {

// Defined here, where the port types are complete: the unique_ptr members need that to delete what
// they own, and the header only declares the types.
PlatformPorts::PlatformPorts() = default;
PlatformPorts::~PlatformPorts() = default;
PlatformPorts::PlatformPorts(PlatformPorts&&) noexcept = default;
PlatformPorts& PlatformPorts::operator=(PlatformPorts&&) noexcept = default;

PlatformPorts& Platform() { return engine::Runtime::Current().Single<PlatformPorts>(); }

void InstallPlatformPorts(engine::Runtime& runtime, PlatformPorts ports) {
    runtime.Single<PlatformPorts>() = std::move(ports);
}

}  // namespace services
