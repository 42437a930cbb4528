// The save under faults, tried on a real store on disk: its file damaged in the ways disks and careless
// hands damage files, and writes that fail once, or from some moment on as when a disk fills mid-life.
// After each, no life already saved may be lost, and the player must have been told.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <thread>

#include "engine/clock.h"
#include "engine/ports/files.h"
#include "engine/ports/kept_copy.h"
#include "engine/ports/machine.h"
#include "engine/ports/store_keeping.h"
#include "engine/runtime.h"
#include "foundation/save/player_prfs_tools.h"
#include "support/plain_user.h"
#include "support/temp_dir.h"

using P = PlayerPrfsTools;

namespace {

namespace fs = std::filesystem;

fs::path ContentDir() {
    const char* dir = std::getenv("LL_CONTENT_DIR");
    return dir ? fs::path(dir) : fs::path("build/release/data");
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Public: the damages of the table below work on the fixture they are handed.
class SaveFaultsTest : public ::testing::Test {
public:
    ~SaveFaultsTest() override {
        if (runtime) Quit();
    }

    fs::path Data() const { return dir.Path() / "data"; }
    fs::path StoreFile() const { return Data() / engine::kPreferenceFileName; }

    /// Starts the game on the folder as the menu does, with the faults of `failWrite` in its store.
    void Start() {
        fs::create_directories(Data());
        engine::Runtime::Config config;
        config.clock = std::make_unique<engine::SteppedClock>(now);
        config.strict = true;
        config.ports.files = std::make_unique<engine::DiskFiles>(ContentDir(), Data());
        engine::PreferenceStoreOptions options;
        options.failWrite = failWrite;
        options.failFile = failFile;
        std::string reason;
        config.ports.prefs = engine::OpenPreferenceStore(Data(), reason, options);
        ASSERT_TRUE(config.ports.prefs) << reason;
        runtime = std::make_unique<engine::Runtime>(std::move(config));
        P::GetUserData();
    }
    void Quit() {
        for (const auto& failure : runtime->Failures()) ADD_FAILURE() << failure.what;
        runtime->Quit();
        runtime.reset();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            static_cast<engine::SteppedClock&>(runtime->GetClock()).Advance(1.0 / 60);
            runtime->Frame();
        }
    }
    engine::StoreKeeping& Keeping() { return *engine::StoreKeeping::Of(*runtime->GetPorts().prefs); }

    /// A life ends: its figure and an heirloom are saved, as the end screen saves them.
    void EndLife() {
        auto& record = P::PlayData();
        record.allRound += 1;
        record.name = "沈守拙";
        record.heirloomSaveList.curMarkID += 1;
        P::SaveUserData(record);
        P::SaveHeirloomData();
        Frames(3);
    }
    int LivesLoaded() const { return static_cast<int>(P::PlayData().allRound); }

    /// The text of the note shown now, or empty.
    std::string Shown() const {
        const auto* notice = P::Notice();
        return notice && notice->IsActiveSelf() ? notice->txNote.GetText() : std::string();
    }
    void CloseNote() {
        ASSERT_NE(P::Notice(), nullptr);
        ASSERT_TRUE(runtime->Tap(P::Notice()->btnOk));
    }

    /// In an empty data folder, plays three lives and quits, leaving the kept copy up to date as a game
    /// that ran a while does. The rank identity is a key of its own, as the game's other keys are.
    void PlayThreeLives() {
        fs::remove_all(Data());
        Start();
        P::RefreshNewUser();
        runtime->GetPorts().prefs->SetString("openid", "guest-7");
        for (int life = 0; life < 3; ++life) EndLife();
        Quit();
    }

    test::TempDir dir;
    engine::WallTime now =
        std::chrono::sys_days{std::chrono::year{2027} / std::chrono::March / 1} + std::chrono::hours{12};
    std::function<bool(long long)> failWrite;
    std::function<bool(const fs::path&)> failFile;
    std::unique_ptr<engine::Runtime> runtime;
};

/// Flips bits in every place of the file where the text begins: the record and its backup hold the
/// same text, so both are hit, and the file still passes the store's own check. The bits are those of
/// the text's length, so that the text no longer reads (a bit flipped inside a name would still read).
void FlipBitsOf(const fs::path& file, const std::string& text) {
    std::string bytes = ReadFile(file);
    const std::string probe = text.substr(0, 48);
    int flipped = 0;
    for (auto at = bytes.find(probe); at != std::string::npos; at = bytes.find(probe, at + 1)) {
        bytes[at + 2] ^= 0x04;
        bytes[at + 3] ^= 0x01;
        ++flipped;
    }
    ASSERT_GE(flipped, 2) << "the record and its backup were not found in the file";
    WriteFile(file, bytes);
}

void DeleteRows(const fs::path& file, const std::vector<std::string>& keys) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    for (const auto& key : keys) {
        const std::string sql = "DELETE FROM prefs WHERE key = '" + key + "'";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << key;
    }
    sqlite3_close(db);
}

}  // namespace

