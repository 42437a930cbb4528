#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <thread>

#include "engine/ports/data_folder.h"
#include "engine/ports/machine.h"
#include "engine/ports/store_keeping.h"
#include "support/plain_user.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<engine::PreferenceStore> Open(const fs::path& dir, const engine::PreferenceStoreOptions& options = {}) {
    std::string reason;
    auto store = engine::OpenPreferenceStore(dir, reason, options);
    EXPECT_TRUE(store) << reason;
    return store;
}

/// Leaves `folder` (made if need be) with a closed store whose save is `save`, and its kept copy written.
void KeepSaved(const fs::path& folder, const std::string& save) {
    fs::create_directories(folder);
    auto store = Open(folder);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->SetString("save", save));
    ASSERT_TRUE(engine::StoreKeeping::Of(*store)->Flush());
}

/// Waits until `done` holds, or at most `most`; whether it holds.
template <class Done>
bool WaitFor(Done done, std::chrono::milliseconds most) {
    const auto until = std::chrono::steady_clock::now() + most;
    while (!done() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
}

/// Writes a 6 kB save again and again for `span`, tending the store after each as the frame does.
void WriteSavesFor(engine::PreferenceStore& store, std::chrono::milliseconds span, std::chrono::milliseconds pause) {
    auto& keeping = *engine::StoreKeeping::Of(store);
    const std::string save(6000, 's');
    const auto until = std::chrono::steady_clock::now() + span;
    for (int i = 0; std::chrono::steady_clock::now() < until; ++i) {
        ASSERT_TRUE(store.SetString("save", save + std::to_string(i)));
        keeping.Tend();
        std::this_thread::sleep_for(pause);
    }
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> SetAsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const auto name = entry.path().filename().string();
        if (name.starts_with("prefs.db.broken-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(PreferenceStore, ValuesAndTheirKindsSurviveARestart) {
    test::TempDir dir;
    const std::string withNul("a\0b", 3);
    {
        auto store = Open(dir.Path());
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->SetString("name", "沈记米行"));
        EXPECT_TRUE(store->SetString("digits", "007"));
        EXPECT_TRUE(store->SetString("nul", withNul));
        EXPECT_TRUE(store->SetString("empty", ""));
        EXPECT_TRUE(store->SetInt("max", LLONG_MAX));
        EXPECT_TRUE(store->SetInt("min", LLONG_MIN));
        EXPECT_TRUE(store->SetFloat("rate", 0.1));
        EXPECT_TRUE(store->SetString("changes", "text"));
        EXPECT_TRUE(store->SetInt("changes", 5));
        EXPECT_TRUE(store->SetInt("gone", 1));
        EXPECT_TRUE(store->DeleteKey("gone"));
        EXPECT_TRUE(store->DeleteKey("never-there"));
        EXPECT_FALSE(store->SetFloat("nan", std::nan("")));
    }
    auto store = Open(dir.Path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("name", ""), "沈记米行");
    EXPECT_EQ(store->GetString("digits"), "007");
    EXPECT_FALSE(store->GetInt("digits"));
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_EQ(store->GetString("empty"), "");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetInt("max"), LLONG_MAX);
    EXPECT_EQ(store->GetInt("min"), LLONG_MIN);
    EXPECT_EQ(store->GetFloat("rate"), 0.1);
    EXPECT_FALSE(store->GetInt("rate"));
    EXPECT_EQ(store->GetInt("changes"), 5);
    EXPECT_FALSE(store->GetString("changes"));
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_FALSE(store->HasKey("nan"));
}

TEST(PreferenceStore, AFileThatIsNoStoreIsSetAsideAndKept) {
    test::TempDir dir;
    const auto file = dir.Path() / engine::kPreferenceFileName;
    const std::string first = "this is not a database, but somebody's save all the same\n";
    const std::string second(5000, 'x');
    std::ofstream(file, std::ios::binary) << first;
    {
        auto store = Open(dir.Path());
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->HasKey("anything"));
        EXPECT_TRUE(store->SetInt("after", 1));
    }
    ASSERT_EQ(SetAsideFiles(dir.Path()).size(), 1u);
    EXPECT_EQ(ReadFile(SetAsideFiles(dir.Path())[0]), first);
    EXPECT_EQ(Open(dir.Path())->GetInt("after"), 1);

    // A second damaged file within the same second gets a name of its own; the first stays as it was.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << second;
    ASSERT_TRUE(Open(dir.Path()));
    const auto kept = SetAsideFiles(dir.Path());
    ASSERT_EQ(kept.size(), 2u);
    std::vector<std::string> contents{ReadFile(kept[0]), ReadFile(kept[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{first, second}));
}

TEST(PreferenceStore, AFolderThatCannotHoldAStoreIsReported) {
    test::TempDir dir;
    std::ofstream(dir.Path() / "file") << "x";
    std::string reason;
    EXPECT_FALSE(engine::OpenPreferenceStore(dir.Path() / "file", reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(engine::OpenPreferenceStore(dir.Path() / "missing", reason));
    EXPECT_NE(reason.find("missing"), std::string::npos);
}

// A folder that may not be written, at start or from some moment of play on, tried on real files: the
// store reads what it can, holds every write as it holds those a full disk refuses, and writes them all
// once the folder may be written again. The folder's lock holds all along.
TEST(PreferenceStore, AFolderThatMayNotBeWrittenHoldsEveryWriteUntilItMay) {
    test::TempDir dir;
    const fs::path data = dir.Path() / "data";
    ASSERT_NO_FATAL_FAILURE(KeepSaved(data, "three lives"));
    const bool held = test::AsPlainUser(dir.Path(), [&] {
        // At start.
        test::SetWritable(data, false);
        {
            std::string reason;
            const auto lock = engine::DataFolderLock::Acquire(data, reason);
            EXPECT_TRUE(lock) << reason;
            auto store = Open(data);
            ASSERT_TRUE(store);
            auto& keeping = *engine::StoreKeeping::Of(*store);
            EXPECT_EQ(store->GetString("save"), "three lives");
            EXPECT_FALSE(store->SetString("save", "four lives"));
            EXPECT_EQ(store->GetString("save"), "four lives");
            EXPECT_EQ(keeping.Unsaved(), 1u);
            EXPECT_FALSE(keeping.Flush());
            test::SetWritable(data, true);
            std::this_thread::sleep_for(std::chrono::milliseconds(2100));
            EXPECT_TRUE(store->SetString("name", "沈记"));
            EXPECT_EQ(keeping.Unsaved(), 0u);
        }
        EXPECT_EQ(Open(data)->GetString("save"), "four lives");

        // From some moment of play on: the store's files, open or there already, still take the writes,
        // and the next start in the folder, still not writable, reads them.
        {
            auto store = Open(data);
            ASSERT_TRUE(engine::StoreKeeping::Of(*store)->Flush());
            test::SetWritable(data, false);
            EXPECT_TRUE(store->SetString("save", "five lives"));
        }
        {
            auto store = Open(data);
            ASSERT_TRUE(store);
            EXPECT_EQ(store->GetString("save"), "five lives");
            EXPECT_EQ(store->GetString("name"), "沈记");
            EXPECT_TRUE(store->SetString("save", "six lives"));
        }
        test::SetWritable(data, true);
        EXPECT_EQ(Open(data)->GetString("save"), "six lives");
    });
    EXPECT_TRUE(held);
}

// A kept copy that does not read, in a folder that may not be written: it cannot be set aside, so it
// stays in its place, named, and no new copy takes that place until it has been set aside.
TEST(PreferenceStore, ADamagedCopyThatCannotBeMovedIsNotWrittenOver) {
    test::TempDir dir;
    const fs::path data = dir.Path() / "data";
    const fs::path copyFile = data / engine::kKeptCopyFileName;
    ASSERT_NO_FATAL_FAILURE(KeepSaved(data, "three lives"));
    std::string damaged = ReadFile(copyFile);
    damaged[damaged.size() / 2] ^= 0x10;
    std::ofstream(copyFile, std::ios::binary | std::ios::trunc) << damaged;
    const bool held = test::AsPlainUser(dir.Path(), [&] {
        test::SetWritable(data, false);
        auto store = Open(data);
        ASSERT_TRUE(store);
        auto& keeping = *engine::StoreKeeping::Of(*store);
        EXPECT_EQ(keeping.Opening().copySetAside, copyFile.string());
        EXPECT_EQ(store->GetString("save"), "three lives");
        EXPECT_FALSE(store->SetString("save", "four lives"));
        test::SetWritable(data, true);
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        EXPECT_TRUE(store->SetString("name", "沈记"));
        EXPECT_TRUE(keeping.Flush());
    });
    EXPECT_TRUE(held);
    int keptAside = 0;
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().filename().string().starts_with("prefs.kept.broken-")) {
            EXPECT_EQ(ReadFile(entry.path()), damaged);
            ++keptAside;
        }
    }
    EXPECT_EQ(keptAside, 1);
    fs::remove(data / engine::kPreferenceFileName);
    EXPECT_EQ(Open(data)->GetString("save"), "four lives");
}

std::map<std::string, std::string> OnDisk(const fs::path& file);

// A game killed with saves still in the store's write-ahead log, its folder then mounted read-only:
// the log is read with the file, whether or not the file beside them that indexes the log is there to
// be read. The player plays on from the latest values, and once the folder may be written again the
// log's values are not covered by older ones: when the log could not be read at all, the file is set
// aside with it.
TEST(PreferenceStore, AStoreKilledAndThenReadOnlyIsReadWithItsLog) {
    struct Case {
        const char* name;
        bool lost;        // the log's index is gone after the kill
        bool unreadable;  // it may not be read on the mount
        bool noRoom;      // no folder of the game's own to read the log in either
    };
    const std::vector<Case> cases{
        {"the log's index is there", false, false, false},
        {"the log's index is lost", true, false, false},
        {"the log's index may not be read", false, true, false},
        {"the log's index is lost, and no other folder may be written", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const fs::path data = dir.Path() / "data";
        const fs::path file = data / engine::kPreferenceFileName;
        // The kill: the copy and the store's file hold three lives, the log a fourth. The log is folded
        // into the file on a thread of its own, so the file is sure to hold them only once closed.
        ASSERT_NO_FATAL_FAILURE(KeepSaved(data, "three lives"));
        EXPECT_FALSE(test::InChild([&] {
            auto store = Open(data);
            EXPECT_TRUE(store->SetString("save", "four lives"));
            std::fflush(nullptr);
            raise(SIGKILL);
        }));
        ASSERT_GT(fs::file_size(fs::path(file) += "-wal"), 0u);
        const fs::path index = fs::path(file) += "-shm";
        if (c.lost) fs::remove(index);
        const std::string read = c.noRoom ? "three lives" : "four lives";
        const bool held = test::AsPlainUser(dir.Path(), [&] {
            test::MountReadOnly(data, true);
            if (c.unreadable) fs::permissions(index, fs::perms::none);
            if (c.noRoom) setenv("TMPDIR", (dir.Path() / "none").c_str(), 1);
            auto store = Open(data);
            ASSERT_TRUE(store);
            EXPECT_EQ(store->GetString("save"), read);
            EXPECT_EQ(engine::StoreKeeping::Of(*store)->Opening().logUnread, c.noRoom ? file.string() : "");
            EXPECT_FALSE(store->SetString("save", read + ", then five"));
            test::MountReadOnly(data, false);
            std::this_thread::sleep_for(std::chrono::milliseconds(2100));
            EXPECT_TRUE(store->SetString("name", "沈记"));
            EXPECT_EQ(engine::StoreKeeping::Of(*store)->Unsaved(), 0u);
        });
        EXPECT_TRUE(held);
        fs::remove(data / engine::kKeptCopyFileName);
        EXPECT_EQ(Open(data)->GetString("save"), read + ", then five");
        const auto aside = SetAsideFiles(data);
        ASSERT_EQ(aside.size(), c.noRoom ? 1u : 0u);
        if (c.noRoom) {
            EXPECT_EQ(OnDisk(aside[0])["save"], "four lives");
        }
    }
}

// A disk that takes no more bytes at start (here a limit on the size of the files a process writes, as
// a full disk refuses them): the store cannot even make the file that reading its log needs, but it
// is not damaged, so it is read, kept as it is, and every write is held.
TEST(PreferenceStore, AStoreOnAFullDiskIsReadAndKeptNotSetAside) {
    test::TempDir dir;
    ASSERT_NO_FATAL_FAILURE(KeepSaved(dir.Path(), "three lives"));
    const bool held = test::InChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
        auto store = Open(dir.Path());
        ASSERT_TRUE(store);
        EXPECT_EQ(store->GetString("save"), "three lives");
        EXPECT_TRUE(engine::StoreKeeping::Of(*store)->Opening().setAside.empty());
        EXPECT_FALSE(store->SetString("save", "four lives"));
        EXPECT_TRUE(SetAsideFiles(dir.Path()).empty());
    });
    EXPECT_TRUE(held);
    EXPECT_EQ(Open(dir.Path())->GetString("save"), "three lives");
}

