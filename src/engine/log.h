// The log. Chinese messages of the rules and English ones of the engine go to one place.
#pragma once

#include <spdlog/spdlog.h>

namespace engine {

inline spdlog::logger& Log() { return *spdlog::default_logger(); }

/// Sends the log to a file in the data folder as well as to standard error.
void LogToFile(const std::string& path);

}  // namespace engine
