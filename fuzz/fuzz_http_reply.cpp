// Any bytes as the body of an HTTP reply, handed to every reader of one: the time service's, the
// version and notice files', and the compliance service's four replies. Each either takes what it can
// use or refuses the body as its caller expects; none may crash or leave anything running.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/service/common_place.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/ports/files.h"
#include "engine/runtime.h"
#include "online/announce/announcement_manager.h"
#include "services/compliance/anti_manager.h"

namespace {

using services::Vantrel::AntiManager;
using services::Vantrel::NetWorkHttp;

/// A runtime for the compliance replies, whose answers land in the preference store. Made once.
engine::Runtime& Runtime() {
    static const auto runtime = [] {
        // Every refused body is logged; millions of them would only fill the disk.
        spdlog::set_level(spdlog::level::off);
        engine::Runtime::Config config;
        config.clock = std::make_unique<engine::SteppedClock>(engine::WallTime{});
        config.strict = true;
        const auto dir = std::filesystem::temp_directory_path();
        config.ports.files = std::make_unique<engine::DiskFiles>(dir, dir);
        return std::make_unique<engine::Runtime>(std::move(config));
    }();
    return *runtime;
}

void ReadAsTimeAndFiles(const std::string& body) {
    try {
        (void)core::CommonPlace::TimeOfReply(body);
    } catch (const std::exception&) {
        // the request routine logs this and goes on without a server time
    }
    if (const auto version = online::ReadVersionFile(body)) {
        try {
            (void)online::AnnouncementManager::OlderThan("1.0.0", *version);
        } catch (const std::invalid_argument&) {
            // the loading step treats an unreadable version as unknown
        }
    }
    if (const auto notice = online::ReadNoticeFile(body))
        for (const auto& entry : notice->notice) (void)entry.title.size();
}

void ReadAsCompliance(const std::string& body) {
    auto& anti = AntiManager::Instance();
    NetWorkHttp::CallBackArgs args;
    args.Json = body;
    anti.GetPubRsaKeyCallBack(args);
    anti.CheckAntiCallback(args);
    anti.GetNetTimeCallBack(args);
    anti.GetHolidaysCallBack(args);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    auto& runtime = Runtime();
    ReadAsTimeAndFiles(body);
    ReadAsCompliance(body);
    // Requests a reply started fail at once with no network; two frames see them through.
    runtime.Frame();
    runtime.Frame();
    if (!runtime.Failures().empty()) std::abort();
    return 0;
}
