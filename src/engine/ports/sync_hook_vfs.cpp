/*
 * Registers a copy of SQLite's default file system under a name of its own, in which only the
 * opening of files differs. Open puts a HookedFile in front of the real file and gives SQLite
 * kMethods, whose functions pass their calls on to the real file behind it; Sync runs the hook
 * first. Each open file holds a pointer to the hook stored in the SyncHookVfs, so that object has
 * to outlive its connections.
 */
#include "engine/ports/sync_hook_vfs.h"

#include <atomic>

namespace engine {
namespace {

/// A file of the usual file system, which lies right after it in the space SQLite gives.
struct HookedFile {
    // Has to stay the first member: SQLite knows the file only by a sqlite3_file pointer, which
    // the functions below cast back to HookedFile.
    sqlite3_file base;
    const std::function<void()>* beforeSync;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<HookedFile*>(file)->real; }
const sqlite3_io_methods& Methods(sqlite3_file* file) { return *Real(file)->pMethods; }

int Close(sqlite3_file* file) { return Methods(file).xClose(Real(file)); }
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return Methods(file).xRead(Real(file), data, amount, offset);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    return Methods(file).xWrite(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) { return Methods(file).xTruncate(Real(file), size); }
int Sync(sqlite3_file* file, int flags) {
    // An empty function is skipped. The hook runs to its end before the real sync begins, so a
    // hook that blocks holds up the syncing thread for as long.
    if (const auto* hook = reinterpret_cast<HookedFile*>(file)->beforeSync; *hook) (*hook)();
    return Methods(file).xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Methods(file).xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Methods(file).xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Methods(file).xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) { return Methods(file).xCheckReservedLock(Real(file), out); }
int FileControl(sqlite3_file* file, int op, void* arg) { return Methods(file).xFileControl(Real(file), op, arg); }
int SectorSize(sqlite3_file* file) { return Methods(file).xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Methods(file).xDeviceCharacteristics(Real(file)); }
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return Methods(file).xShmMap(Real(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Methods(file).xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) { Methods(file).xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return Methods(file).xShmUnmap(Real(file), deleteFlag); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    // kMethods announces version 3, so SQLite may call this even when the real file's methods are
    // older and have no xFetch. A null pointer with SQLITE_OK makes SQLite read the page through
    // xRead instead.
    if (Methods(file).iVersion < 3) {
        *out = nullptr;
        return SQLITE_OK;
    }
    return Methods(file).xFetch(Real(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* data) {
    if (Methods(file).iVersion < 3) return SQLITE_OK;
    return Methods(file).xUnfetch(Real(file), offset, data);
}

constexpr sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

}  // namespace

/// The file system as SQLite holds it, with the hook beside it; SQLite hands back the first member.
struct SyncHookVfs::Hooked {
    sqlite3_vfs vfs;
    const std::function<void()>* beforeSync;
    sqlite3_vfs* real;
};

SyncHookVfs::SyncHookVfs(std::function<void()> beforeSync) : m_beforeSync(std::move(beforeSync)) {
    // Counts across all instances, so two alive at once get different names; atomic because they
    // may be made on different threads.
    static std::atomic<int> made{0};
    m_name = "lifeledger-sync-hook-" + std::to_string(++made);
    sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    if (!real) return;
    m_hooked = std::make_unique<Hooked>(Hooked{*real, &m_beforeSync, real});
    // The usual file system's own calls are kept, with its own data: only opening a file differs.
    m_hooked->vfs.szOsFile = static_cast<int>(sizeof(HookedFile)) + real->szOsFile;
    // SQLite keeps this pointer, so m_name must not change while the file system is registered.
    m_hooked->vfs.zName = m_name.c_str();
    m_hooked->vfs.pNext = nullptr;
    m_hooked->vfs.xOpen = Open;
    // The 0 keeps the usual file system as the default: only connections that ask for this name
    // reach the hook.
    m_registered = sqlite3_vfs_register(&m_hooked->vfs, 0) == SQLITE_OK;
}

SyncHookVfs::~SyncHookVfs() {
    if (m_registered) sqlite3_vfs_unregister(&m_hooked->vfs);
}

int SyncHookVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto& hooked = *reinterpret_cast<Hooked*>(vfs);
    auto& own = *reinterpret_cast<HookedFile*>(file);
    own.beforeSync = hooked.beforeSync;
    own.real = reinterpret_cast<sqlite3_file*>(&own + 1);
    // Cleared first, so that a null after xOpen means there is no real file to close.
    own.real->pMethods = nullptr;
    // The real file system gets its own structure, not the altered copy.
    const int code = hooked.real->xOpen(hooked.real, name, own.real, flags, outFlags);
    // SQLite closes a file whose methods are set, even when opening it failed.
    own.base.pMethods = own.real->pMethods ? &kMethods : nullptr;
    return code;
}

}  // namespace engine
