#include "engine/ports/wal_checkpointer.h"

#include <utility>

#include "engine/log.h"

namespace engine {
namespace {

sqlite3* Connect(const std::filesystem::path& file, const char* vfs) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db, flags, vfs) != SQLITE_OK) {
        Log().warn("preference store: cannot open {} to fold its log: {}", file.string(),
                   db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    // A fold syncs the log and then the file, whatever the writer's setting.
    sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    return db;
}

}  // namespace

std::unique_ptr<WalCheckpointer> WalCheckpointer::Open(const std::filesystem::path& file, const char* vfs) {
    sqlite3* folder = Connect(file, vfs);
    sqlite3* reader = folder ? Connect(file, vfs) : nullptr;
    if (!reader) {
        sqlite3_close(folder);
        return nullptr;
    }
    return std::unique_ptr<WalCheckpointer>(new WalCheckpointer(folder, reader));
}

WalCheckpointer::WalCheckpointer(sqlite3* folder, sqlite3* reader)
    : m_folder(folder), m_reader(reader), m_thread([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
    Unpin();
    sqlite3_close(m_reader);
    sqlite3_close(m_folder);
}

void WalCheckpointer::Fold() {
    {
        std::lock_guard lock(m_mutex);
        m_due = true;
    }
    m_wake.notify_one();
}

void WalCheckpointer::Finish() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_busy && !m_due; });
}

void WalCheckpointer::Run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stop || m_due; });
        if (m_stop) return;
        m_due = false;
        m_busy = true;
        lock.unlock();
        Cycle();
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
}

void WalCheckpointer::Cycle() {
    // The reader goes to the log's end first when it holds nothing, and again when more was written
    // after it: the fold may take only what the reader can see.
    if (!m_pinned) Pin();
    auto [frames, folded] = Checkpoint();
    if (frames > folded) {
        Pin();
        std::tie(frames, folded) = Checkpoint();
    }
    // A log this long starts over at the next write, which then waits for the disk once.
    if (frames >= kMostFrames && folded == frames) Unpin();
}

std::pair<int, int> WalCheckpointer::Checkpoint() {
    int frames = 0;
    int folded = 0;
    const int code = sqlite3_wal_checkpoint_v2(m_folder, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &folded);
    if (code != SQLITE_OK && !m_toldFailure) {
        Log().warn("preference store: cannot fold the log: {}", sqlite3_errmsg(m_folder));
        m_toldFailure = true;
    } else if (code == SQLITE_OK) {
        m_toldFailure = false;
    }
    // Both are -1 when the store has no log; nothing is to be folded then.
    return {std::max(frames, 0), std::max(folded, 0)};
}

void WalCheckpointer::Pin() {
    Unpin();
    // A read transaction that has read from a log with frames not yet folded holds its place in the log
    // until it ends; one begun on a log folded whole reads the file alone and holds nothing.
    if (sqlite3_exec(m_reader, "BEGIN; SELECT 1 FROM prefs LIMIT 1", nullptr, nullptr, nullptr) == SQLITE_OK) {
        m_pinned = true;
    } else if (sqlite3_get_autocommit(m_reader) == 0) {
        sqlite3_exec(m_reader, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void WalCheckpointer::Unpin() {
    if (m_pinned) sqlite3_exec(m_reader, "COMMIT", nullptr, nullptr, nullptr);
    m_pinned = false;
}

}  // namespace engine
