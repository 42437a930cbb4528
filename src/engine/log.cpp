#include "engine/log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {

void LogToFile(const std::string& path) {
    constexpr std::size_t kMaxBytes = 2 * 1024 * 1024;
    std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> file;
    try {
        file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kMaxBytes, 2);
    } catch (const spdlog::spdlog_ex& error) {
        // A log that cannot be written must not stop the game: it goes to standard error alone.
        Log().error("cannot write the log file {}: {}", path, error.what());
        return;
    }
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto logger = std::make_shared<spdlog::logger>("lifeledger", spdlog::sinks_init_list{console, file});
    spdlog::set_default_logger(logger);
}

}  // namespace engine
