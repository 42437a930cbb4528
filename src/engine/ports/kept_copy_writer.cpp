/*
 * Hands copies from the calling thread to one worker thread through a single slot, m_next, guarded
 * by m_mutex. Write fills the slot and wakes the worker; Run empties it, writes the file with the
 * mutex released, and leaves the outcome in m_failure. That outcome is logged from Write or
 * Finish, not by the worker.
 */
#include "engine/ports/kept_copy_writer.h"

#include "engine/log.h"

namespace engine {

KeptCopyWriter::KeptCopyWriter(std::filesystem::path file, Refuse refuse)
    : m_file(std::move(file)), m_refuse(std::move(refuse)), m_thread([this] { Run(); }) {}

KeptCopyWriter::~KeptCopyWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void KeptCopyWriter::Write(KeptValues kept) {
    // Asked here, on the caller's thread, which is the one that sets up the fault.
    const bool refused = m_refuse && m_refuse(m_file);
    std::unique_lock lock(m_mutex);
    // A single slot, not a queue: of three calls made during one slow write, only the third's
    // values are written next.
    m_next = std::move(kept);
    m_nextRefused = refused;
    Report(lock);
    lock.unlock();
    m_wake.notify_one();
}

bool KeptCopyWriter::Finish() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_busy && !m_next; });
    Report(lock);
    return m_failure.empty();
}

void KeptCopyWriter::Report(std::unique_lock<std::mutex>&) {
    if (!m_failure.empty() && !m_toldFailing) {
        Log().error("preference store: cannot write the kept copy: {}", m_failure);
        m_toldFailing = true;
    } else if (m_failure.empty() && m_toldFailing) {
        Log().info("preference store: the kept copy is written again");
        m_toldFailing = false;
    }
}

void KeptCopyWriter::Run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        // A filled slot is served before m_stop is looked at, so the destructor's join waits for
        // the last copy.
        m_wake.wait(lock, [this] { return m_stop || m_next; });
        if (!m_next) return;  // stopping, with nothing left to write
        KeptValues kept = std::move(*m_next);
        const bool refused = m_nextRefused;
        m_next.reset();
        // Set under the same lock that empties the slot; otherwise Finish could find both clear
        // while a write is about to start.
        m_busy = true;
        lock.unlock();
        std::string why = "the write was refused";
        const bool written = !refused && WriteFileWhole(m_file, EncodeKeptCopy(kept), why);
        lock.lock();
        m_busy = false;
        m_failure = written ? std::string() : why;
        m_idle.notify_all();
    }
}

}  // namespace engine