// A disk that fills while the game plays on (here a limit on the size of each file the process writes):
// once the log is folded into the file, the store's log starts over in the room it already has, so the
// saves go on. Only the file's own growth needs more room.
TEST(PreferenceStore, AFullDiskTakesSavesAgainOnceTheLogIsFolded) {
    test::TempDir dir;
    const bool written = test::InChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit room{128 * 1024, 128 * 1024};
        setrlimit(RLIMIT_FSIZE, &room);
        auto store = Open(dir.Path());
        ASSERT_TRUE(store);
        auto& keeping = *engine::StoreKeeping::Of(*store);
        const std::string save(6000, 's');
        int taken = 0;
        while (taken < 100 && store->SetString("save", save + std::to_string(taken))) ++taken;
        ASSERT_LT(taken, 100) << "the log never filled the room";
        // The first flush folds the log, on a thread of its own when it can.
        keeping.Flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_TRUE(keeping.Flush());
        EXPECT_EQ(keeping.Unsaved(), 0u);
        EXPECT_TRUE(store->SetString("save", "after the fold"));
    });
    EXPECT_TRUE(written);
    EXPECT_EQ(Open(dir.Path())->GetString("save"), "after the fold");
}

/// The text values of a store's file as they are on disk, read with SQLite itself.
std::map<std::string, std::string> OnDisk(const fs::path& file) {
    std::map<std::string, std::string> values;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM prefs", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
        values[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return values;
}

void Sql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

/// A kept copy rewritten in the form that copies had before they carried a generation.
void ToFirstCopyForm(const fs::path& copy) {
    std::string bytes = ReadFile(copy);
    ASSERT_TRUE(bytes.starts_with("LLKEPT2\n"));
    bytes = "LLKEPT1\n" + bytes.substr(16, bytes.size() - 16 - 4);
    const auto sum = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((sum >> (8 * i)) & 0xff));
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(PreferenceStore, AWriteTooLargeForTheStoreIsHeldAndTheCopyThatTookItWinsAtOpening) {
    test::TempDir dir;
    const std::string large(256 * 1024, 'n');
    {
        auto store = Open(dir.Path(), {.maxBytes = 64 * 1024});
        ASSERT_TRUE(store);
        auto& keeping = *engine::StoreKeeping::Of(*store);
        ASSERT_TRUE(store->SetString("save", "old"));
        ASSERT_TRUE(store->SetInt("count", 3));
        EXPECT_FALSE(store->SetString("save", large));
        EXPECT_FALSE(store->SetString("other", large));
        // The game reads what it wrote while it runs.
        EXPECT_EQ(store->GetString("save")->size(), large.size());
        EXPECT_TRUE(store->HasKey("other"));
        EXPECT_EQ(keeping.Unsaved(), 2u);
        // The store goes on working after the failure.
        EXPECT_TRUE(store->SetInt("count", 4));
        EXPECT_FALSE(keeping.Flush());
    }
    // The store's file keeps what it took; the copy, which has no such limit, took the rest.
    EXPECT_EQ(OnDisk(dir.Path() / engine::kPreferenceFileName),
              (std::map<std::string, std::string>{{"count", "4"}, {"save", "old"}}));
    {
        auto store = Open(dir.Path());
        EXPECT_TRUE(engine::StoreKeeping::Of(*store)->Opening().caughtUp);
        EXPECT_EQ(store->GetString("save"), large);
        EXPECT_EQ(store->GetString("other"), large);
        EXPECT_EQ(store->GetInt("count"), 4);
    }
    // Now the store has them too, and is the later of the two.
    fs::remove(dir.Path() / engine::kKeptCopyFileName);
    EXPECT_EQ(Open(dir.Path())->GetString("other"), large);
}

// One value the store keeps refusing while the others go through, and then the copy stops following
// too (its disk full): the store's file holds the later values of every key but the refused one, the
// copy the later value of that one. Opening takes each from where it is latest.
TEST(PreferenceStore, AValueHeldBackComesFromTheCopyAndTheRestFromTheStore) {
    test::TempDir dir;
    const std::string large(256 * 1024, 'n');
    bool copyRefused = false;
    {
        auto store =
            Open(dir.Path(), {.maxBytes = 64 * 1024, .failFile = [&](const fs::path&) { return copyRefused; }});
        ASSERT_TRUE(store);
        auto& keeping = *engine::StoreKeeping::Of(*store);
        ASSERT_TRUE(store->SetString("save", "old"));
        ASSERT_TRUE(store->SetInt("count", 1));
        EXPECT_FALSE(store->SetString("save", large));
        EXPECT_FALSE(keeping.Flush());
        copyRefused = true;
        ASSERT_TRUE(store->SetInt("count", 2));
        ASSERT_TRUE(store->SetString("name", "沈记"));
        EXPECT_FALSE(keeping.Flush());
    }
    {
        auto store = Open(dir.Path());
        EXPECT_EQ(store->GetString("save"), large);
        EXPECT_EQ(store->GetInt("count"), 2);
        EXPECT_EQ(store->GetString("name"), "沈记");
        EXPECT_EQ(engine::StoreKeeping::Of(*store)->Unsaved(), 0u);
    }
    // Both files now agree, and the store alone holds it all.
    fs::remove(dir.Path() / engine::kKeptCopyFileName);
    auto store = Open(dir.Path());
    EXPECT_EQ(store->GetString("save"), large);
    EXPECT_EQ(store->GetInt("count"), 2);
}

// While one value is held back, a disk that takes one more write and then fills: the value it took was
// reported saved, so its count of changes must have gone with it. Otherwise a copy that followed in
// between and then stopped (its disk full too) would look later than the store and win over it.
TEST(PreferenceStore, AWriteTheDiskTookWhileAnotherIsHeldIsNeverCoveredByTheCopy) {
    test::TempDir dir;
    const std::string large(256 * 1024, 'n');
    bool filling = false;
    bool oneMore = false;
    bool copyRefused = false;
    engine::PreferenceStoreOptions options{
        .maxBytes = 64 * 1024,
        .failWrite =
            [&](long long) {
                if (!filling) return false;
                const bool taken = oneMore;
                oneMore = false;
                return !taken;
            },
        .failFile = [&](const fs::path&) { return copyRefused; },
    };
    {
        auto store = Open(dir.Path(), options);
        ASSERT_TRUE(store);
        auto& keeping = *engine::StoreKeeping::Of(*store);
        ASSERT_TRUE(store->SetInt("count", 1));
        EXPECT_FALSE(store->SetString("save", large));
        EXPECT_FALSE(keeping.Flush());
        filling = true;
        for (const long long count : {2, 3}) {
            oneMore = true;
            EXPECT_TRUE(store->SetInt("count", count));
            // The copy follows the first of them, then its disk fills as well.
            EXPECT_FALSE(keeping.Flush());
            copyRefused = true;
        }
    }
    auto store = Open(dir.Path());
    EXPECT_EQ(store->GetInt("count"), 3);
    EXPECT_EQ(store->GetString("save"), large);
}

// Which of the store and its copy wins at opening, when they differ: the later one. Files from before
// either carried a generation are the oldest, so a store of that time still wins over its copy as it
// always did, and keeps any value it has.
TEST(PreferenceStore, OfTheStoreAndItsCopyTheLaterWins) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& dir)> age;  // ages the files after the copy took "count" 1
        long long count;                               // what opening reads then
    };
    const auto copyFile = [](const fs::path& dir) { return dir / engine::kKeptCopyFileName; };
    const std::vector<Case> cases{
        {"the copy is older, as after a kill just after a save",
         [&](const fs::path& dir) {
             const std::string old = ReadFile(copyFile(dir));
             ASSERT_TRUE(Open(dir)->SetInt("count", 2));
             std::ofstream(copyFile(dir), std::ios::binary | std::ios::trunc) << old;
         },
         2},
        {"both from before generations: the store wins, as it always did",
         [&](const fs::path& dir) {
             Sql(dir / engine::kPreferenceFileName,
                 "DROP TABLE keeping; UPDATE prefs SET value = 0 WHERE key = 'count'");
             ToFirstCopyForm(copyFile(dir));
         },
         0},
        {"the store from before generations, the copy later",
         [&](const fs::path& dir) {
             Sql(dir / engine::kPreferenceFileName,
                 "DROP TABLE keeping; UPDATE prefs SET value = 0 WHERE key = 'count'");
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        {
            auto store = Open(dir.Path());
            ASSERT_TRUE(store->SetInt("count", 1));
            ASSERT_TRUE(store->SetString("name", "沈记"));
            ASSERT_TRUE(engine::StoreKeeping::Of(*store)->Flush());
        }
        c.age(dir.Path());
        if (HasFatalFailure()) return;
        {
            auto store = Open(dir.Path());
            EXPECT_EQ(store->GetInt("count"), c.count);
            EXPECT_EQ(store->GetString("name"), "沈记");
            ASSERT_TRUE(store->SetString("after", "x"));
        }
        // Whichever won, both files read on, and the next opening agrees with this one.
        auto store = Open(dir.Path());
        EXPECT_EQ(store->GetInt("count"), c.count);
        EXPECT_FALSE(engine::StoreKeeping::Of(*store)->Opening().caughtUp);
    }
}

// A store that is whole but lacks some of its values (rows lost to damage or an outside hand): every
// value the copy has and the store lacks comes back, whatever its key, text or number.
TEST(PreferenceStore, EveryValueLostFromAWholeStoreComesBackFromTheCopy) {
    test::TempDir dir;
    {
        auto store = Open(dir.Path());
        for (const auto* key : {"openid", "birthday", "LocalSaveData"}) ASSERT_TRUE(store->SetString(key, key));
        ASSERT_TRUE(store->SetInt("agreePrivacy", 1));
        ASSERT_TRUE(store->SetFloat("surplus", 2.5));
        ASSERT_TRUE(engine::StoreKeeping::Of(*store)->Flush());
    }
    Sql(dir.Path() / engine::kPreferenceFileName,
        "DELETE FROM prefs WHERE key IN ('openid', 'agreePrivacy', 'surplus')");
    {
        auto store = Open(dir.Path());
        EXPECT_EQ(engine::StoreKeeping::Of(*store)->Opening().missingBack, 3u);
        EXPECT_FALSE(engine::StoreKeeping::Of(*store)->Opening().fromCopy);
        EXPECT_EQ(store->GetString("openid"), "openid");
        EXPECT_EQ(store->GetInt("agreePrivacy"), 1);
        EXPECT_EQ(store->GetFloat("surplus"), 2.5);
    }
    EXPECT_EQ(OnDisk(dir.Path() / engine::kPreferenceFileName).size(), 5u);
}

// Faults injected into the store's own writes: the Nth write fails once, or every write from the Nth
// fails until the disk is freed. Nothing written before is lost, what failed reads as written, and all
// of it is on the disk once a write goes through again.
TEST(PreferenceStore, WritesThatFailAreHeldUntilTheDiskTakesThem) {
    struct Case {
        const char* name;
        long long from;
        bool persistent;
    };
    for (const Case c : {Case{"the third write fails once", 3, false}, Case{"the first write fails once", 1, false},
                         Case{"every write from the third fails", 3, true}}) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        bool freed = false;
        engine::PreferenceStoreOptions faults;
        faults.failWrite = [&](long long write) {
            return write == c.from || (c.persistent && write > c.from && !freed);
        };
        {
            auto store = Open(dir.Path(), faults);
            ASSERT_TRUE(store);
            auto& keeping = *engine::StoreKeeping::Of(*store);
            std::vector<bool> written;
            for (int i = 1; i <= 4; ++i)
                written.push_back(store->SetString("k" + std::to_string(i), "v" + std::to_string(i)));
            EXPECT_FALSE(written[c.from - 1]);
            EXPECT_EQ(store->DeleteKey("k1"), !c.persistent);  // a delete is held like a write when it fails
            for (int i = 2; i <= 4; ++i) EXPECT_EQ(store->GetString("k" + std::to_string(i)), "v" + std::to_string(i));
            EXPECT_FALSE(store->HasKey("k1"));
            if (c.persistent) {
                EXPECT_GT(keeping.Unsaved(), 1u);
                EXPECT_FALSE(keeping.Flush());
                freed = true;
            }
            // The next write takes whatever is held along with it.
            EXPECT_TRUE(store->SetString("k5", "v5"));
            EXPECT_EQ(keeping.Unsaved(), 0u);
        }
        auto store = Open(dir.Path());
        EXPECT_FALSE(store->HasKey("k1"));
        for (int i = 2; i <= 5; ++i) EXPECT_EQ(store->GetString("k" + std::to_string(i)), "v" + std::to_string(i));
    }
}

