// The preference store on disk. Values are kept in memory as well, so reads never touch the disk. A
// write that fails stays in memory, reads as written, and is tried again with every later write and
// flush until the disk takes it: a full disk costs the player nothing as long as the game runs. A copy
// of every value is kept in a second file, so that damage to the store's file cannot take them all.
// Both count the changes their values are the outcome of (their generation): at opening, the later of
// the two wins, and a value that only one of them lost comes back from the other.
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <set>
#include <variant>

#include "engine/log.h"
#include "engine/ports/kept_copy.h"
#include "engine/ports/kept_copy_writer.h"
#include "engine/ports/machine.h"
#include "engine/ports/store_keeping.h"
#include "engine/ports/sync_hook_vfs.h"
#include "engine/ports/wal_checkpointer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every value is a string, an integer or a double; the column has no declared type, so SQLite keeps
// each as it was bound and never converts a text that looks like a number.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
// The generation of the values on disk: every value on disk is as memory had it then, but those named
// held, each of which the disk holds as it was before the generation it is held since. The generation,
// and a held row for every value still held back, go in the transaction of every value written, and a
// value's held row goes in the transaction that writes it; so the disk never holds a value later than
// its generation says. A file without them is of generation 0 and holds nothing back.
constexpr const char* kKeepingSchema =
    "CREATE TABLE IF NOT EXISTS keeping (name TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kKeep =
    "INSERT INTO keeping (name, value) VALUES (?1, ?2) ON CONFLICT (name) DO UPDATE SET value = excluded.value";
constexpr const char* kUnkeep = "DELETE FROM keeping WHERE name = ?1";
constexpr const char* kSelectStamp = "SELECT value FROM keeping WHERE name = 'generation'";
constexpr const char* kSelectHeld = "SELECT substr(name, 6), value FROM keeping WHERE substr(name, 1, 5) = 'held:'";
constexpr const char* kGenerationRow = "generation";
constexpr const char* kHeldPrefix = "held:";

using Value = StoredValue;

/// The kept copy follows the values at most this often while they change, on the writer's thread: a
/// copy at every change of a busy frame would keep the disk busy for nothing.
constexpr auto kCopyEvery = std::chrono::milliseconds(250);
/// The log is folded into the store's file at most this often while values change, on a thread of its
/// own: each fold waits for the disk.
constexpr auto kCheckpointEvery = std::chrono::seconds(3);
/// Values the disk would not take are tried again this often, and with every write; so is opening for
/// writing a store that could only be read.
constexpr auto kRetryEvery = std::chrono::seconds(2);

struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { Finalize(); }
    void Finalize() {
        sqlite3_finalize(handle);
        handle = nullptr;
    }
};

/// Why opening failed: a file that is no store (to be set aside); a file that could not be opened, for
/// the disk's fault or the file's (a full disk, a folder that may not be written, a bad sector, a folder
/// in the file's place), which is set aside only when it cannot be read either; or anything else, for
/// which nothing is touched.
enum class OpenFailure { None, Broken, Unopened, Unusable };

OpenFailure FailureOf(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT: return OpenFailure::Broken;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_FULL: return OpenFailure::Unopened;
        default: return OpenFailure::Unusable;
    }
}

/// A path as the path of a file: URI, with every byte that could end or change it escaped.
std::string UriOf(const fs::path& file, const char* query) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + query;
}

std::string TimeStamp();
std::string SetAside(const fs::path& file);

class SqliteStore final : public PreferenceStore, public StoreKeeping {
public:
    SqliteStore(fs::path file, const PreferenceStoreOptions& options)
        : m_file(std::move(file)), m_folder(m_file.parent_path()), m_options(options) {
        if (m_options.beforeSync) m_syncHook = std::make_unique<SyncHookVfs>(m_options.beforeSync);
    }

    ~SqliteStore() override {
        if (m_copy) Flush();
        m_copy.reset();
        if (!m_unsaved.empty()) {
            Log().error("preference store: {} values could not be written and are lost with this run",
                        m_unsaved.size());
        }
        Close();
    }

    /// Opens the file for reading and writing; on failure says what is at fault.
    OpenFailure Open(std::string& reason) {
        const auto failure = OpenWritable(m_values, reason);
        m_generation = m_diskGeneration;
        return failure;
    }

