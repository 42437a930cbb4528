// For tests of a slow disk: a file system for the store's connections that is the usual one, but calls a
// function before each sync of a file to the disk, on the thread that syncs.
#pragma once

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {

class SyncHookVfs {
public:
    /// Registered under a name of its own while it lives; every connection opened through it must be
    /// closed before it goes.
    explicit SyncHookVfs(std::function<void()> beforeSync);
    ~SyncHookVfs();
    SyncHookVfs(const SyncHookVfs&) = delete;
    SyncHookVfs& operator=(const SyncHookVfs&) = delete;

    /// The name to open connections with; null when it could not be registered (the usual one is then used).
    const char* Name() const { return m_registered ? m_name.c_str() : nullptr; }

private:
    struct Hooked;
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);

    std::function<void()> m_beforeSync;
    std::string m_name;
    std::unique_ptr<Hooked> m_hooked;
    bool m_registered = false;
};

}  // namespace engine
