// The preference store on disk. Values are kept in memory as well, so reads never touch the disk. A
// write that fails stays in memory, reads as written, and is tried again with every later write and
// flush until the disk takes it: a full disk costs the player nothing as long as the game runs. A copy
// of every value is kept in a second file, so that damage to the store's file cannot take them all.
#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <set>
#include <variant>

#include "engine/log.h"
#include "engine/ports/kept_copy.h"
#include "engine/ports/machine.h"
#include "engine/ports/store_keeping.h"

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

using Value = StoredValue;

/// The kept copy is brought up to date at most this often while values change, and when the store closes.
constexpr auto kCopyEvery = std::chrono::seconds(3);
/// Values the disk would not take are tried again this often, and with every write.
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

/// Why opening failed: a file that is no store (to be set aside) or a folder that cannot hold one.
enum class OpenFailure { None, Broken, Unusable };

bool IsBrokenCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string TimeStamp();

class SqliteStore final : public PreferenceStore, public StoreKeeping {
public:
    ~SqliteStore() override {
        if (m_copyStarted) Flush();
        if (!m_unsaved.empty()) {
            Log().error("preference store: {} values could not be written and are lost with this run",
                        m_unsaved.size());
        }
        // A connection closes only once its statements are gone; then the log is folded into the file.
        m_upsert.Finalize();
        m_delete.Finalize();
        if (sqlite3_close(m_db) != SQLITE_OK) Log().error("preference store: cannot close: {}", sqlite3_errmsg(m_db));
    }

    /// Opens the file; on failure says whether the file itself is at fault.
    OpenFailure Open(const fs::path& file, const PreferenceStoreOptions& options, std::string& reason) {
        m_folder = file.parent_path();
        m_failWrite = options.failWrite;
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (const int code = sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr); code != SQLITE_OK) {
            return Fail(code, reason);
        }
        sqlite3_extended_result_codes(m_db, 1);
        // The data folder is locked for one copy of the game, so nobody else should hold the file.
        sqlite3_busy_timeout(m_db, 200);
        // Read first: a file that is not a database says so here, before anything is written to it.
        if (const auto failure = Check(reason); failure != OpenFailure::None) return failure;
        std::string mode;
        if (const int code = Exec("PRAGMA journal_mode = WAL", &mode); code != SQLITE_OK) return Fail(code, reason);
        if (mode != "wal") {
            reason = "the store cannot use a write-ahead log (journal mode " + mode + ")";
            return OpenFailure::Unusable;
        }
        // With a write-ahead log, NORMAL leaves a commit in the log without waiting for the disk: a write
        // that returned true survives the game being killed or crashing, and the file is whole after a
        // power cut too, which may only take back the last writes. FULL made every save wait for the
        // disk on the frame of the tap that asked for it, up to a quarter of a second on a busy disk.
        for (const char* pragma : {"PRAGMA synchronous = NORMAL", "PRAGMA foreign_keys = OFF", kSchema}) {
            if (const int code = Exec(pragma); code != SQLITE_OK) return Fail(code, reason);
        }
        if (options.maxBytes > 0) {
            std::string pageSize;
            Exec("PRAGMA page_size", &pageSize);
            const long long pages = std::max(1LL, options.maxBytes / std::max(1LL, std::atoll(pageSize.c_str())));
            Exec(("PRAGMA max_page_count = " + std::to_string(pages)).c_str());
        }
        if (const auto failure = Prepare(kUpsert, m_upsert, reason); failure != OpenFailure::None) return failure;
        if (const auto failure = Prepare(kDelete, m_delete, reason); failure != OpenFailure::None) return failure;
        return LoadAll(reason);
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
        m_copyStarted = true;
        if (m_copyChanged) WriteCopy();
        return m_unsaved.empty();
    }

    void Tend() override {
        const auto now = std::chrono::steady_clock::now();
        if (!m_unsaved.empty() && now - m_lastTry >= kRetryEvery) WriteUnsaved();
        if (m_copyStarted && m_copyChanged && now - m_lastCopy >= kCopyEvery) WriteCopy();
    }

    std::optional<std::string> KeptCopy(const std::string& key) const override {
        const auto found = m_kept.find(key);
        if (found == m_kept.end()) return std::nullopt;
        const auto* text = std::get_if<std::string>(&found->second);
        return text ? std::optional<std::string>(*text) : std::nullopt;
    }

    std::string SetAsideText(const std::string& key, const std::string& text) override {
        std::string name;
        for (const char c : key) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        const std::string stamp = TimeStamp();
        for (int attempt = 0; attempt < 100; ++attempt) {
            const fs::path target =
                m_folder / (name + ".unreadable-" + stamp + (attempt == 0 ? "" : "-" + std::to_string(attempt)));
            std::error_code error;
            if (fs::exists(target, error)) continue;
            std::string why;
            if (!WriteFileWhole(target, text, why)) {
                Log().error("preference store: cannot keep the unreadable text of \"{}\": {}", key, why);
                return {};
            }
            Log().warn("preference store: the text of \"{}\" could not be read and was kept as {}", key,
                       target.string());
            return target.string();
        }
        return {};
    }

    StoreOpening Opening() const override { return m_opening; }

    /// What opening found, for the player; and the copy as it was read then.
    void SetOpening(StoreOpening opening) { m_opening = std::move(opening); }
    void SetKept(StoredValues kept) { m_kept = std::move(kept); }
    const StoredValues& Kept() const { return m_kept; }
    bool Empty() const { return m_values.empty(); }

    /// Writes every value of the kept copy into the store, which was found empty or damaged.
    void RestoreKept() {
        for (const auto& [key, value] : m_kept) {
            m_values[key] = value;
            m_unsaved.insert(key);
        }
        m_copyChanged = true;
        WriteUnsaved();
    }