    /// Opens a store that cannot be written now, as in a folder that may not be written: its values are
    /// read where they can be, every write is held, and opening it for writing is tried again with the
    /// writes. The path of the file when it could not be read at all, else empty.
    std::string OpenHeld() {
        m_lastReopen = std::chrono::steady_clock::now();
        // No file, or the empty one a store that could not be made leaves, holds no values.
        std::error_code error;
        if (!fs::exists(m_file, error) || fs::file_size(m_file, error) == 0) return {};
        // Reading a write-ahead log needs its index, a file beside the store that such a folder cannot
        // make when a kill left the log without it: the store is then read from a copy of the two in a
        // folder of its own. Only a store without a log is read as a file nobody changes.
        std::string why;
        if (ReadValues(UriOf(m_file, "?mode=ro"), why)) return {};
        const bool logged = LogHasFrames();
        if (logged && ReadThroughCopy(why)) return {};
        if (ReadValues(UriOf(m_file, "?immutable=1"), why)) {
            if (logged) {
                // The values in the log are not seen: the file is set aside with its log before anything
                // is written in its place, so that older values never cover them.
                m_unreadable = true;
                m_logUnread = true;
                Log().error("preference store: the log of {} cannot be read ({}); the file is kept as it is",
                            m_file.string(), why);
            }
            return {};
        }
        m_values.clear();
        m_unreadable = true;
        Log().error("preference store: {} cannot be read: {}", m_file.string(), why);
        return m_file.string();
    }

    bool HasKey(const std::string& key) const override { return m_values.contains(key); }
    std::optional<std::string> GetString(const std::string& key) const override { return Read<std::string>(key); }
    std::optional<long long> GetInt(const std::string& key) const override { return Read<long long>(key); }
    std::optional<double> GetFloat(const std::string& key) const override { return Read<double>(key); }

    bool SetString(const std::string& key, const std::string& value) override { return Write(key, value); }
    bool SetInt(const std::string& key, long long value) override { return Write(key, value); }
    bool SetFloat(const std::string& key, double value) override {
        // SQLite stores NaN as NULL, which would read back as no value at all.
        if (std::isnan(value)) {
            Log().error("preference store: refused to write \"{}\": not a number", key);
            return false;
        }
        return Write(key, value);
    }

    bool DeleteKey(const std::string& key) override {
        m_values.erase(key);
        return Hold(key);
    }

    std::size_t Unsaved() const override { return m_unsaved.size(); }

    bool Flush() override {
        WriteUnsaved();
        if (!m_copy) m_copy = std::make_unique<KeptCopyWriter>(m_folder / kKeptCopyFileName, m_options.failFile);
        if (m_copyChanged) WriteCopy();
        m_copy->Finish();
        return m_unsaved.empty();
    }

    void Tend() override {
        const auto now = std::chrono::steady_clock::now();
        if (!m_unsaved.empty() && now - m_lastTry >= kRetryEvery) WriteUnsaved();
        if (m_copy && m_copyChanged && now - m_lastCopy >= kCopyEvery) WriteCopy();
    }

    std::optional<std::string> KeptCopy(const std::string& key) const override {
        const auto found = m_kept.values.find(key);
        if (found == m_kept.values.end()) return std::nullopt;
        const auto* text = std::get_if<std::string>(&found->second);
        return text ? std::optional<std::string>(*text) : std::nullopt;
    }

    std::string SetAsideText(const std::string& key, const std::string& text) override {
        if (auto kept = KeepText(key, text); !kept.empty()) return kept;
        // Until the text is in a file of its own, nothing is written over it: not the value that holds
        // it, nor the copy when the copy holds it. Writes wait, held, as on a full disk.
        Aside aside{key, text, {}};
        for (const auto& [stored, value] : m_values)
            if (const auto* held = std::get_if<std::string>(&value); held && *held == text) aside.keys.insert(stored);
        const std::string where = aside.keys.empty() ? (m_folder / kKeptCopyFileName).string() : m_file.string();
        m_asides.push_back(std::move(aside));
        return where;
    }

    StoreOpening Opening() const override { return m_opening; }

    /// What opening found, for the player; and the copy as it was read then.
    void SetOpening(StoreOpening opening) { m_opening = std::move(opening); }
    void SetKept(KeptValues kept) { m_kept = std::move(kept); }
    void HoldUnreadableCopy(fs::path file) { m_unreadableCopy = std::move(file); }
    const KeptValues& Kept() const { return m_kept; }
    bool Empty() const { return m_values.empty(); }
    std::uint64_t DiskGeneration() const { return m_diskGeneration; }
    /// Whether the values were read without those of the store's log.
    bool LogUnread() const { return m_logUnread; }

    /// The values become those of the kept copy, which is later than the store, or the store was found
    /// empty or damaged.
    void RestoreKept() {
        for (const auto& [key, value] : m_values) m_unsaved.insert(key);
        for (const auto& [key, since] : m_heldRows) m_unsaved.insert(key);
        m_values = m_kept.values;
        for (const auto& [key, value] : m_values) m_unsaved.insert(key);
        m_generation = std::max(m_kept.generation, m_diskGeneration);
        m_copyChanged = true;
        WriteUnsaved();
    }

