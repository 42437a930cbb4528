// The notes about the save, in the real window: a start whose record no longer reads, and a disk that
// stops taking the save during play. Each note is drawn over what is on screen, left as a picture, and
// closed by a tap as a player would.
#include "engine/ports/machine.h"
#include "foundation/save/player_prfs_tools.h"
#include "support/life_script.h"
#include "support/window_fixture.h"

namespace {

class SaveNoticeWindowTest : public test::WindowTest {
protected:
    /// A runtime on a store on disk, whose writes fail while `full` is set.
    void UseDiskStore() {
        auto config = WindowConfig();
        engine::PreferenceStoreOptions options;
        options.failWrite = [this](long long) { return full; };
        std::filesystem::create_directories(dir.Path() / "data");
        std::string reason;
        config.ports.prefs = engine::OpenPreferenceStore(dir.Path() / "data", reason, options);
        ASSERT_TRUE(config.ports.prefs) << reason;
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>(std::move(config));
    }

    /// Waits for the note, leaves its picture and closes it with a tap; the text it showed.
    std::string ShowAndClose(const std::string& picture) {
        if (!WaitFor([] { return PlayerPrfsTools::Notice() && PlayerPrfsTools::Notice()->IsShown(); }))
            return "no note was shown";
        TakePicture(picture);
        const std::string text = PlayerPrfsTools::Notice()->txNote.GetText();
        EXPECT_TRUE(driver->Tap(PlayerPrfsTools::Notice()->btnOk));
        driver->Settle();
        EXPECT_FALSE(PlayerPrfsTools::Notice()->IsShown());
        return text;
    }

    bool full = false;
};

TEST_F(SaveNoticeWindowTest, AnUnreadableRecordIsToldAndTheMenuFollows) {
    UseDiskStore();
    ASSERT_FALSE(HasFatalFailure());
    LocalSelfJsonData save;
    save.name = "沈守拙";
    save.tag_FirstTimeIn = false;
    save.allRound = 12;
    StoreSave(save);
    auto& prefs = *runtime->GetPorts().prefs;
    prefs.SetString(PlayerPrfsTools::kBackUpSaveData, *prefs.GetString(PlayerPrfsTools::kLocalSaveData));
    prefs.SetString(PlayerPrfsTools::kLocalSaveData, "这不是存档");
    BootAndOpen();
    EXPECT_TRUE(ShowAndClose("save_note_unreadable").starts_with("账本里有几页读不出来了"));
    ASSERT_TRUE(test::WaitForMenu(*driver)) << test::ShownModals();
    EXPECT_EQ(PlayerPrfsTools::PlayData().allRound, 12);
}

TEST_F(SaveNoticeWindowTest, ADiskThatStopsTakingTheSaveIsToldOnceAndThenItsReturn) {
    UseDiskStore();
    ASSERT_FALSE(HasFatalFailure());
    BootWithHero("沈守拙", false);
    ASSERT_TRUE(test::WaitForMenu(*driver)) << test::ShownModals();
    full = true;
    PlayerPrfsTools::SaveUserData(PlayerPrfsTools::PlayData());
    EXPECT_TRUE(ShowAndClose("save_note_disk_full").starts_with("账本写不进去了"));
    full = false;
    PlayerPrfsTools::SaveUserData(PlayerPrfsTools::PlayData());
    EXPECT_TRUE(ShowAndClose("save_note_written_again").starts_with("账本又写得进去了"));
    EXPECT_TRUE(test::WaitForMenu(*driver)) << test::ShownModals();
}

}  // namespace
