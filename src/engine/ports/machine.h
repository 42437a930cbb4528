// The real implementations of the ports, for the game on a desktop machine. Each lives in its own file;
// local.h has the stand-ins that tests and machines without the service get.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/ports/ports.h"

struct ifaddrs;

namespace engine {

struct PreferenceStoreOptions {
    /// The largest the store file may grow to, in bytes; 0 for no limit. A write past it fails.
    std::int64_t maxBytes = 0;
    /// For tests of faults: asked before each write to the disk with its number, from 1; a write it
    /// turns down fails as an I/O error would.
    std::function<bool(long long write)> failWrite;
    /// For tests of faults: asked before each file written beside the store (the kept copy, a text set
    /// aside); a file it turns down is not written, as on a full disk.
    std::function<bool(const std::filesystem::path& file)> failFile;
    /// For tests of a slow disk: called before each sync of the store's files to the disk, on the
    /// thread that syncs.
    std::function<void()> beforeSync;
};

/// The preference store in `dataDir`/prefs.db (SQLite, write-ahead log, one table). A file there that
/// is no readable store, or cannot be opened at all, is renamed to prefs.db.broken-<time> and kept, and
/// a new store is made from the copy kept in prefs.kept, when there is one; a copy that cannot be read
/// is renamed to prefs.kept.broken-<time> before a new one is written. Of a store and its copy the
/// later wins, and a value missing from the store comes back from the copy. A write that fails is held
/// in memory and written with the next write or Flush that succeeds; so is every write to a store that
/// can be read but not written, as in a folder that may not be written, which is opened for writing
/// again with them. Null when there is no such folder or the store is held by another program; `reason`
/// then says why in one line and nothing was touched.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& dataDir, std::string& reason,
                                                     const PreferenceStoreOptions& options = {});
inline constexpr const char* kPreferenceFileName = "prefs.db";
inline constexpr const char* kKeptCopyFileName = "prefs.kept";

/// HTTP over libcurl's multi interface, advanced by Poll; certificates are always checked. A reply
/// longer than kMaxHttpReplyBytes is cut off there and the request fails, saying so.
std::unique_ptr<HttpPort> MakeCurlHttp();
/// The game's replies are a time, a version, a notice and the compliance service's short answers, a
/// few kilobytes; a server that sends more is not held.
inline constexpr std::size_t kMaxHttpReplyBytes = 4 * 1024 * 1024;

/// TCP over sockets, one background thread per connection. A connection holds at most
/// kMaxTcpHeldBytes that were not drained; past it, it stops reading and the peer waits, as TCP lets
/// it, so that a peer that keeps sending cannot grow the game.
std::unique_ptr<TcpPort> MakeSocketTcp();
/// Drained once a frame, far more than the game server sends in one: its frames are at most 30 KB.
inline constexpr std::size_t kMaxTcpHeldBytes = 256 * 1024;

/// Sound through SDL2_mixer; the silent port when no audio device opens.
std::unique_ptr<SoundPort> MakeMixerSound();

/// Reachable when the machine has a network interface other than loopback that is up and has an address.
std::unique_ptr<Reachability> MakeInterfaceReachability();
/// Always reachable: for a game whose every outside service is a local stand-in on loopback.
std::unique_ptr<Reachability> MakeLoopbackReachability();
/// The rule behind it, over a list of interfaces as getifaddrs gives it.
Reachability::Kind ReachabilityOf(const ifaddrs* interfaces);

/// Opens http and https addresses with `program` (xdg-open by default), the address as its one
/// argument and never through a shell.
std::unique_ptr<UrlOpener> MakeDesktopUrlOpener(std::string program = "xdg-open");

}  // namespace engine