    /// The store is the later of the two, but holds some values as they were before the generation they
    /// are held since: each comes from the copy when the copy was written at or after that generation,
    /// and is written again either way, so that the disk no longer holds it back. How many came back.
    std::size_t RestoreHeld() {
        if (m_heldRows.empty()) return 0;
        std::size_t restored = 0;
        for (const auto& [key, since] : m_heldRows) {
            m_unsaved.insert(key);
            m_heldSince.try_emplace(key, since);
            if (m_kept.generation < since) continue;
            if (const auto found = m_kept.values.find(key); found != m_kept.values.end()) {
                m_values[key] = found->second;
            } else {
                m_values.erase(key);
            }
            ++restored;
        }
        ++m_generation;
        m_copyChanged = true;
        WriteUnsaved();
        return restored;
    }

    /// Every value of the kept copy that the store lacks comes back; how many did. No caller deletes a
    /// value, so a value missing from the store was lost from it.
    std::size_t RestoreMissing() {
        std::size_t restored = 0;
        for (const auto& [key, value] : m_kept.values) {
            if (m_values.contains(key)) continue;
            m_values[key] = value;
            m_unsaved.insert(key);
            ++restored;
        }
        if (restored == 0) return 0;
        ++m_generation;
        m_copyChanged = true;
        WriteUnsaved();
        return restored;
    }

private:
    /// A text that could not be set aside yet, and the values of the store that hold it.
    struct Aside {
        std::string key;
        std::string text;
        std::set<std::string> keys;
    };

    /// Reads the values of the store at `uri`, opened for reading only unless it is a private copy;
    /// true when they were.
    bool ReadValues(const std::string& uri, std::string& why, bool privateCopy = false) {
        Close();
        const int flags =
            (privateCopy ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
        if (const int code = sqlite3_open_v2(uri.c_str(), &m_db, flags, nullptr); code != SQLITE_OK) {
            why = sqlite3_errstr(code);
            Close();
            return false;
        }
        sqlite3_extended_result_codes(m_db, 1);
        m_values.clear();
        const bool read = Check(why) == OpenFailure::None && LoadAll(m_values, why) == OpenFailure::None;
        if (read) {
            m_diskGeneration = ReadStamp();
            m_generation = m_diskGeneration;
            Log().warn("preference store: {} can be read but not written; writes are held", m_file.string());
        }
        Close();
        return read;
    }

    fs::path LogFile() const { return fs::path(m_file) += "-wal"; }

    bool LogHasFrames() const {
        std::error_code error;
        const auto size = fs::file_size(LogFile(), error);
        return !error && size > 0;
    }

    /// Reads the store and its log from copies of the two in a private folder, where the log's index
    /// can be made; true when they were read.
    bool ReadThroughCopy(std::string& why) {
        std::error_code error;
        std::string folder = (fs::temp_directory_path(error) / "lifeledger-store-XXXXXX").string();
        if (error || mkdtemp(folder.data()) == nullptr) {
            why = "no private folder to read the log in";
            return false;
        }
        const fs::path copy = fs::path(folder) / m_file.filename();
        bool read = fs::copy_file(m_file, copy, error) && fs::copy_file(LogFile(), fs::path(copy) += "-wal", error);
        if (!read) why = error.message();
        read = read && ReadValues(UriOf(copy, ""), why, true);
        fs::remove_all(folder, error);
        return read;
    }

    /// Opens the store's file for reading and writing, creating it when missing, and reads its values.
    OpenFailure OpenWritable(StoredValues& values, std::string& reason) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (const int code = sqlite3_open_v2(m_file.c_str(), &m_db, flags, Vfs()); code != SQLITE_OK) {
            return Fail(code, reason);
        }
        sqlite3_extended_result_codes(m_db, 1);
        // A file that may not be written opens for reading alone, and such a connection never writes,
        // even once the file may be written again: it is opened anew then.
        if (sqlite3_db_readonly(m_db, "main") == 1) {
            reason = "the file may not be written";
            return OpenFailure::Unopened;
        }
        // The data folder is locked for one copy of the game, so nobody else should hold the file.
        sqlite3_busy_timeout(m_db, 200);
        // Read first: a file that is not a database says so here, before anything is written to it.
        if (const auto failure = Check(reason); failure != OpenFailure::None) return failure;
        std::string mode;
        if (const int code = Exec("PRAGMA journal_mode = WAL", &mode); code != SQLITE_OK) return Fail(code, reason);
        if (mode != "wal") {
            reason = "the store cannot use a write-ahead log (journal mode " + mode + ")";
            return OpenFailure::Unopened;
        }
        // With a write-ahead log, NORMAL leaves a commit in the log without waiting for the disk: a write
        // that returned true survives the game being killed or crashing, and the file is whole after a
        // power cut too, which may only take back the last writes. FULL made every save wait for the
        // disk on the frame of the tap that asked for it, up to a quarter of a second on a busy disk.
        for (const char* pragma :
             {"PRAGMA synchronous = NORMAL", "PRAGMA foreign_keys = OFF", kSchema, kKeepingSchema}) {
            if (const int code = Exec(pragma); code != SQLITE_OK) return Fail(code, reason);
        }
        if (m_options.maxBytes > 0) {
            std::string pageSize;
            Exec("PRAGMA page_size", &pageSize);
            const long long pages = std::max(1LL, m_options.maxBytes / std::max(1LL, std::atoll(pageSize.c_str())));
            Exec(("PRAGMA max_page_count = " + std::to_string(pages)).c_str());
        }
        for (const auto& [sql, statement] :
             {std::pair{kUpsert, &m_upsert}, std::pair{kDelete, &m_delete}, std::pair{kKeep, &m_keep},
              std::pair{kUnkeep, &m_unkeep}, std::pair{"BEGIN IMMEDIATE", &m_begin}, std::pair{"COMMIT", &m_commit},
              std::pair{"ROLLBACK", &m_rollback}}) {
            if (const auto failure = Prepare(sql, *statement, reason); failure != OpenFailure::None) return failure;
        }
        if (const auto failure = LoadAll(values, reason); failure != OpenFailure::None) return failure;
        m_diskGeneration = ReadStamp();
        m_writable = true;
        return OpenFailure::None;
    }