TEST_F(SaveFaultsTest, EveryDamageToTheStoreLosesNoLifeAndIsTold) {
    struct Damage {
        const char* name;
        std::function<void(SaveFaultsTest&)> apply;
        const char* says;  // the start of the note the player sees
        int lives = 3;     // those saved before the damage
        // The note is not needed when the store's file came to hold the last life on its own.
        bool maySaySilent = false;
    };
    const std::vector<Damage> damages{
        {"the file truncated",
         [](SaveFaultsTest& t) { fs::resize_file(t.StoreFile(), fs::file_size(t.StoreFile()) / 3); }, "东家"},
        {"its header zeroed",
         [](SaveFaultsTest& t) {
             std::string bytes = ReadFile(t.StoreFile());
             std::fill_n(bytes.begin(), 100, '\0');
             WriteFile(t.StoreFile(), bytes);
         },
         "东家"},
        {"random bytes",
         [](SaveFaultsTest& t) {
             std::mt19937 random(3);
             std::string bytes(fs::file_size(t.StoreFile()), '\0');
             for (char& byte : bytes) byte = static_cast<char>(random());
             WriteFile(t.StoreFile(), bytes);
         },
         "东家"},
        {"bits flipped in the record and its backup",
         [](SaveFaultsTest& t) {
             // A start backs the record up as it read it: the record and its backup are one text now.
             t.Start();
             t.Quit();
             std::string reason;
             const auto text = engine::OpenPreferenceStore(t.Data(), reason)->GetString(P::kLocalSaveData);
             ASSERT_TRUE(text);
             FlipBitsOf(t.StoreFile(), *text);
         },
         "账本里有几页读不出来了"},
        {"the record's row missing", [](SaveFaultsTest& t) { DeleteRows(t.StoreFile(), {P::kLocalSaveData}); },
         "账本里少了几页"},
        {"the rows of the record, the heirlooms, their backups and every other key but one missing",
         [](SaveFaultsTest& t) {
             DeleteRows(t.StoreFile(), {P::kLocalSaveData, P::kBackUpSaveData, P::kLocalHeirloomData,
                                        P::kBackUpHeirData, P::kRefreshTimeRecord, "openid"});
         },
         "账本里少了几页"},
        {"the store cannot be opened at all (a folder in its place)",
         [](SaveFaultsTest& t) {
             fs::remove(t.StoreFile());
             fs::create_directory(t.StoreFile());
         },
         "东家"},
        {"its write-ahead log lost after a kill",
         [](SaveFaultsTest& t) {
             // The files as a kill leaves them a moment after the last life, once the copy has followed
             // it on its own (beside the game, within a quarter of a second); then the log goes.
             const fs::path kept = t.dir.Path() / "at-kill";
             t.Start();
             t.EndLife();
             const auto last = t.runtime->GetPorts().prefs->GetString(P::kLocalSaveData);
             const auto copied = [&] {
                 std::string why;
                 const auto copy = engine::ReadKeptCopy(t.Data() / engine::kKeptCopyFileName, why);
                 const auto found = copy ? copy->values.find(P::kLocalSaveData) : engine::StoredValues::iterator{};
                 return copy && found != copy->values.end() && found->second == engine::StoredValue(*last);
             };
             // The game runs on meanwhile, frame by frame, as it does until it is killed.
             for (int wait = 0; wait < 200 && !copied(); ++wait) {
                 t.Frames(1);
                 std::this_thread::sleep_for(std::chrono::milliseconds(10));
             }
             ASSERT_TRUE(copied()) << "the copy did not follow the last life within two seconds";
             fs::copy(t.Data(), kept);
             t.Quit();
             fs::remove_all(t.Data());
             fs::rename(kept, t.Data());
             fs::remove(fs::path(t.StoreFile()) += "-wal");
         },
         "上回没能写进账本的进度", 4, true},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        PlayThreeLives();
        const int saved = damage.lives;
        damage.apply(*this);
        if (HasFatalFailure()) return;
        Start();
        EXPECT_EQ(LivesLoaded(), saved);
        EXPECT_EQ(P::PlayData().heirloomSaveList.curMarkID, saved);
        EXPECT_EQ(P::PlayData().name, "沈守拙");
        EXPECT_EQ(runtime->GetPorts().prefs->GetString("openid"), "guest-7");
        EXPECT_TRUE(Shown().starts_with(damage.says) || (damage.maySaySilent && Shown().empty())) << Shown();
        // A file set aside is where the note says.
        if (const auto* notice = P::Notice(); notice && !notice->txPath.GetText().empty()) {
            const auto& paths = notice->txPath.GetText();
            EXPECT_TRUE(fs::exists(paths.substr(0, paths.find('\n')))) << paths;
        }
        while (!Shown().empty()) CloseNote();
        // The restored save is written back: the next start needs no copy.
        EndLife();
        Quit();
        fs::remove(Data() / engine::kKeptCopyFileName);
        Start();
        EXPECT_EQ(LivesLoaded(), saved + 1);
        EXPECT_EQ(Shown(), "");
        Quit();
    }
}

