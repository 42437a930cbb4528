// Sharing the end screen: its buttons step aside for the picture and come back, the picture is written
// to the one shared file, and the stand-in share sheet says where it lies. A failed write changes none
// of that but the note.
#include <gtest/gtest.h>

#include <fstream>

#include "core/ending/game_over_ui_controller.h"
#include "core/game/game_ctrl.h"
#include "core/scenes/game_scene.h"
#include "online/ranked/settlement/qualifying_settlement.h"
#include "services/platform_ports.h"
#include "services/share/share_ctrl.h"
#include "standins/share/stand_in_share.h"
#include "support/game_fixture.h"
#include "support/life_script.h"

namespace {

/// Writes a picture whose bytes count the captures, or fails when told to.
class CountingCapture final : public engine::ScreenCapture {
public:
    // The flag is taken by reference, so a test can make a later capture fail long after this
    // object was handed to the runtime.
    explicit CountingCapture(bool& fail) : m_fail(fail) {}
    void Capture(const std::filesystem::path& file, std::function<void(bool)> done) override {
        // A failure calls back at once, touches no file and does not advance the count, so bytes
        // from an earlier picture would stay as they were.
        if (m_fail) return done(false);
        // Opening without append empties the file first. The temporary stream closes at the end of
        // this statement, so the bytes are complete on disk before done(true) lets anyone read
        // them.
        std::ofstream(file, std::ios::binary) << "\x89PNG capture " << ++m_count;
        done(true);
    }

private:
    bool& m_fail;
    int m_count = 0;
};

class ShareTest : public ::testing::Test {
protected:
    ShareTest() {
        test::GameFixture::Options options{.save = test::GameFixture::NamedPlayer()};
        // Runs while the game is being built, so the capture and share ports are replaced before
        // any scene can use them. The lambda keeps `this`, whose other members are already
        // initialised because the constructor body has begun.
        options.beforeBoot = [this](engine::Runtime& runtime) {
            runtime.GetPorts().capture = std::make_unique<CountingCapture>(failWrite);
            services::PlatformPorts ports;
            auto share = std::make_unique<standins::StandInShare>();
            // The raw pointer must be taken before the move. The installed ports own the sheet
            // from then on, and this one only observes it.
            sheet = share.get();
            ports.share = std::move(share);
            services::InstallPlatformPorts(runtime, std::move(ports));
        };
        game.emplace(std::move(options));
        test::StartLife(game->Player());
    }

    std::string SharedBytes() const {
        // A file that cannot be opened yields an empty string, so a comparison with the expected
        // bytes fails instead of throwing.
        std::ifstream in(services::AndroidNativeShare::SharedFile(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    bool failWrite = false;
    standins::StandInShare* sheet = nullptr;
    // Optional, because the options must be filled in before the game is constructed. Declared
    // last, it is destroyed first, while the failWrite flag that the capture refers to still
    // exists.
    std::optional<test::GameFixture> game;
};

TEST_F(ShareTest, TheButtonsComeBackAndTheFileIsWrittenOverEachTime) {
    auto& over = test::LifeScene().gameOver;
    over.SetActive(true);
    game->Game()->ShareEndScreen();
    // No frame has passed yet: the buttons must be gone within the call itself, or they would be
    // in the picture.
    EXPECT_FALSE(over.Ok_Button.IsActiveSelf());
    EXPECT_FALSE(over.Share_Button.IsActiveSelf());
    // The share runs over time: after half a second the picture is written and the note is up, and
    // after a full second the buttons are back.
    game->Wait(0.5);
    ASSERT_TRUE(sheet->Note() && sheet->Note()->IsShown());
    EXPECT_EQ(sheet->Note()->txPath.GetText(), services::AndroidNativeShare::SharedFile().string());
    EXPECT_EQ(services::AndroidNativeShare::SharedFile().filename(), "shared img.png");
    EXPECT_EQ(SharedBytes(), "\x89PNG capture 1");
    game->Wait(0.5);
    EXPECT_TRUE(over.Ok_Button.IsActiveSelf());
    EXPECT_TRUE(over.Share_Button.IsActiveSelf());
    EXPECT_FALSE(over.Ok_Button_ACM.IsActiveSelf());

    ASSERT_TRUE(game->Tap(sheet->Note()->btnClose));
    game->Game()->ShareEndScreen();
    game->Wait(1.0);
    // The exact comparison shows that the second picture replaced the first; appended bytes would
    // read "capture 1" followed by "capture 2".
    EXPECT_EQ(SharedBytes(), "\x89PNG capture 2");
    test::ExpectNoFailures(*game);
}

TEST_F(ShareTest, TheRankedResultIsSharedWithItsShareContent) {
    auto& settlement = *game->Game()->qualifyingSettlement;
    settlement.SetActive(true);
    settlement.screen.SetActive(true);
    ASSERT_TRUE(game->Tap(settlement.objBtnNormalShare));
    EXPECT_FALSE(settlement.objBtnNormalShare.IsActiveSelf());
    EXPECT_FALSE(settlement.objBtnOk.IsActiveSelf());
    // The share content takes the place of the buttons for the picture, so its visibility is the
    // reverse of theirs both here and at the end.
    EXPECT_TRUE(settlement.objShareContent.IsActiveSelf());
    game->Wait(0.5);
    EXPECT_EQ(SharedBytes(), "\x89PNG capture 1");
    game->Wait(0.5);
    EXPECT_TRUE(settlement.objBtnNormalShare.IsActiveSelf());
    EXPECT_TRUE(settlement.objBtnOk.IsActiveSelf());
    EXPECT_FALSE(settlement.objShareContent.IsActiveSelf());
    test::ExpectNoFailures(*game);
}

TEST_F(ShareTest, AFailedWriteStillGivesTheButtonsBack) {
    failWrite = true;
    auto& over = test::LifeScene().gameOver;
    over.SetActive(true);
    game->Game()->ShareEndScreen();
    game->Wait(1.0);
    // Either state passes: a note that was never created, or one that exists but is hidden.
    EXPECT_FALSE(sheet->Note() && sheet->Note()->IsShown());
    EXPECT_TRUE(over.Ok_Button.IsActiveSelf());
    EXPECT_TRUE(over.Share_Button.IsActiveSelf());
    test::ExpectNoFailures(*game);
}

}  // namespace
