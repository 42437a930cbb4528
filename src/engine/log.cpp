#include "engine/log.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <memory>
#include <string>

namespace engine {
namespace {

/// The longest message a line of the log keeps. Messages carry outside text (a server's reply, a
/// damaged save's bytes); cut here, one of 30 KB or a megabyte takes a line of the usual length, and a
/// flood of them cannot fill the disk faster than the log turns over.
constexpr std::size_t kMaxLogMessageBytes = 1024;

/// The usual pattern of every line, over a message cut to its bound at a whole UTF-8 character, with
/// how much was left out.
class BoundedFormatter final : public spdlog::formatter {
public:
    void format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest) override {
        if (msg.payload.size() <= kMaxLogMessageBytes) {
            m_pattern.format(msg, dest);
            return;
        }
        std::size_t keep = kMaxLogMessageBytes;
        while (keep > 0 && (static_cast<unsigned char>(msg.payload[keep]) & 0xC0) == 0x80) --keep;
        std::string cut(msg.payload.data(), keep);
        cut += " …(" + std::to_string(msg.payload.size() - keep) + " bytes more)";
        auto shorter = msg;
        shorter.payload = cut;
        m_pattern.format(shorter, dest);
    }
    std::unique_ptr<spdlog::formatter> clone() const override { return std::make_unique<BoundedFormatter>(); }

private:
    spdlog::pattern_formatter m_pattern;
};

}  // namespace

// Both sinks, or standard error alone when the file cannot be opened, take each message cut to
// kMaxLogMessageBytes.
void LogToFile(const std::string& path) {
    constexpr std::size_t kMaxBytes = 2 * 1024 * 1024;
    std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> file;
    try {
        file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kMaxBytes, 2);
    } catch (const spdlog::spdlog_ex& error) {
        // A log that cannot be written must not stop the game: it goes to standard error alone, cut
        // as the file's lines would be.
        spdlog::default_logger()->set_formatter(std::make_unique<BoundedFormatter>());
        Log().error("cannot write the log file {}: {}", path, error.what());
        return;
    }
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto logger = std::make_shared<spdlog::logger>("lifeledger", spdlog::sinks_init_list{console, file});
    logger->set_formatter(std::make_unique<BoundedFormatter>());
    // A warning or an error may be what the player was just told (a save that could not be written, a
    // store set aside): it is in the file at once, even if the game is killed right after. Lines below
    // that wait for the buffer, so that a busy log does not wait for the disk on every line.
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
}

}  // namespace engine
