/*
 * Turns the text of a settings file into a Settings value, or into one line saying why it was
 * refused. ReadSettingsFile does a bounded read and hands the text to ParseSettings, which checks
 * each key and asks MayCarryIdentity about the compliance address. The first problem ends the
 * work, so a caller gets either complete settings or none.
 */
#include "foundation/settings.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

namespace foundation {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char lower, char given) { return std::tolower(static_cast<unsigned char>(given)) == lower; });
}

/// A host that names this machine's loopback: "localhost", "[::1]" or a dotted 127.x.x.x.
bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    in_addr address{};
    if (inet_pton(AF_INET, std::string(host).c_str(), &address) != 1) return false;
    return (ntohl(address.s_addr) >> 24) == 127;
}

/// The host of an address's authority, without the port; nothing when it carries a user part, which
/// would make the host something other than it seems.
std::optional<std::string_view> HostOf(std::string_view authority) {
    if (authority.find('@') != std::string_view::npos) return std::nullopt;
    // An IPv6 host holds colons itself, so it is cut at its bracket and not at the first colon:
    // "[::1]:8080" gives "[::1]", while "[::1]x" is refused.
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        const auto rest = authority.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) return std::nullopt;
        return authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

bool IsPort(const std::string& text) {
    // At most five digits get through, so std::stoi sees 99999 at the largest and cannot throw.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const int port = std::stoi(text);
    return port >= 1 && port <= 65535;
}

}  // namespace

bool MayCarryIdentity(std::string_view address) {
    // Something has to follow the eight characters of the scheme.
    if (StartsWithNoCase(address, "https://")) return address.size() > 8;
    // An address with no scheme, the "host:port" form of the other services, is fetched over plain http.
    const bool namesHttp = StartsWithNoCase(address, "http://");
    if (!namesHttp && address.find("://") != std::string_view::npos) return false;
    const auto rest = namesHttp ? address.substr(7) : address;
    const auto host = HostOf(rest.substr(0, rest.find_first_of("/?#")));
    return host && IsLoopbackHost(*host);
}

std::optional<Settings> ParseSettings(const std::string& json, std::string& error) {
    using Json = nlohmann::ordered_json;
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::exception& failure) {
        // A number beyond the double's range is refused as out of range, not as a parse error.
        error = std::string("not valid JSON: ") + failure.what();
        return std::nullopt;
    }
    if (!document.is_object()) {
        error = "the settings must be a JSON object";
        return std::nullopt;
    }
    Settings settings;
    for (const auto& [key, value] : document.items()) {
        // Points at the field that a text key fills; null sends the key on to the season check and
        // then to the refusal of unknown keys.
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
            // The range is checked on the wide type, before the value is narrowed to int. A number
            // written as 3.0 counts as a float and is refused too.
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
        // Splitting at the last colon leaves the colons of a bracketed IPv6 host alone:
        // "[::1]:7000" gives port 7000. A colon at position 0 means that the host is missing.
        const auto colon = settings.gameServer.rfind(':');
        if (colon == std::string::npos || colon == 0 || !IsPort(settings.gameServer.substr(colon + 1))) {
            error = "\"gameServer\" must be host:port";
            return std::nullopt;
        }
    }
    if (!settings.complianceService.empty() && !MayCarryIdentity(settings.complianceService)) {
        // The real-name check sends the player's name and ID number there.
        error = "\"compliance\" must be an https address, or http on this machine (127.0.0.1, localhost, [::1])";
        return std::nullopt;
    }
    return settings;
}

std::optional<Settings> ReadSettingsFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the settings file " + file.string();
        return std::nullopt;
    }
    // One byte more than the limit tells a file of exactly 65536 bytes, which is accepted, from a
    // longer one, which fills the buffer.
    std::string text(kMaxSettingsBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail bits, which is the normal case here;
    // only the bad bit marks a real read error.
    if (in.bad()) {
        error = "cannot read the settings file " + file.string();
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxSettingsBytes) {
        error = "the settings file " + file.string() + " is longer than " + std::to_string(kMaxSettingsBytes / 1024) +
                " KiB";
        return std::nullopt;
    }
    std::string why;
    auto settings = ParseSettings(text, why);
    if (!settings) error = "the settings file " + file.string() + " is not usable: " + why;
    return settings;
}

}  // namespace foundation
