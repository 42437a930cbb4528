#include "engine/log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {

void LogToFile(const std::string& path) {
    constexpr std::size_t kMaxBytes = 2 * 1024 * 1024;
    auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kMaxBytes, 2);
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto logger = std::make_shared<spdlog::logger>("lifeledger", spdlog::sinks_init_list{console, file});
    spdlog::set_default_logger(logger);
}

}  // namespace engine
