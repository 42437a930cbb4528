// The report of a finished life to the game server.
#pragma once

#include <cstdint>
#include <string>

namespace core {

inline constexpr const char* kLifeReportMessage = "report_user_data_qualifying_plat";

/// The report's body, its fields in the order the server reads them.
std::string LifeReportJson(const std::string& openid, const std::string& name, int age, std::int64_t money,
                           int curIntegral);

}  // namespace core
