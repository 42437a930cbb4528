// Writes the copy of the preference store kept beside it on a thread of its own, so that the frame that
// saved never waits for the disk: changes made while a copy is being written go together into the next.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/ports/kept_copy.h"

namespace engine {

class KeptCopyWriter {
public:
    /// Asked before each copy is written; one it turns down fails as on a full disk (for tests).
    using Refuse = std::function<bool(const std::filesystem::path&)>;

    KeptCopyWriter(std::filesystem::path file, Refuse refuse);
    /// Writes the copy asked for last, then stops.
    ~KeptCopyWriter();
    KeptCopyWriter(const KeptCopyWriter&) = delete;
    KeptCopyWriter& operator=(const KeptCopyWriter&) = delete;

    /// The values to be written as soon as the writer is free; they replace any asked for before whose
    /// writing has not begun.
    void Write(KeptValues kept);
    /// Waits until every copy asked for is written; true when the last one was (or none was asked for).
    bool Finish();

private:
    void Run();
    /// Logs, on the caller's thread, when copies began or stopped failing since it last looked.
    void Report(std::unique_lock<std::mutex>& lock);

    const std::filesystem::path m_file;
    const Refuse m_refuse;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<KeptValues> m_next;
    bool m_nextRefused = false;
    bool m_busy = false;
    bool m_stop = false;
    /// Why the last copy failed; empty when it was written.
    std::string m_failure;
    bool m_toldFailing = false;
    std::thread m_thread;
};

}  // namespace engine