private:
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
        m_unsaved.insert(key);
        m_copyChanged = true;
        WriteUnsaved();
        const bool written = !m_unsaved.contains(key);
        if (m_copyStarted && std::chrono::steady_clock::now() - m_lastCopy >= kCopyEvery) WriteCopy();
        return written;
    }

    /// Tries every value held back; those the disk takes are no longer held.
    void WriteUnsaved() {
        m_lastTry = std::chrono::steady_clock::now();
        const bool wasFailing = m_failing;
        for (auto key = m_unsaved.begin(); key != m_unsaved.end();) {
            const auto value = m_values.find(*key);
            const bool written = value == m_values.end() ? Delete(*key) : Upsert(*key, value->second);
            key = written ? m_unsaved.erase(key) : std::next(key);
        }
        m_failing = !m_unsaved.empty();
        if (m_failing && !wasFailing) {
            Log().error("preference store: writes fail; {} values are held in memory until the disk takes them",
                        m_unsaved.size());
        } else if (!m_failing && wasFailing) {
            Log().info("preference store: the disk takes writes again; every value held back is written");
        }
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

    /// Runs one write in its own transaction; it outlives the process when this returns true.
    bool Run(sqlite3_stmt* statement, const std::string& key) {
        const bool refused = m_failWrite && m_failWrite(++m_writes);
        const int code = refused ? SQLITE_IOERR : sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (code == SQLITE_DONE) return true;
        // Logged once while the disk refuses, not on every try.
        if (!m_failing) {
            Log().error("preference store: cannot write \"{}\": {}", key,
                        refused ? "the write was refused" : sqlite3_errmsg(m_db));
        }
        return false;
    }

    /// Writes every value, held back or not, to the kept copy; and folds the log into the store file, so
    /// that the file alone holds what the copy holds.
    void WriteCopy() {
        m_lastCopy = std::chrono::steady_clock::now();
        std::string why;
        if (!WriteKeptCopy(m_folder / kKeptCopyFileName, m_values, why)) {
            if (!m_copyFailing) Log().error("preference store: cannot write the kept copy: {}", why);
            m_copyFailing = true;
            return;
        }
        m_copyFailing = false;
        m_copyChanged = false;
        Exec("PRAGMA wal_checkpoint(PASSIVE)");
    }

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

    OpenFailure LoadAll(std::string& reason) {
        Statement select;
        if (const auto failure = Prepare(kSelectAll, select, reason); failure != OpenFailure::None) return failure;
        int code;
        while ((code = sqlite3_step(select.handle)) == SQLITE_ROW) {
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.handle, 0));
            std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select.handle, 0)));
            switch (sqlite3_column_type(select.handle, 1)) {
                case SQLITE_INTEGER:
                    m_values[key] = static_cast<long long>(sqlite3_column_int64(select.handle, 1));
                    break;
                case SQLITE_FLOAT: m_values[key] = sqlite3_column_double(select.handle, 1); break;
                case SQLITE_NULL: break;
                default: {
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select.handle, 1));
                    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(select.handle, 1));
                    m_values[key] = std::string(bytes ? bytes : "", size);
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
        return IsBrokenCode(code) ? OpenFailure::Broken : OpenFailure::Unusable;
    }

    sqlite3* m_db = nullptr;
    Statement m_upsert;
    Statement m_delete;
    std::map<std::string, Value> m_values;
    /// Keys whose value in memory (or whose absence) has not reached the disk.
    std::set<std::string> m_unsaved;
    bool m_failing = false;
    std::function<bool(long long)> m_failWrite;
    long long m_writes = 0;

    fs::path m_folder;
    StoredValues m_kept;
    StoreOpening m_opening;
    bool m_copyStarted = false;
    bool m_copyChanged = false;
    bool m_copyFailing = false;
    std::chrono::steady_clock::time_point m_lastCopy{};
    std::chrono::steady_clock::time_point m_lastTry{};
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
/// or empty.
std::string SetAside(const fs::path& file, std::string& reason) {
    const std::string stamp = TimeStamp();
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path target = file;
        target += ".broken-" + stamp + (attempt == 0 ? "" : "-" + std::to_string(attempt));
        std::error_code error;
        if (fs::exists(target, error) || fs::exists(fs::path(target) += "-wal", error)) continue;
        fs::rename(file, target, error);
        if (error) {
            reason = "cannot set the damaged store aside: " + error.message();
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
    reason = "cannot find a free name to set the damaged store aside";
    return {};
}

StoredValues ReadKept(const fs::path& dataDir) {
    const fs::path file = dataDir / kKeptCopyFileName;
    std::error_code error;
    if (!fs::exists(file, error)) return {};
    std::string why;
    auto kept = ReadKeptCopy(file, why);
    if (!kept) Log().error("preference store: the kept copy {} cannot be used: {}", file.string(), why);
    return kept.value_or(StoredValues{});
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
    auto store = std::make_unique<SqliteStore>();
    std::string why;
    StoreOpening opening;
    auto failure = store->Open(file, options, why);
    if (failure == OpenFailure::Broken) {
        // Close before renaming, so the connection does not keep writing to the file set aside.
        store.reset();
        Log().error("preference store: {}: {}", file.string(), why);
        opening.setAside = SetAside(file, reason);
        if (opening.setAside.empty()) return nullptr;
        store = std::make_unique<SqliteStore>();
        failure = store->Open(file, options, why);
    }
    if (failure != OpenFailure::None) {
        reason = "cannot open the store \"" + file.string() + "\": " + why;
        return nullptr;
    }
    store->SetKept(ReadKept(dataDir));
    // A store set aside, or one gone, comes back whole from the copy.
    if ((!opening.setAside.empty() || store->Empty()) && !store->Kept().empty()) {
        Log().warn("preference store: {} values come back from the kept copy", store->Kept().size());
        store->RestoreKept();
        opening.fromCopy = true;
    }
    store->SetOpening(std::move(opening));
    return store;
}

}  // namespace engine
