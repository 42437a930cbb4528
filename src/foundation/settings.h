// The player's settings file: where the outside services are, and the ranked season.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

/// What the settings file holds. Every key is optional; an address left out or empty means that the
/// game serves it itself, with a local stand-in on a loopback port.
struct Settings {
    std::string gameServer;         ///< "gameServer": "host:port"
    std::string timeService;        ///< "timeService"
    std::string announcementHost;   ///< "announcements"
    std::string complianceService;  ///< "compliance"
    int rankedSeason = 0;           ///< "rankedSeason"; 0 for the one the save holds
};

/// A settings file holds four addresses and a number, a few hundred bytes; anything past this is no
/// settings file, and a file without end (a device, a pipe) is never read to its end.
inline constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

/// Reads the settings from JSON text. On a malformed text, a number out of range, a key of the wrong
/// type or an unknown key, returns nothing and says why in `error`, in one line.
std::optional<Settings> ParseSettings(const std::string& json, std::string& error);
/// Reads and parses the settings file; a file that cannot be read or is longer than kMaxSettingsBytes is
/// refused the same way.
std::optional<Settings> ReadSettingsFile(const std::filesystem::path& file, std::string& error);

/// Whether the compliance service at `address` may be sent a player's name and ID number: over https,
/// where curl checks its certificate, or over plain http to this machine's own loopback, where nobody
/// is on the way.
bool MayCarryIdentity(std::string_view address);

}  // namespace foundation
