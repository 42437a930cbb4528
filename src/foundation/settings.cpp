#include "foundation/settings.h"

#include <nlohmann/json.hpp>

namespace foundation {
namespace {

bool IsPort(const std::string& text) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const int port = std::stoi(text);
    return port >= 1 && port <= 65535;
}

}  // namespace

std::optional<Settings> ParseSettings(const std::string& json, std::string& error) {
    using Json = nlohmann::ordered_json;
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::parse_error& failure) {
        error = std::string("not valid JSON: ") + failure.what();
        return std::nullopt;
    }
    if (!document.is_object()) {
        error = "the settings must be a JSON object";
        return std::nullopt;
    }
    Settings settings;
    for (const auto& [key, value] : document.items()) {
        std::string* address = key == "gameServer"      ? &settings.gameServer
                               : key == "timeService"   ? &settings.timeService
                               : key == "announcements" ? &settings.announcementHost
                               : key == "compliance"    ? &settings.complianceService
                                                        : nullptr;
        if (address) {
            if (!value.is_string()) {
                error = "\"" + key + "\" must be a string";
                return std::nullopt;
            }
            *address = value.get<std::string>();
        } else if (key == "rankedSeason") {
            if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 100000) {
                error = "\"rankedSeason\" must be a whole number, 0 for the season of the save";
                return std::nullopt;
            }
            settings.rankedSeason = value.get<int>();
        } else {
            // A misspelt key would otherwise fall back to the stand-in without a word.
            error = "unknown setting \"" + key + "\"";
            return std::nullopt;
        }
    }
    if (!settings.gameServer.empty()) {
        const auto colon = settings.gameServer.rfind(':');
        if (colon == std::string::npos || colon == 0 || !IsPort(settings.gameServer.substr(colon + 1))) {
            error = "\"gameServer\" must be host:port";
            return std::nullopt;
        }
    }
    return settings;
}

}  // namespace foundation
