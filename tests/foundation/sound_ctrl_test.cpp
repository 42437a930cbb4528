/*
 * Drives the sound controller through a recording sound port and checks which clips started, which
 * are still playing and at what volume. The fixture swaps the recorder into the runtime before a
 * test body runs, and the tests then load the controller from a small table of names. The two
 * switches are fixture booleans handed over by reference, so a test can flip them directly or see
 * what the controller wrote to them. Delayed plays come due while Run moves the engine on, so the
 * recorder is read after it.
 */
#include "foundation/sound/sound_ctrl.h"

#include <gtest/gtest.h>

#include "foundation/sound/sound_player.h"
#include "recording_sound.h"
#include "support/engine_fixture.h"

namespace {

using Names = std::vector<std::string>;

class SoundTest : public test::EngineTest {
protected:
    // The raw pointer is taken before the move because the runtime owns the recorder from then on.
    // It is good only while that port stays in place.
    SoundTest() {
        auto port = std::make_unique<test::RecordingSound>();
        sound = port.get();
        runtime->GetPorts().sound = std::move(port);
    }

    /// A table of the given names, ids from 1 in order.
    void Init(const Names& names) {
        std::vector<SoundRow> rows;
        for (const auto& name : names) rows.push_back({static_cast<std::int32_t>(rows.size() + 1), name});
        // The getters return references into this fixture, so they may be called only while the
        // fixture lives.
        ctrl().Init(rows, {[this]() -> bool& { return tag_Sound; }, [this]() -> bool& { return tag_BgSound; }});
    }
    void InitAll() { Init({"Click", "PopTab", "Close", "BgmMain", "BgmGame", "HookDuringSpeed", "HookOffline"}); }

    SoundCtrl& ctrl() { return SoundCtrl::instance(); }

