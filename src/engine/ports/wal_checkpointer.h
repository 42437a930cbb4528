// Folds the preference store's write-ahead log into the store's file on a thread of its own, with
// connections of its own, so that the frame that saved never waits for the disk: a fold waits for it
// twice, and so does the next write after a fold, when it starts the log over. A reader of its own,
// kept at the log's end, holds the writer from starting the log over; only a log grown long is let go.
#pragma once

#include <sqlite3.h>

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class WalCheckpointer {
public:
    /// Once the log holds this many frames and all of them are folded, the next write starts it over.
    static constexpr int kMostFrames = 4000;

    /// Opens its connections to the store's file, through the named file system (null for the usual
    /// one); null when they cannot be opened.
    static std::unique_ptr<WalCheckpointer> Open(const std::filesystem::path& file, const char* vfs);
    /// Ends the fold under way, if any, then closes its connections.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    /// Asks for a fold as soon as the thread is free; asks made while one is under way make one more.
    void Fold();
    /// Waits until every fold asked for is done.
    void Finish();

private:
    WalCheckpointer(sqlite3* folder, sqlite3* reader);
    void Run();
    void Cycle();
    /// Folds what the reader lets be folded; the log's frames and those folded.
    std::pair<int, int> Checkpoint();
    void Pin();
    void Unpin();

    sqlite3* m_folder;
    sqlite3* m_reader;
    bool m_pinned = false;
    bool m_toldFailure = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    bool m_due = false;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

}  // namespace engine