TEST_F(SaveFaultsTest, WritesThatFailKeepEveryLifeAndThePlayerIsToldOnce) {
    for (const bool persistent : {false, true}) {
        SCOPED_TRACE(persistent ? "the disk fills mid-life, then room is made" : "one write fails");
        PlayThreeLives();
        bool full = false;
        int failOnce = 0;
        failWrite = [&](long long) {
            if (failOnce > 0) return failOnce-- > 0;
            return full;
        };
        Start();
        if (persistent) {
            full = true;
        } else {
            failOnce = 1;
        }
        EndLife();
        if (!persistent) {
            // The next write took the failed one with it: nothing was lost, so there is nothing to say.
            EXPECT_EQ(Keeping().Unsaved(), 0u);
            EXPECT_EQ(Shown(), "");
        } else {
            EndLife();
            EXPECT_GT(Keeping().Unsaved(), 0u);
            EXPECT_TRUE(Shown().starts_with("账本写不进去了")) << Shown();
            CloseNote();
            EndLife();
            EXPECT_EQ(Shown(), "") << "told twice";
            EXPECT_EQ(LivesLoaded(), 6);
            full = false;
            EndLife();
            EXPECT_EQ(Keeping().Unsaved(), 0u);
            EXPECT_TRUE(Shown().starts_with("账本又写得进去了")) << Shown();
            CloseNote();
        }
        Quit();
        failWrite = nullptr;
        Start();
        EXPECT_EQ(LivesLoaded(), persistent ? 7 : 4);
        EXPECT_EQ(P::PlayData().heirloomSaveList.curMarkID, persistent ? 7 : 4);
        Quit();
    }
}

// The game quits while its store refuses every write. When the copy beside it took the last life (an
// I/O error on the store's file alone, or a limit on its size), the next start has it; when the disk
// took nothing (full), the lives saved before are all there.
TEST_F(SaveFaultsTest, QuittingWhileTheDiskRefusesKeepsWhatWasSaved) {
    for (const bool copyRefused : {false, true}) {
        SCOPED_TRACE(copyRefused ? "the copy is refused too" : "the copy is written");
        PlayThreeLives();
        failWrite = [](long long) { return true; };
        failFile = [copyRefused](const fs::path&) { return copyRefused; };
        Start();
        EndLife();
        EXPECT_EQ(LivesLoaded(), 4);
        EXPECT_TRUE(Shown().starts_with("账本写不进去了")) << Shown();
        Quit();
        failWrite = nullptr;
        failFile = nullptr;
        Start();
        EXPECT_EQ(LivesLoaded(), copyRefused ? 3 : 4);
        EXPECT_EQ(P::PlayData().heirloomSaveList.curMarkID, copyRefused ? 3 : 4);
        EXPECT_EQ(Shown().starts_with("上回没能写进账本的进度"), !copyRefused) << Shown();
        while (!Shown().empty()) CloseNote();
        // The store took the copy's lives: they stay when the copy is gone.
        Quit();
        fs::remove(Data() / engine::kKeptCopyFileName);
        Start();
        EXPECT_EQ(LivesLoaded(), copyRefused ? 3 : 4);
        Quit();
    }
}