    void Close() {
        // The store's own connection is to be the last, which folds the log into the file as it closes.
        m_checkpointer.reset();
        // A connection closes only once its statements are gone; then the log is folded into the file.
        for (Statement* statement : {&m_upsert, &m_delete, &m_keep, &m_unkeep, &m_begin, &m_commit, &m_rollback})
            statement->Finalize();
        if (m_db && sqlite3_close(m_db) != SQLITE_OK) {
            Log().error("preference store: cannot close: {}", sqlite3_errmsg(m_db));
        }
        m_db = nullptr;
        m_writable = false;
    }

    /// The generation the file's values are of, and the values it holds back.
    std::uint64_t ReadStamp() {
        m_heldRows.clear();
        Statement select;
        if (sqlite3_prepare_v2(m_db, kSelectHeld, -1, &select.handle, nullptr) == SQLITE_OK) {
            while (sqlite3_step(select.handle) == SQLITE_ROW) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.handle, 0));
                m_heldRows[key ? key : ""] = static_cast<std::uint64_t>(sqlite3_column_int64(select.handle, 1));
            }
        }
        std::string stamp;
        if (Exec(kSelectStamp, &stamp) != SQLITE_OK) return 0;
        return std::strtoull(stamp.c_str(), nullptr, 10);
    }

    /// A store that could not be written may be again, as once its folder may be written: it is opened
    /// for writing, and every value that the disk does not hold as memory does is to be written. True
    /// when it was opened.
    bool TryWritable() {
        const auto now = std::chrono::steady_clock::now();
        if (now - m_lastReopen < kRetryEvery) return false;
        m_lastReopen = now;
        // A file that could not be read is set aside before a store is made in its place.
        std::error_code error;
        if (m_unreadable && fs::exists(m_file, error) && SetAside(m_file).empty()) return false;
        m_unreadable = false;
        std::string why;
        StoredValues disk;
        if (OpenWritable(disk, why) != OpenFailure::None) {
            Close();
            return false;
        }
        // What was written while the store could not be is written now; what was not is as the disk
        // has it, which may be later than what could be read at opening.
        for (const auto& [key, value] : disk)
            if (!m_unsaved.contains(key)) m_values[key] = value;
        for (const auto& [key, value] : m_values)
            if (!disk.contains(key)) m_unsaved.insert(key);
        m_generation = std::max(m_generation, m_diskGeneration + 1);
        Log().info("preference store: {} can be written again", m_file.string());
        return true;
    }

    /// Writes a text that could not be read to a file of its own beside the store; its path, or empty.
    std::string KeepText(const std::string& key, const std::string& text, bool quiet = false) {
        std::string name;
        for (const char c : key) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        const std::string stamp = TimeStamp();
        for (int attempt = 0; attempt < 100; ++attempt) {
            const fs::path target =
                m_folder / (name + ".unreadable-" + stamp + (attempt == 0 ? "" : "-" + std::to_string(attempt)));
            std::error_code error;
            if (fs::exists(target, error)) continue;
            std::string why;
            if (!WriteBeside(target, text, why)) {
                if (quiet) return {};
                Log().error(
                    "preference store: cannot keep the unreadable text of \"{}\" apart: {}; it is not "
                    "written over until it can be",
                    key, why);
                return {};
            }
            Log().warn("preference store: the text of \"{}\" could not be read and was kept as {}", key,
                       target.string());
            return target.string();
        }
        return {};
    }

    /// Tries again to set aside the texts that could not be; those that are no longer hold back writes.
    void KeepAsides() {
        std::erase_if(m_asides, [this](const Aside& aside) { return !KeepText(aside.key, aside.text, true).empty(); });
    }
    bool HeldForAside(const std::string& key) const {
        return std::any_of(m_asides.begin(), m_asides.end(), [&](const Aside& a) { return a.keys.contains(key); });
    }
    /// The copy waits for every text not yet set aside, wherever the text is: the copy may hold it, and
    /// a copy that ran ahead of the store would win at the next start and have the store's text written
    /// over before it could be set aside.
    bool CopyHeldForAside() const { return !m_asides.empty(); }

    /// A kept copy that could not be read nor moved aside at opening is not written over: moving it is
    /// tried again whenever the copy is to be written, which waits until it is moved.
    bool CopyHeldForUnreadable() {
        if (m_unreadableCopy.empty()) return false;
        std::error_code error;
        if (fs::exists(m_unreadableCopy, error) && SetAside(m_unreadableCopy).empty()) return true;
        m_unreadableCopy.clear();
        return false;
    }

    /// Writes a file beside the store, whole.
    bool WriteBeside(const fs::path& file, std::string_view bytes, std::string& why) {
        if (m_options.failFile && m_options.failFile(file)) {
            why = "the write was refused";
            return false;
        }
        return WriteFileWhole(file, bytes, why);
    }

    template <class T>
    std::optional<T> Read(const std::string& key) const {
        const auto found = m_values.find(key);
        if (found == m_values.end()) return std::nullopt;
        const auto* value = std::get_if<T>(&found->second);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    bool Write(const std::string& key, Value value) {
        m_values[key] = std::move(value);
        return Hold(key);
    }

    /// The value of `key` in memory is to reach the disk: it is written now with any held back before
    /// it. True when it was.
    bool Hold(const std::string& key) {
        ++m_generation;
        m_unsaved.insert(key);
        m_heldSince.try_emplace(key, m_generation);
        m_copyChanged = true;
        WriteUnsaved();
        return !m_unsaved.contains(key);
    }

    /// Tries every value held back; those the disk takes are no longer held.
    void WriteUnsaved() {
        m_lastTry = std::chrono::steady_clock::now();
        const bool wasFailing = m_failing;
        m_toldRefusal = false;
        if (!m_asides.empty()) KeepAsides();
        if (m_writable || TryWritable()) {
            for (auto key = m_unsaved.begin(); key != m_unsaved.end();) {
                const bool written = !HeldForAside(*key) && WriteOne(*key);
                if (written) {
                    m_heldSince.erase(*key);
                    key = m_unsaved.erase(key);
                } else {
                    m_heldSince.try_emplace(*key, m_generation);
                    key = std::next(key);
                }
            }
            if (!m_unsaved.empty()) StampHeld();
        } else if (!m_failing) {
            Log().error("preference store: {} cannot be written", m_file.string());
        }
        m_failing = !m_unsaved.empty();
        if (m_failing && !wasFailing) {
            Log().error("preference store: writes fail; {} values are held in memory until the disk takes them",
                        m_unsaved.size());
        } else if (!m_failing && wasFailing) {
            Log().info("preference store: the disk takes writes again; every value held back is written");
        }
    }

    /// Writes one value, or its absence, in one transaction with what the disk then holds: the end of
    /// its held row, when it has one, and the stamp. So the disk's count never falls behind the values
    /// it holds, whatever fails after this write.
    bool WriteOne(const std::string& key) {
        const auto value = m_values.find(key);
        if (Step(m_begin.handle) != SQLITE_DONE) return Refused(key, false);
        if ((value == m_values.end() ? Delete(key) : Upsert(key, value->second)) &&
            (!m_heldRows.contains(key) || Unkeep(kHeldPrefix + key)) && KeepStamp(&key) &&
            Step(m_commit.handle) == SQLITE_DONE) {
            m_heldRows.erase(key);
            Stamped(&key);
            return true;
        }
        if (sqlite3_get_autocommit(m_db) == 0) Step(m_rollback.handle);
        return Refused(key, false);
    }

    /// With values still held back that the disk has no row for (their writes failed after the last
    /// one it took), the disk is stamped with them.
    void StampHeld() {
        const bool rowsMissing = std::any_of(m_unsaved.begin(), m_unsaved.end(),
                                             [this](const std::string& key) { return !m_heldRows.contains(key); });
        if (!rowsMissing) return;
        if (m_options.failWrite && m_options.failWrite(++m_writes)) return;
        if (Step(m_begin.handle) != SQLITE_DONE) return;
        if (KeepStamp(nullptr) && Step(m_commit.handle) == SQLITE_DONE) {
            Stamped(nullptr);
            return;
        }
        if (sqlite3_get_autocommit(m_db) == 0) Step(m_rollback.handle);
    }

    /// Within a transaction, the stamp of what the disk holds: the generation of memory, and a held row
    /// for each value held back (but the one being written) that has none yet, with the generation it
    /// is held since.
    bool KeepStamp(const std::string* written) {
        for (const auto& key : m_unsaved) {
            if ((written && key == *written) || m_heldRows.contains(key)) continue;
            if (!Keep(kHeldPrefix + key, HeldSince(key))) return false;
        }
        return Keep(kGenerationRow, m_generation);
    }
    /// Once the stamp is on the disk.
    void Stamped(const std::string* written) {
        for (const auto& key : m_unsaved)
            if (!written || key != *written) m_heldRows.try_emplace(key, HeldSince(key));
        m_diskGeneration = m_generation;
    }
    std::uint64_t HeldSince(const std::string& key) { return m_heldSince.try_emplace(key, m_generation).first->second; }

    bool Keep(const std::string& name, std::uint64_t value) {
        sqlite3_bind_text(m_keep.handle, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(m_keep.handle, 2, static_cast<sqlite3_int64>(value));
        const int code = Step(m_keep.handle);
        sqlite3_clear_bindings(m_keep.handle);
        return code == SQLITE_DONE;
    }
    bool Unkeep(const std::string& name) {
        sqlite3_bind_text(m_unkeep.handle, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        const int code = Step(m_unkeep.handle);
        sqlite3_clear_bindings(m_unkeep.handle);
        return code == SQLITE_DONE;
    }

    bool Upsert(const std::string& key, const Value& value) {
        sqlite3_stmt* statement = m_upsert.handle;
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (const auto* text = std::get_if<std::string>(&value)) {
            sqlite3_bind_text64(statement, 2, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        } else if (const auto* number = std::get_if<long long>(&value)) {
            sqlite3_bind_int64(statement, 2, *number);
        } else {
            sqlite3_bind_double(statement, 2, std::get<double>(value));
        }
        return Run(statement, key);
    }

    bool Delete(const std::string& key) {
        sqlite3_stmt* statement = m_delete.handle;
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        return Run(statement, key);
    }

    /// Runs one write; it outlives the process when this returns true, or when the transaction it is
    /// in commits.
    bool Run(sqlite3_stmt* statement, const std::string& key) {
        const bool refused = m_options.failWrite && m_options.failWrite(++m_writes);
        const int code = refused ? SQLITE_IOERR : Step(statement);
        sqlite3_clear_bindings(statement);
        return code == SQLITE_DONE || Refused(key, refused);
    }

    int Step(sqlite3_stmt* statement) {
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        return code;
    }

    /// Logged once while the disk refuses, not on every try; false.
    bool Refused(const std::string& key, bool injected) {
        if (!m_failing && !m_toldRefusal) {
            Log().error("preference store: cannot write \"{}\": {}", key,
                        injected ? "the write was refused" : sqlite3_errmsg(m_db));
        }
        m_toldRefusal = true;
        return false;
    }

    /// Has every value, held back or not, written to the kept copy, on the writer's thread; and now and
    /// then folds the log into the store file, so that the file alone holds what the copy holds.
    void WriteCopy() {
        const auto now = std::chrono::steady_clock::now();
        if (!CopyHeldForAside() && !CopyHeldForUnreadable()) {
            m_copy->Write({m_values, m_generation});
            m_copyChanged = false;
            m_lastCopy = now;
        }
        // The other values are still written while the copy waits, and the store's own connection no
        // longer folds the log: without this it would grow for the rest of the run.
        if (m_writable && now - m_lastCheckpoint >= kCheckpointEvery) {
            m_lastCheckpoint = now;
            Checkpoint();
        }
    }

    /// Has the log folded into the file on the checkpointer's thread, which is started the first time;
    /// folds it here only when the checkpointer cannot be had, or while the disk refuses writes.
    void Checkpoint() {
        if (m_failing) {
            // The checkpointer's reader keeps the log from starting over, so every write has to grow
            // it: on a full disk none would go through again. Without that reader, a write after the
            // fold starts the log over in the room it already has.
            m_checkpointer.reset();
            Exec("PRAGMA wal_checkpoint(PASSIVE)");
            return;
        }
        if (!m_checkpointer) {
            m_checkpointer = WalCheckpointer::Open(m_file, Vfs());
            if (!m_checkpointer) {
                Exec("PRAGMA wal_checkpoint(PASSIVE)");
                return;
            }
            // A commit that finds the log long would fold it itself, on the frame that saved.
            sqlite3_wal_autocheckpoint(m_db, 0);
        }
        m_checkpointer->Fold();
    }

    /// The file system the store's connections use: the usual one, unless a test hooks its syncs.
    const char* Vfs() const { return m_syncHook ? m_syncHook->Name() : nullptr; }

    OpenFailure Check(std::string& reason) {
        std::string result;
        const int code = Exec("PRAGMA quick_check", &result);
        if (code != SQLITE_OK) return Fail(code, reason);
        if (result != "ok") {
            reason = "the store is damaged: " + result;
            return OpenFailure::Broken;
        }
        return OpenFailure::None;
    }

    OpenFailure Prepare(const char* sql, Statement& statement, std::string& reason) {
        const int code = sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement.handle, nullptr);
        if (code == SQLITE_OK) return OpenFailure::None;
        // A database whose table has some other shape is not ours to change.
        if ((code & 0xff) == SQLITE_ERROR) {
            reason = std::string("the store has an unknown layout: ") + sqlite3_errmsg(m_db);
            return OpenFailure::Broken;
        }
        return Fail(code, reason);
    }

    OpenFailure LoadAll(StoredValues& values, std::string& reason) {
        Statement select;
        if (const auto failure = Prepare(kSelectAll, select, reason); failure != OpenFailure::None) return failure;
        int code;
        while ((code = sqlite3_step(select.handle)) == SQLITE_ROW) {
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.handle, 0));
            std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select.handle, 0)));
            switch (sqlite3_column_type(select.handle, 1)) {
                case SQLITE_INTEGER:
                    values[key] = static_cast<long long>(sqlite3_column_int64(select.handle, 1));
                    break;
                case SQLITE_FLOAT: values[key] = sqlite3_column_double(select.handle, 1); break;
                case SQLITE_NULL: break;
                default: {
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select.handle, 1));
                    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(select.handle, 1));
                    values[key] = std::string(bytes ? bytes : "", size);
                }
            }
        }
        if (code != SQLITE_DONE) return Fail(code, reason);
        return OpenFailure::None;
    }

    /// Runs a statement, keeping the first column of its last row.
    int Exec(const char* sql, std::string* result = nullptr) {
        Statement statement;
        int code = sqlite3_prepare_v2(m_db, sql, -1, &statement.handle, nullptr);
        if (code != SQLITE_OK) return code;
        while ((code = sqlite3_step(statement.handle)) == SQLITE_ROW) {
            if (result == nullptr) continue;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, 0));
            *result = text ? text : "";
        }
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    OpenFailure Fail(int code, std::string& reason) {
        reason = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
        return FailureOf(code);
    }

    const fs::path m_file;
    const fs::path m_folder;
    const PreferenceStoreOptions m_options;
    /// Made before any connection and gone after the last.
    std::unique_ptr<SyncHookVfs> m_syncHook;

    sqlite3* m_db = nullptr;
    bool m_writable = false;
    /// The file could not be read when the store opened, so it may not be written over.
    bool m_unreadable = false;
    /// Of that, the file itself was read, but not its log.
    bool m_logUnread = false;
    Statement m_upsert;
    Statement m_delete;
    Statement m_keep;
    Statement m_unkeep;
    Statement m_begin;
    Statement m_commit;
    Statement m_rollback;
    StoredValues m_values;
    /// Keys whose value in memory (or whose absence) has not reached the disk.
    std::set<std::string> m_unsaved;
    bool m_failing = false;
    bool m_toldRefusal = false;
    long long m_writes = 0;
    /// The count of changes the values in memory, and those on disk, are the outcome of.
    std::uint64_t m_generation = 0;
    std::uint64_t m_diskGeneration = 0;
    /// For each value held back, the generation of its first change the disk did not take; and the
    /// values the disk has rows for as held, with theirs.
    std::map<std::string, std::uint64_t> m_heldSince;
    std::map<std::string, std::uint64_t> m_heldRows;

    KeptValues m_kept;
    StoreOpening m_opening;
    std::vector<Aside> m_asides;
    /// A kept copy that could not be read and is still in the copy's place.
    fs::path m_unreadableCopy;
    /// Made by the first Flush: until then the values read at opening are not vouched for.
    std::unique_ptr<KeptCopyWriter> m_copy;
    std::unique_ptr<WalCheckpointer> m_checkpointer;
    bool m_copyChanged = false;
    std::chrono::steady_clock::time_point m_lastCopy{};
    std::chrono::steady_clock::time_point m_lastCheckpoint{};
    std::chrono::steady_clock::time_point m_lastTry{};
    std::chrono::steady_clock::time_point m_lastReopen{};
};

