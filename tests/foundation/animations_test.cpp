/*
 * Steps a test engine by time or by single frames and checks what the animation code does to
 * scales, positions, callbacks and sounds. The fixture replaces the sound port with a recorder, so
 * tests can ask which sounds were started or are still playing. The clip tests parse the shipped
 * table into the runtime, let AniEventCommon listen to an animator and play a clip, whose timed
 * events then reach the callbacks. The parser's faults are tested on plain text without an engine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "foundation/anim/ani_event_common.h"
#include "foundation/anim/clip_table.h"
#include "foundation/anim/point_to_point_ani.h"
#include "foundation/anim/zoom.h"
#include "foundation/sound/sound_ctrl.h"
#include "recording_sound.h"
#include "support/engine_fixture.h"

namespace {

// One fixed step per frame, so the steps of a burst or a shake can be counted in frames.
constexpr double kStep = engine::Runtime::kFixedStep;

class Animations : public test::EngineTest {
protected:
    Animations() {
        auto port = std::make_unique<test::RecordingSound>();
        // The raw pointer is taken before the move, because the runtime's ports own the recorder
        // afterwards; `sound` only looks at it.
        sound = port.get();
        runtime->GetPorts().sound = std::move(port);
        // SoundCtrl is shared by all tests, so each new fixture sets it up again with its own
        // switches. Both switches return a reference to the same `on`.
        SoundCtrl::instance().Init({{1, "Click"}, {2, "HookOffline"}, {3, "QualifyingRewardLvDown"}},
                                   {[this]() -> bool& { return on; }, [this]() -> bool& { return on; }});
    }
    test::RecordingSound* sound = nullptr;
    bool on = true;
};

TEST_F(Animations, AStoppedPulseGoesOnInTheDirectionItHad) {
    Zoom pulse{&runtime->Top(), "claim"};
    pulse.Init();
    EXPECT_EQ(Zoom::insatnce(), &pulse);
    pulse.Play();
    Run(0.75);  // half a cycle up, then a quarter down
    ASSERT_EQ(pulse.dir, -1);
    Zoom::insatnce()->Stop();
    EXPECT_EQ(NodeGeometry::Scale(pulse), (NodeGeometry::Vec3{1, 1, 1}));
    pulse.Play();
    // Stop put the scale back to 1 but kept the direction. Had Play started upwards again, three
    // frames would give a scale above 1.
    Frames(3);
    EXPECT_LT(NodeGeometry::Scale(pulse)[0], 1.0);  // still shrinking, now below where it started
}

TEST_F(Animations, CoinsBurstShakeAndFlyThenAreDestroyed) {
    engine::Panel from{&runtime->Top(), "from"};
    engine::Panel to{&runtime->Top(), "to"};
    NodeGeometry::SetPosition(from, {0, 0, 0});
    PointToPointAniCtrl spawner{&runtime->Top(), "coins"};
    spawner.p1 = &from;
    spawner.p2 = &to;
    spawner.Move({300, 400, 0}, 5);
    EXPECT_EQ(sound->Started(), (std::vector<std::string>{"HookOffline"}));
    ASSERT_EQ(spawner.CoinCount(), 5u);

    // The burst takes 33 steps, whatever lifetime1 says, and the shake 45.
    for (int i = 0; i < 78 + 24; ++i) Frame(kStep);  // and the shortest flight of 0.5 s
    EXPECT_EQ(spawner.CoinCount(), 5u);              // no flight is quite that short in all five
    // Together with the 24 steps above, each coin has had 100 steps of flight after its 78 of
    // burst and shake, enough for the longest.
    for (int i = 0; i < 76; ++i) Frame(kStep);
    EXPECT_EQ(spawner.CoinCount(), 0u);
    // The one sound belongs to the start of the move; landing coins add none.
    EXPECT_EQ(sound->Started().size(), 1u);
}

TEST_F(Animations, TheBurstStepsAndLandsOnTheTarget) {
    engine::Panel from{&runtime->Top(), "from"};
    engine::Panel to{&runtime->Top(), "to"};
    NodeGeometry::SetPosition(to, {50, 80, 0});
    PointToPointAni coin{&runtime->Top(), "coin"};
    coin.Init(from, to);
    coin.Move();
    // Stepped by hand, so that every call is exactly one fixed step.
    int burst = 0;
    // The trigger stays up while the burst lasts, so the loop counts its steps. These 33 and the
    // 45 of the shake are the 78 that the coin test above waits for.
    while (coin.AnimTrigger1) {
        coin.OnFixedUpdate();
        ++burst;
    }
    EXPECT_EQ(burst, 33);
    int shake = 0;
    while (coin.AnimTrigger2) {
        coin.OnFixedUpdate();
        ++shake;
    }
    EXPECT_EQ(shake, 45);
    while (coin.IsActiveSelf()) coin.OnFixedUpdate();
    EXPECT_EQ(NodeGeometry::Position(coin), (NodeGeometry::Vec3{50, 80, 0}));  // hidden there, ready again
}

TEST_F(Animations, NoCoinsStillJingle) {
    engine::Panel from{&runtime->Top(), "from"};
    PointToPointAniCtrl spawner{&runtime->Top(), "coins"};
    spawner.p1 = &from;
    spawner.p2 = &from;
    spawner.Move({0, 0, 0}, 0);
    EXPECT_EQ(spawner.CoinCount(), 0u);
    // The sound comes from the spawner's Move and not from a coin, so it plays even when none is
    // made.
    EXPECT_EQ(sound->Started().size(), 1u);
}

/// The shipped clip file, read with the game's reader.
std::string ShippedClips() {
    // An unset variable and a file that cannot be opened both end in an empty text, which the
    // caller has to check.
    const char* dir = std::getenv("LL_CONTENT_DIR");
    if (!dir) return {};
    std::ifstream file(std::string(dir) + "/" + ClipTable::kFile);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(Animations, TheIndustryVideoEntranceSwitchesTabsAndGoesOnWithTheMessages) {
    const std::string text = ShippedClips();
    ASSERT_FALSE(text.empty()) << "LL_CONTENT_DIR has no " << ClipTable::kFile;
    for (auto& clip : ClipTable::Parse(text)) runtime->Clips().Add(std::move(clip));

    TabCtrl_Normal bar{&runtime->Top(), "bar"};
    TabBase_Normal market{&bar, "market", TabType_Normal::Martket};
    TabBase_Normal company{&bar, "company", TabType_Normal::Company};
    bar.btns = {&market, &company};
    engine::Animator entrance{&runtime->Top(), "entrance"};
    engine::Animator industryPanel{&runtime->Top(), "industryPanel"};
    std::vector<std::string> calls;
    AniEventCommon events;
    events.industryAd = {[&] { calls.push_back("clear"); },  [&] { calls.push_back("normalBar"); }, &bar,
                         [&] { calls.push_back("button"); }, [&] { calls.push_back("hints"); },     &industryPanel};
    // Listening has to come before Play, since the clip's first events fire inside Play itself:
    // two calls and the tab change are there before any time has run.
    events.Listen(entrance);

    entrance.Play("industryADBtn");
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "normalBar"}));
    EXPECT_EQ(bar.curTab, &company);
    Run(1.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "normalBar", "button", "hints"}));
    EXPECT_TRUE(industryPanel.IsPlaying(AniEventCommon::kSparkleClip));
}

TEST_F(Animations, TheSeasonChangeReachesItsScreenAndStopsTheFallingSound) {
    for (auto& clip : ClipTable::Parse(ShippedClips())) runtime->Clips().Add(std::move(clip));
    engine::Animator change{&runtime->Top(), "seasonChange"};
    std::vector<std::string> calls;
    AniEventCommon events;
    events.qualifyingReward = {[&] { calls.push_back("mid"); }, [&] { calls.push_back("over"); }};
    events.Listen(change);
    // The sound is started by hand so that the clip has something to stop; the recorder lists it
    // as playing until then.
    SoundCtrl::instance().Play(SoundType::QualifyingRewardLvDown);
    change.Play("QualifyReward_LvChange");
    Run(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"mid", "over"}));
    EXPECT_TRUE(sound->Playing().empty());
}

TEST(ClipTable, FaultsNameTheirRowAndColumn) {
    const struct {
        const char* text;
        // Rows and columns count from 1 and the header is row 1, so a repeated name on the second
        // data line is row 3, column 1. A missing cell is reported at the column where it should
        // stand: "a,1" lacks its third.
        int row, column;
    } cases[] = {
        {"name,length,loop,events\na,1,yes,\na,2,no,\n", 3, 1}, {"name,length,loop,events\na,long,no,\n", 2, 2},
        {"name,length,loop,events\na,1,maybe,\n", 2, 3},        {"name,length,loop,events\na,1,no,2:Late\n", 2, 4},
        {"name,length,loop,events\na,1,no,0.5\n", 2, 4},        {"name,length,loop,events\na,1\n", 2, 3},
    };
    for (const auto& c : cases) {
        try {
            ClipTable::Parse(c.text);
            // Reached only when the parser accepted a faulty text, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << c.text;
        } catch (const ClipTable::Error& error) {
            EXPECT_EQ(error.Row(), c.row) << c.text;
            EXPECT_EQ(error.Column(), c.column) << c.text;
        }
    }
    // Windows line ends are accepted, and an event may fall exactly on the clip's end: 0.5 in a
    // clip of length 0.5 passes, while 2 in a clip of length 1 is a fault above.
    const auto clips = ClipTable::Parse("name,length,loop,events\r\nspin,0.5,yes,0:Start;0.5:End\r\n");
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_TRUE(clips[0].loop);
    EXPECT_EQ(clips[0].events.size(), 2u);
}

}  // namespace
