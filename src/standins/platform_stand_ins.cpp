#include "standins/platform_stand_ins.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "services/compliance/local_user.h"
#include "services/platform_ports.h"
#include "services/start/start_scene.h"
#include "standins/analytics/local_analytics.h"
#include "standins/compliance/compliance_stand_in.h"
#include "standins/share/stand_in_share.h"
#include "standins/video/stand_in_video.h"

namespace standins {

namespace {

struct ComplianceServer {
    std::unique_ptr<ComplianceStandIn> server;
};

}  // namespace

void InstallPlatformStandIns(engine::Runtime& runtime, const foundation::Settings& settings) {
    services::PlatformPorts ports;
    ports.video = std::make_unique<StandInVideo>();
    ports.analytics = std::make_unique<LocalAnalytics>(
        runtime.GetPorts().files->DataDir(), [] { return services::Vantrel::LocalUser::CheckAgreePrivacy(); });
    ports.share = std::make_unique<StandInShare>();
    services::InstallPlatformPorts(runtime, std::move(ports));
    if (!settings.complianceService.empty()) return;
    try {
        auto& held = runtime.Single<ComplianceServer>();
        held.server = std::make_unique<ComplianceStandIn>();
        services::SetComplianceStandIn(runtime, held.server->Address());
    } catch (const std::exception& error) {
        engine::Log().error("the compliance stand-in did not start: {}", error.what());
    }
}

}  // namespace standins
