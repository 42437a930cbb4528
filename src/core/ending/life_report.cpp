#include "core/ending/life_report.h"

#include <nlohmann/json.hpp>

namespace core {
namespace {

// The server has no province for a guest, and one platform.
constexpr const char* kProvince = "未知";
constexpr const char* kPlatform = "android";

}  // namespace

std::string LifeReportJson(const std::string& openid, const std::string& name, int age, std::int64_t money,
                           int curIntegral) {
    nlohmann::ordered_json body;
    body["openid"] = openid;
    body["name"] = name;
    body["age"] = age;
    body["money"] = money;
    body["curIntegral"] = curIntegral;
    body["province"] = kProvince;
    body["plat"] = kPlatform;
    return body.dump();
}

}  // namespace core