std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

/// Renames a store that cannot be read, with its log files, to a name no other file has; its new path,
/// or empty when it cannot be renamed (as in a folder that may not be written).
std::string SetAside(const fs::path& file) {
    const std::string stamp = TimeStamp();
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path target = file;
        target += ".broken-" + stamp + (attempt == 0 ? "" : "-" + std::to_string(attempt));
        std::error_code error;
        if (fs::exists(target, error) || fs::exists(fs::path(target) += "-wal", error)) continue;
        fs::rename(file, target, error);
        if (error) {
            Log().error("preference store: cannot set {} aside: {}", file.string(), error.message());
            return {};
        }
        for (const char* suffix : {"-wal", "-shm"}) {
            fs::path side = file;
            side += suffix;
            if (!fs::exists(side, error)) continue;
            fs::path sideTarget = target;
            sideTarget += suffix;
            fs::rename(side, sideTarget, error);
        }
        Log().warn("preference store: {} could not be read and was kept as {}", file.string(), target.string());
        return target.string();
    }
    Log().error("preference store: cannot find a free name to set {} aside", file.string());
    return {};
}

/// The kept copy. One that is there but cannot be read may hold the only record of saves the store's disk
/// refused: it is set aside, like a store that cannot be read, before any new copy is written, or held
/// where it is when it cannot be moved.
KeptValues ReadKept(const fs::path& dataDir, SqliteStore& store, StoreOpening& opening) {
    const fs::path file = dataDir / kKeptCopyFileName;
    std::error_code error;
    if (!fs::exists(file, error)) return {};
    std::string why;
    auto kept = ReadKeptCopy(file, why);
    if (kept) return std::move(*kept);
    Log().error("preference store: the kept copy {} cannot be used: {}", file.string(), why);
    // An empty file holds nothing to keep.
    if (fs::is_regular_file(file, error) && fs::file_size(file, error) == 0 && !error) return {};
    opening.copySetAside = SetAside(file);
    if (opening.copySetAside.empty()) {
        opening.copySetAside = file.string();
        store.HoldUnreadableCopy(file);
    }
    return {};
}