// A text that does not read is to be set aside before anything is written over it; when even that
// fails (a full disk), the text stays where it is, untouched, until it can be set aside.
TEST_F(SaveFaultsTest, AnUnreadableTextIsNeverWrittenOverBeforeItIsSetAside) {
    PlayThreeLives();
    // Start and quit once, so that the record and its backup hold one text, then damage it; there is
    // no copy to come back from.
    Start();
    Quit();
    std::string reason;
    const auto text = *engine::OpenPreferenceStore(Data(), reason)->GetString(P::kLocalSaveData);
    FlipBitsOf(StoreFile(), text);
    fs::remove(Data() / engine::kKeptCopyFileName);
    const auto damaged = *engine::OpenPreferenceStore(Data(), reason)->GetString(P::kLocalSaveData);
    fs::remove(Data() / engine::kKeptCopyFileName);

    bool full = true;
    failFile = [&full](const fs::path&) { return full; };
    Start();
    EXPECT_EQ(LivesLoaded(), 0);
    ASSERT_TRUE(Shown().starts_with("账本里有几页读不出来了")) << Shown();
    EXPECT_EQ(P::Notice()->txPath.GetText(), StoreFile().string());
    EndLife();
    EXPECT_GT(Keeping().Unsaved(), 0u);
    Quit();
    EXPECT_EQ(engine::OpenPreferenceStore(Data(), reason)->GetString(P::kLocalSaveData), damaged);

    // Room again: the text goes to a file of its own first, and only then is anything written.
    full = false;
    Start();
    ASSERT_TRUE(Shown().starts_with("账本里有几页读不出来了")) << Shown();
    const fs::path keptAt = P::Notice()->txPath.GetText();
    EXPECT_EQ(keptAt.parent_path(), Data());
    EXPECT_EQ(ReadFile(keptAt), damaged);
    EndLife();
    EXPECT_EQ(Keeping().Unsaved(), 0u);
    Quit();
}

// A kept copy that does not check is set aside before a new copy can take its place, and the player is
// told where it is: it may hold the only record of lives the store's disk refused. With the store
// damaged too, both files are kept.
TEST_F(SaveFaultsTest, ADamagedCopyIsSetAsideNeverWrittenOver) {
    for (const bool storeDamaged : {false, true}) {
        SCOPED_TRACE(storeDamaged ? "the store is damaged too" : "the store is whole");
        PlayThreeLives();
        const fs::path copyFile = Data() / engine::kKeptCopyFileName;
        std::string copy = ReadFile(copyFile);
        copy[copy.size() / 2] ^= 0x10;
        WriteFile(copyFile, copy);
        if (storeDamaged) fs::resize_file(StoreFile(), fs::file_size(StoreFile()) / 3);
        Start();
        EXPECT_EQ(LivesLoaded(), storeDamaged ? 0 : 3);
        std::vector<std::string> notes;
        std::string copyKeptAt;
        while (!Shown().empty()) {
            notes.push_back(Shown());
            if (Shown().starts_with("另存的账本副本")) copyKeptAt = P::Notice()->txPath.GetText();
            CloseNote();
        }
        EXPECT_EQ(notes.size(), storeDamaged ? 2u : 1u);
        ASSERT_FALSE(copyKeptAt.empty()) << "the player was not told of the copy";
        EXPECT_EQ(fs::path(copyKeptAt).parent_path(), Data());
        EXPECT_NE(fs::path(copyKeptAt), copyFile);
        EndLife();
        Quit();
        EXPECT_EQ(ReadFile(copyKeptAt), copy);
        // The copy made meanwhile is a whole one of the lives played since.
        Start();
        EXPECT_EQ(LivesLoaded(), storeDamaged ? 1 : 4);
        EXPECT_EQ(Shown(), "");
        Quit();
    }
}

