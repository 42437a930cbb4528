// One game with no window, on a stepped clock, in a data folder of its own that lasts as long as the
// session. A restart closes the game as a closed window does and opens it again on the same folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/ports/data_folder.h"
#include "engine/runtime.h"
#include "foundation/save/local_self_json_data.h"

namespace autoplay {

/// The save of a player who has a name and has done the tutorial.
LocalSelfJsonData NamedPlayer();
/// Writes the save into the data folder, with the consent and the real-name check of a grown player
/// passed long ago, as such a player's folder holds them.
void WritePlayer(const std::filesystem::path& dataDir, const LocalSelfJsonData& save);

class PacedHttp;

class Session {
public:
    /// `named`: a new folder starts with the save of a player who has a name and has done the tutorial,
    /// and who passed the consent and the real-name check. `keptDir`: play in that folder, made when
    /// missing, go on from the save already in it and leave it behind; empty for a temporary folder.
    Session(std::uint64_t seed, bool named, std::filesystem::path keptDir = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Quits, lets `away` seconds of the device's clock pass, and starts the game again.
    void Restart(double away = 0);

    engine::Runtime& Runtime() { return *m_runtime; }
    /// Game time passes in frames of a sixtieth of a second; while a request is out, at the pace of real
    /// time, so that the local services can answer before the game gives up on them.
    void Wait(double seconds);
    const std::filesystem::path& DataDir() const { return m_dataDir; }

    static constexpr double kFrame = 1.0 / 60.0;

private:
    void Start();

    std::uint64_t m_seed;
    int m_starts = 0;
    std::filesystem::path m_dataDir;
    bool m_keepDir = false;
    /// One copy of the game per data folder, this one included.
    std::unique_ptr<engine::DataFolderLock> m_lock;
    engine::SteppedClock* m_clock = nullptr;
    PacedHttp* m_http = nullptr;
    engine::WallTime m_now;
    std::unique_ptr<engine::Runtime> m_runtime;
};

}  // namespace autoplay