/// Takes in the copy kept apart from the store: whole when the store was lost or is older than the
/// copy, and otherwise every value the store lacks.
void TakeInKept(SqliteStore& store, StoreOpening& opening, KeptValues kept) {
    store.SetKept(std::move(kept));
    const auto& copy = store.Kept();
    if (copy.values.empty()) return;
    if (!opening.setAside.empty() || store.Empty()) {
        Log().warn("preference store: {} values come back from the kept copy", copy.values.size());
        store.RestoreKept();
        opening.fromCopy = true;
    } else if (copy.generation > store.DiskGeneration()) {
        // The disk did not take the last saves, but the copy did.
        Log().warn("preference store: the kept copy is later than the store (changes {} and {}); it wins",
                   copy.generation, store.DiskGeneration());
        store.RestoreKept();
        opening.caughtUp = true;
    } else if (const auto held = store.RestoreHeld(); held > 0) {
        Log().warn("preference store: {} values the store held back come back from the kept copy", held);
        store.RestoreMissing();
        opening.caughtUp = true;
    } else if (const auto restored = store.RestoreMissing(); restored > 0) {
        Log().warn("preference store: {} values missing from the store come back from the kept copy", restored);
        opening.missingBack = restored;
    }
}

}  // namespace

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const fs::path& dataDir, std::string& reason,
                                                     const PreferenceStoreOptions& options) {
    const fs::path file = dataDir / kPreferenceFileName;
    std::error_code error;
    if (!fs::is_directory(dataDir, error)) {
        reason = "no data folder at \"" + dataDir.string() + "\"";
        return nullptr;
    }
    auto store = std::make_unique<SqliteStore>(file, options);
    std::string why;
    StoreOpening opening;
    auto failure = store->Open(why);
    if (failure == OpenFailure::Unusable) {
        reason = "cannot open the store \"" + file.string() + "\": " + why;
        return nullptr;
    }
    if (failure == OpenFailure::Unopened) {
        // The disk or the file may be at fault. A file that still reads is kept as it is: its values are
        // read and every write is held in memory, where the player is told of it, until the disk takes it.
        Log().error("preference store: {} cannot be opened for writing: {}", file.string(), why);
        store = std::make_unique<SqliteStore>(file, options);
        failure = store->OpenHeld().empty() ? OpenFailure::None : OpenFailure::Broken;
    }
    if (failure == OpenFailure::Broken) {
        // Close before renaming, so the connection does not keep writing to the file set aside.
        store = std::make_unique<SqliteStore>(file, options);
        Log().error("preference store: {}: {}", file.string(), why);
        if (fs::exists(file, error)) opening.setAside = SetAside(file);
        if (opening.setAside.empty() || store->Open(why) != OpenFailure::None) {
            // Neither set aside nor made anew (a folder that may not be written, a full disk): the file
            // stays where it is, untouched, and every write is held.
            Log().error("preference store: no new store can be made in {}: {}", dataDir.string(), why);
            store = std::make_unique<SqliteStore>(file, options);
            if (const auto unreadable = store->OpenHeld(); opening.setAside.empty()) opening.setAside = unreadable;
        }
    }
    auto kept = ReadKept(dataDir, *store, opening);
    TakeInKept(*store, opening, std::move(kept));
    if (store->LogUnread()) opening.logUnread = file.string();
    store->SetOpening(std::move(opening));
    return store;
}

}  // namespace engine