// While a text that does not read waits to be set aside, the copy is not brought up to date either: a
// copy later than the store would win at the next start and write the fresh record over the text.
TEST_F(SaveFaultsTest, APendingAsideHoldsTheCopyToo) {
    PlayThreeLives();
    Start();
    Quit();
    std::string reason;
    const auto text = *engine::OpenPreferenceStore(Data(), reason)->GetString(P::kLocalSaveData);
    // The copy keeps the good record; only the store's is damaged.
    const fs::path copyFile = Data() / engine::kKeptCopyFileName;
    const std::string copy = ReadFile(copyFile);
    FlipBitsOf(StoreFile(), text);
    std::string damaged;
    {
        auto store = engine::OpenPreferenceStore(Data(), reason);
        damaged = *store->GetString(P::kLocalSaveData);
    }
    WriteFile(copyFile, copy);

    // Setting the text aside is refused; the copy beside the store could be written.
    failFile = [](const fs::path& file) { return file.filename().string().find(".unreadable-") != std::string::npos; };
    Start();
    EXPECT_EQ(LivesLoaded(), 3);
    EXPECT_TRUE(Shown().starts_with("账本里有几页读不出来了")) << Shown();
    EndLife();
    EXPECT_GT(Keeping().Unsaved(), 0u);
    Quit();

    // The next start, with room: the damaged text is set aside first, wherever it then is.
    failFile = nullptr;
    Start();
    EXPECT_GE(LivesLoaded(), 3);
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(Data()))
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
            kept = kept || ReadFile(entry.path()) == damaged;
    EXPECT_TRUE(kept) << "the unreadable text was written over";
    Quit();
}

// A game killed a moment after a life, its copy refused by a full disk, and its folder then mounted
// read-only without the index of the store's log: the next start reads that life from the log, tells the
// player that the disk takes nothing, and loses nothing once the folder may be written. Where the log
// cannot be read at all (no other folder may be written to read it in), the player hears that part of
// the ledger could not be read and where it is kept, and the next start with the folder writable has it.
TEST_F(SaveFaultsTest, AKilledGameOnAReadOnlyMountLosesNoLifeAndIsTold) {
    struct Case {
        const char* name;
        bool noRoom;  // no folder of the game's own to read the log in
    };
    for (const auto& c : {Case{"the log is read", false}, Case{"the log cannot be read", true}}) {
        SCOPED_TRACE(c.name);
        PlayThreeLives();
        bool full = false;
        failFile = [&full](const fs::path&) { return full; };
        EXPECT_FALSE(test::InChild([&] {
            Start();
            full = true;
            EndLife();
            std::fflush(nullptr);
            raise(SIGKILL);
        }));
        failFile = nullptr;
        fs::remove(fs::path(StoreFile()) += "-shm");
        const bool told = test::AsPlainUser(dir.Path(), [&] {
            test::MountReadOnly(Data(), true);
            if (c.noRoom) setenv("TMPDIR", (dir.Path() / "none").c_str(), 1);
            Start();
            EXPECT_EQ(LivesLoaded(), c.noRoom ? 3 : 4);
            EXPECT_EQ(P::PlayData().heirloomSaveList.curMarkID, c.noRoom ? 3 : 4);
            Frames(1);
            if (c.noRoom) {
                EXPECT_TRUE(Shown().starts_with("账本里有几页读不出来了")) << Shown();
                EXPECT_EQ(P::Notice()->txPath.GetText(), StoreFile().string());
                CloseNote();
                Frames(1);
            }
            EXPECT_TRUE(Shown().starts_with("账本写不进去了")) << Shown();
            Quit();
            test::MountReadOnly(Data(), false);
        });
        EXPECT_TRUE(told);
        Start();
        EXPECT_EQ(LivesLoaded(), 4);
        Quit();
    }
}