// The store's file damaged as a disk or a careless hand would damage it: the values come back from the
// copy kept in a file of its own, and the damaged file is kept for whoever wants to look at it.
TEST(PreferenceStore, ADamagedStoreComesBackFromItsKeptCopy) {
    const auto overwrite = [](const fs::path& file, std::size_t at, const std::string& bytes) {
        std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
        out.seekp(static_cast<std::streamoff>(at));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    struct Damage {
        const char* name;
        std::function<void(const fs::path&)> apply;
        bool copyToo = false;
    };
    const std::vector<Damage> damages{
        {"truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 3); }},
        {"zeroed header", [&](const fs::path& file) { overwrite(file, 0, std::string(100, '\0')); }},
        {"random bytes",
         [](const fs::path& file) {
             std::mt19937 random(7);
             std::string bytes(fs::file_size(file), '\0');
             for (char& byte : bytes) byte = static_cast<char>(random());
             std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
         }},
        {"zeroed header and a damaged copy",
         [&](const fs::path& file) {
             overwrite(file, 0, std::string(100, '\0'));
             const auto copy = file.parent_path() / engine::kKeptCopyFileName;
             overwrite(copy, fs::file_size(copy) / 2, "x");
         },
         true},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        test::TempDir dir;
        {
            auto store = Open(dir.Path());
            ASSERT_TRUE(store);
            ASSERT_TRUE(store->SetString("save", std::string(9000, 's')));
            ASSERT_TRUE(store->SetInt("count", 12));
            // No copy is made of values nobody has vouched for yet.
            EXPECT_FALSE(fs::exists(dir.Path() / engine::kKeptCopyFileName));
            ASSERT_TRUE(engine::StoreKeeping::Of(*store)->Flush());
            ASSERT_TRUE(store->SetInt("count", 13));
        }
        damage.apply(dir.Path() / engine::kPreferenceFileName);
        auto store = Open(dir.Path());
        ASSERT_TRUE(store);
        const auto opening = engine::StoreKeeping::Of(*store)->Opening();
        EXPECT_TRUE(fs::exists(opening.setAside)) << opening.setAside;
        EXPECT_EQ(opening.fromCopy, !damage.copyToo);
        if (damage.copyToo) continue;
        EXPECT_EQ(store->GetString("save"), std::string(9000, 's'));
        EXPECT_EQ(store->GetInt("count"), 13);
        // They are in the new store itself, not only read from the copy.
        store.reset();
        fs::remove(dir.Path() / engine::kKeptCopyFileName);
        EXPECT_EQ(Open(dir.Path())->GetInt("count"), 13);
    }
}

TEST(PreferenceStore, AWriteIsQuick) {
    test::TempDir dir;
    auto store = Open(dir.Path());
    ASSERT_TRUE(store);
    const std::string save(6000, 's');
    constexpr int kWrites = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kWrites; ++i) ASSERT_TRUE(store->SetString("save", save + std::to_string(i)));
    const double each =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kWrites;
    RecordProperty("milliseconds_per_write", std::to_string(each));
    std::printf("a write of 6 kB takes %.3f ms\n", each);
    // Generous, so that a busy machine does not fail it; a frame is 16 ms.
    EXPECT_LT(each, 8.0);
}

TEST(PreferenceStore, ASlowDiskNeverHoldsUpTheThreadThatWrites) {
    test::TempDir dir;
    // Each sync stands for a busy disk; a sync on the writing thread would hold up the frame that saved.
    const auto writer = std::this_thread::get_id();
    std::atomic<int> syncsOnWriter{0};
    std::atomic<int> syncsElsewhere{0};
    engine::PreferenceStoreOptions options;
    options.beforeSync = [&] {
        ++(std::this_thread::get_id() == writer ? syncsOnWriter : syncsElsewhere);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    };
    auto store = Open(dir.Path(), options);
    ASSERT_TRUE(store);
    auto& keeping = *engine::StoreKeeping::Of(*store);
    ASSERT_TRUE(store->SetString("save", "first"));
    // Opening made the store and wrote its log's first frame: that waits for the disk, at start-up.
    syncsOnWriter = 0;
    // The first flush starts the kept copy and the log's first fold, on the fold's own thread. Once the
    // whole log is folded, the next write may start it over, and writes go on while a fold runs.
    ASSERT_TRUE(keeping.Flush());
    ASSERT_TRUE(WaitFor([&] { return syncsElsewhere >= 2; }, std::chrono::seconds(10)))
        << "the log was never folded whole";
    // The fold marks the log folded right after its last sync.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_NO_FATAL_FAILURE(WriteSavesFor(*store, std::chrono::milliseconds(500), std::chrono::milliseconds(5)));
    EXPECT_EQ(syncsOnWriter, 0);
    const auto last = store->GetString("save");
    store.reset();
    EXPECT_EQ(Open(dir.Path())->GetString("save"), last);
}

TEST(PreferenceStore, TheLogIsStillFoldedWhileATextWaitsToBeSetAside) {
    test::TempDir dir;
    // The fold runs on a thread of its own: its syncs are those made off the writing thread.
    const auto writer = std::this_thread::get_id();
    std::atomic<int> folds{0};
    engine::PreferenceStoreOptions options;
    options.beforeSync = [&] {
        if (std::this_thread::get_id() != writer) ++folds;
    };
    // No file of its own can be written for an unreadable text, so it waits, and so does the copy.
    options.failFile = [](const fs::path& file) {
        return file.filename().string().find(".unreadable-") != std::string::npos;
    };
    auto store = Open(dir.Path(), options);
    ASSERT_TRUE(store);
    auto& keeping = *engine::StoreKeeping::Of(*store);
    ASSERT_TRUE(store->SetString("save", "readable"));
    ASSERT_TRUE(store->SetString("broken", "unreadable"));
    ASSERT_TRUE(keeping.Flush());
    ASSERT_TRUE(WaitFor([&] { return folds > 0; }, std::chrono::seconds(10))) << "the log was never folded";
    EXPECT_EQ(keeping.SetAsideText("broken", "unreadable"), (dir.Path() / engine::kPreferenceFileName).string());
    // The other values are still written while the text waits; the log they go to must still be folded,
    // or it grows for as long as the game runs.
    const int before = folds;
    ASSERT_NO_FATAL_FAILURE(WriteSavesFor(*store, std::chrono::milliseconds(4500), std::chrono::milliseconds(20)));
    EXPECT_GT(folds, before) << "nothing was folded while the text waited";
}

// The crash test. A child writes whole values in a loop and says over a pipe which writes returned true;
// it is killed at a random moment, and every key must then hold a whole value, either the last one it
// was told of or the one being written when the kill came.
constexpr int kKeys = 6;

std::string ValueFor(int key, long long generation) {
    const auto length = static_cast<std::size_t>((generation * 977 + key * 131) % 20000);
    std::string value = std::to_string(key) + ":" + std::to_string(generation) + ":";
    for (std::size_t i = 0; i < length; ++i) value += static_cast<char>('a' + (generation + i) % 26);
    return value;
}

long long GenerationOf(const std::string& value) {
    const auto first = value.find(':');
    return std::stoll(value.substr(first + 1, value.find(':', first + 1) - first - 1));
}

struct Ack {
    int key;
    long long generation;
};

[[noreturn]] void WriteUntilKilled(const fs::path& dir, int out, long long from) {
    std::string reason;
    auto lock = engine::DataFolderLock::Acquire(dir, reason);
    auto store = engine::OpenPreferenceStore(dir, reason);
    if (!lock || !store) _exit(2);
    const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (long long generation = from + 1; std::chrono::steady_clock::now() < stop; ++generation) {
        for (int key = 0; key < kKeys; ++key) {
            const bool written = key == 0 ? store->SetInt("k0", generation)
                                          : store->SetString("k" + std::to_string(key), ValueFor(key, generation));
            if (!written) _exit(3);
            const Ack ack{key, generation};
            if (write(out, &ack, sizeof ack) != sizeof ack) _exit(4);
        }
    }
    _exit(0);
}

TEST(PreferenceStore, AProcessKilledWhileWritingLeavesWholeValues) {
    test::TempDir dir;
    {
        auto store = Open(dir.Path());
        ASSERT_TRUE(store->SetString("untouched", "kept"));
        for (int key = 0; key < kKeys; ++key) {
            ASSERT_TRUE(key == 0 ? store->SetInt("k0", 0)
                                 : store->SetString("k" + std::to_string(key), ValueFor(key, 0)));
        }
    }
    std::mt19937 random(std::random_device{}());
    std::vector<long long> held(kKeys, 0);
    long long from = 0;
    for (int round = 0; round < 5; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            WriteUntilKilled(dir.Path(), pipeEnds[1], from);
        }
        close(pipeEnds[1]);
        // What each key held before the round, and the generation the writer is to write next.
        std::vector<long long> acked = held;
        std::vector<long long> next(kKeys, from + 1);
        const auto note = [&](const Ack& ack) {
            acked[ack.key] = ack.generation;
            next[ack.key] = ack.generation + 1;
        };
        Ack ack{};
        // Wait for the first write, then kill at a random moment of the next few dozen milliseconds.
        ASSERT_EQ(read(pipeEnds[0], &ack, sizeof ack), static_cast<ssize_t>(sizeof ack));
        note(ack);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(1000, 60000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
        while (read(pipeEnds[0], &ack, sizeof ack) == static_cast<ssize_t>(sizeof ack)) note(ack);
        close(pipeEnds[0]);

        // The killed game's lock went with it.
        std::string reason;
        auto lock = engine::DataFolderLock::Acquire(dir.Path(), reason);
        ASSERT_TRUE(lock) << reason;
        auto store = Open(dir.Path());
        ASSERT_TRUE(store);
        EXPECT_EQ(store->GetString("untouched"), "kept");
        EXPECT_TRUE(SetAsideFiles(dir.Path()).empty());
        for (int key = 0; key < kKeys; ++key) {
            long long generation;
            if (key == 0) {
                generation = store->GetInt("k0").value_or(-1);
            } else {
                const auto value = store->GetString("k" + std::to_string(key));
                ASSERT_TRUE(value) << key;
                generation = GenerationOf(*value);
                ASSERT_EQ(*value, ValueFor(key, generation)) << "a torn value under key " << key;
            }
            EXPECT_TRUE(generation == acked[key] || generation == next[key])
                << "key " << key << " holds generation " << generation << " after " << acked[key] << " was written";
            held[key] = generation;
            from = std::max(from, generation);
        }
    }
    EXPECT_GT(from, 5) << "the writer hardly wrote anything before it was killed";
}

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    test::TempDir dir;
    const auto folder = dir.Path() / "new" / "folder";
    std::string reason;
    auto first = engine::DataFolderLock::Acquire(folder, reason);
    ASSERT_TRUE(first) << reason;
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(engine::DataFolderLock::Acquire(folder, reason));
    EXPECT_NE(reason.find("another copy"), std::string::npos) << reason;
    EXPECT_NE(reason.find(std::to_string(getpid())), std::string::npos) << reason;
    first.reset();
    EXPECT_TRUE(engine::DataFolderLock::Acquire(folder, reason)) << reason;

    // The lock is on the folder: deleting its file under a holder lets nobody in.
    auto again = engine::DataFolderLock::Acquire(folder, reason);
    ASSERT_TRUE(again) << reason;
    fs::remove(folder / engine::DataFolderLock::kFileName);
    EXPECT_FALSE(engine::DataFolderLock::Acquire(folder, reason));
    EXPECT_NE(reason.find("another copy"), std::string::npos) << reason;
    again.reset();

    std::ofstream(dir.Path() / "plain") << "x";
    EXPECT_FALSE(engine::DataFolderLock::Acquire(dir.Path() / "plain" / "sub", reason));
    EXPECT_NE(reason.find("cannot create"), std::string::npos) << reason;
}

TEST(DataFolder, FollowsTheBaseDirectoryRules) {
    EXPECT_EQ(engine::DataDirFrom("/x/data", "/home/a"), fs::path("/x/data/lifeledger"));
    EXPECT_EQ(engine::DataDirFrom(nullptr, "/home/a"), fs::path("/home/a/.local/share/lifeledger"));
    EXPECT_EQ(engine::DataDirFrom("", "/home/a"), fs::path("/home/a/.local/share/lifeledger"));
    EXPECT_EQ(engine::DataDirFrom("relative", "/home/a"), fs::path("/home/a/.local/share/lifeledger"));
    EXPECT_EQ(engine::DataDirFrom(nullptr, nullptr), fs::path());
    EXPECT_TRUE(engine::DefaultDataDir().is_absolute());
}

}  // namespace