    test::RecordingSound* sound = nullptr;
    bool tag_Sound = true;
    bool tag_BgSound = true;
};

TEST_F(SoundTest, EffectsObeyTheEffectSwitchButAWaitingDelayDoesNot) {
    InitAll();
    ctrl().Play(SoundType::PopTab);
    ctrl().Play(SoundType::Close, 0.5f);
    ctrl().OpenOrStopSound(false);
    EXPECT_FALSE(tag_Sound);
    ctrl().Play(SoundType::PopTab);
    ctrl().Play(SoundType::Click, 0.1f);
    SoundPlayer::Click();
    // The run outlasts both delays, 0.5 and 0.1. Click is therefore absent because it was refused
    // when asked for, not because it is still waiting.
    Run(1);
    // The delayed close was asked for while effects were on, so it plays after all.
    EXPECT_EQ(sound->Started(), (Names{"PopTab", "Close"}));
}

TEST_F(SoundTest, StopAllDelayCancelsWaitingPlays) {
    InitAll();
    ctrl().Play(SoundType::Close, 0.5f);
    ctrl().Play(SoundType::PopTab, 0.2f);
    ctrl().StopAllDelay();
    Run(1);
    EXPECT_TRUE(sound->Started().empty());
}

TEST_F(SoundTest, ASoundWithoutARowPlaysAndStopsTheClick) {
    InitAll();
    // HasChild has no row in this table, so the controller falls back to Click. Stopping
    // Achievement, which has no row either, takes the same way and stops the click that HasChild
    // started.
    ctrl().Play(SoundType::HasChild);
    EXPECT_EQ(sound->Playing(), (Names{"Click"}));
    ctrl().Stop(SoundType::Achievement);
    EXPECT_TRUE(sound->Playing().empty());
}

TEST_F(SoundTest, APlayRestartsItsSourceAndStopListsStopFirst) {
    InitAll();
    ctrl().Play(SoundType::PopTab);
    ctrl().Play(SoundType::PopTab);
    EXPECT_EQ(sound->Playing(), (Names{"PopTab"}));
    EXPECT_EQ(sound->Started().size(), 2u);
    // The second argument names what to stop before the new sound starts; the braced form takes
    // several. Click is in the next list without playing, which does no harm.
    ctrl().Play(SoundType::Close, SoundType::PopTab);
    EXPECT_EQ(sound->Playing(), (Names{"Close"}));
    ctrl().Play(SoundType::HookOffline, {SoundType::Close, SoundType::Click});
    EXPECT_EQ(sound->Playing(), (Names{"HookOffline"}));
}

TEST_F(SoundTest, MenuMusicStopsAndRestartsFromItsBeginningWithTheMusicSwitch) {
    InitAll();
    ctrl().PlayMainBg(true);
    ASSERT_EQ(sound->voices.size(), 1u);
    EXPECT_TRUE(sound->voices[0].loop);
    EXPECT_FLOAT_EQ(sound->voices[0].volume, 0.5f);

    ctrl().OpenOrStopBgSound(false);
    EXPECT_FALSE(tag_BgSound);
    EXPECT_TRUE(sound->Playing().empty());
    ctrl().PlayMainBg(true);  // with music off nothing starts, but the menu stays the music's scene
    EXPECT_EQ(ctrl().bg_sate, BgState::Main);
    ctrl().OpenOrStopBgSound(true);
    EXPECT_EQ(sound->Playing(), (Names{"BgmMain"}));
    EXPECT_EQ(sound->Started().size(), 2u);  // a new start, not a resume

    ctrl().PlayGameBg(true);
    EXPECT_FLOAT_EQ(sound->voices.back().volume, 0.3f);
    ctrl().PlayGameBg(false);
    EXPECT_EQ(ctrl().bg_sate, BgState::Game);  // stopping keeps the scene's music
}

TEST_F(SoundTest, ResumingTheMenuWhileThePortSpeedsUpPlaysTheSpeedUpMusic) {
    InitAll();
    bool speedingUp = true;
    ctrl().hookSpeedUpShowing = [&] { return speedingUp; };
    ctrl().PlayMainBg(true);
    // The pause keeps the menu as the scene. On resuming, the controller asks hookSpeedUpShowing,
    // and its true selects HookDuringSpeed in place of BgmMain.
    ctrl().CtrlBgState(false);  // a video starts
    ctrl().CtrlBgState(true);   // and pays out
    EXPECT_EQ(sound->Playing(), (Names{"HookDuringSpeed"}));

    speedingUp = false;
    ctrl().PlayHookSpeedBg(false);
    EXPECT_EQ(sound->Playing(), (Names{"BgmMain"}));
}

TEST_F(SoundTest, TheSpeedUpMusicObeysTheEffectSwitchNotTheMusicSwitch) {
    InitAll();
    // Set directly, not through OpenOrStopBgSound, so only the flag changes and no music is
    // stopped or started by it.
    tag_BgSound = false;
    ctrl().PlayChallengeBg(true);
    ctrl().PlayChallengeBg(true);  // already playing: not restarted
    EXPECT_EQ(sound->Started(), (Names{"HookDuringSpeed"}));
    ctrl().PlayChallengeBg(false);

    tag_BgSound = true;
    tag_Sound = false;
    ctrl().PlayHookSpeedBg(true);
    ctrl().PlayChallengeBg(true);
    EXPECT_TRUE(sound->Playing().empty());
}

TEST_F(SoundTest, TableFaults) {
    Init({"Click", "NoSuchSound"});  // a name that is no member is only logged
    EXPECT_TRUE(ctrl().tag_init);
    EXPECT_EQ(sound->clips, (Names{"Click"}));
}

TEST_F(SoundTest, RepeatedIdsAndNamesFailTheLoad) {
    auto& ctrl = SoundCtrl::instance();
    const SoundCtrl::Switches switches{[this]() -> bool& { return tag_Sound; },
                                       [this]() -> bool& { return tag_BgSound; }};
    EXPECT_THROW(ctrl.Init({{1, "Click"}, {1, "Close"}}, switches), std::runtime_error);
    // Drops whatever the failed load left behind. Otherwise id 1 could already be present, and the
    // second exception might not come from the repeated name.
    ctrl.dicSoundPath.clear();
    EXPECT_THROW(ctrl.Init({{1, "Click"}, {2, "Click"}}, switches), std::runtime_error);
}

TEST_F(SoundTest, WithoutAClickAMissingSoundIsAFailure) {
    // The fallback needs a Click row of its own. Without one there is nothing to play for PopTab,
    // and the call throws.
    Init({"Close"});
    EXPECT_THROW(ctrl().Play(SoundType::PopTab), std::runtime_error);
}

TEST_F(SoundTest, AnUnreadableFileIsReported) {
    // Must come before InitAll, because the clips are loaded there and the failure is reported at
    // load, not at the first play.
    sound->missing.insert("Close");
    InitAll();
    ASSERT_EQ(runtime->Failures().size(), 1u);
    runtime->ClearFailures();
    ctrl().Play(SoundType::Close);  // silent, not the click
    EXPECT_TRUE(sound->Started().empty());
}

}  // namespace
