// The first-run tutorial's chain: how the calls of the game walk its steps, lift and put back their
// nodes, and end the first-play mode in the save; and how a message that opens under a guide is read.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/guide/chain_above_guide.h"
#include "foundation/guide/guid_ctrl.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/save/save_text.h"
#include "language_fixture.h"

namespace {

constexpr int kSteps = 20;
// The fixture sets ignoreCount to 1, so of the 20 steps only indexes 0 to 18 are ever shown.
constexpr int kShown = kSteps - 1;
constexpr const char* kStepText = "tx_guide_test";

// Builds a chain of 20 steps in the first-play mode, each pointing at its own button, and notes
// the step number at which two of the guide's hooks are called.
class GuideChain : public test::LanguageTest {
protected:
    GuideChain() {
        AddText("tx_ui_next", "往下看");
        AddText(kStepText, "点这里。");
        PlayerPrfsTools::GetUserData();
        PlayerPrfsTools::PlayData().tag_FirstTimeIn = true;
        for (int i = 0; i < kSteps; ++i) {
            auto& step = guide.AddStep(kStepText);
            // Each button is held through a unique_ptr, so its address stays the same while the
            // vector grows; the step's function below keeps that raw address.
            targets.push_back(std::make_unique<engine::Button>(&runtime->Top(), "target" + std::to_string(i)));
            engine::Button* target = targets.back().get();
            // A step holds functions that return its nodes, not the nodes themselves, so a test
            // can put in one that finds nothing.
            step.m_targetCanvas.canvas_list.emplace_back([target] { return target; });
        }
        guide.ignoreCount = 1;
        guide.OpenGuid = true;
        // The hooks record stepNum at the moment of the call; a value still at -1 means that the
        // hook never ran.
        guide.hooks.showCompanyTab = [this] { companyAtStep = guide.stepNum; };
        guide.hooks.markEntertainGuid = [this] { entertainAtStep = guide.stepNum; };
    }
    // Gives the index of the first active step, or -1 when none is active.
    int Shown() const {
        for (int i = 0; i < kSteps; ++i)
            if (guide.guid_list[i]->IsActiveSelf()) return i;
        return -1;
    }
    bool Lifted(int i) const { return targets[i]->Flag("lifted"); }
    /// The first-play flag as the store holds it.
    bool StoredFirstPlay() {
        // Reads the text back through the preference port and decodes it, so the result does not
        // depend on the play data in memory.
        const auto text = runtime->GetPorts().prefs->GetString(PlayerPrfsTools::kLocalSaveData);
        LocalSelfJsonData stored;
        FromSaveJson(SaveText::Decode(text.value_or(""))->json, stored);
        return stored.tag_FirstTimeIn;
    }

    GuidCtrl guide{&runtime->Top()};
    std::vector<std::unique_ptr<engine::Button>> targets;
    int companyAtStep = -1;
    int entertainAtStep = -1;
};

TEST_F(GuideChain, EachCallShowsTheNextStepAndTheLastEndsAndSavesTheMode) {
    // Call n shows index n - 1: the second call shows step 1, lifts its button and puts back that
    // of step 0.
    for (int call = 1; call <= kShown; ++call) {
        guide.CheckContinue();
        ASSERT_EQ(Shown(), call - 1) << "call " << call;
        EXPECT_TRUE(Lifted(call - 1));
        if (call > 1) {
            EXPECT_FALSE(Lifted(call - 2)) << "the step before is put back";
        }
        EXPECT_TRUE(PlayerPrfsTools::PlayData().tag_FirstTimeIn);
    }
    // Call 19 shows index 18, and stepNum is already 19 when the hook runs.
    EXPECT_EQ(entertainAtStep, kShown) << "set by the call that shows the last step";
    EXPECT_EQ(companyAtStep, -1);

    // Call 20 ends the chain: button 18 is put back, and button 19, which belongs to the ignored
    // step, is never lifted.
    guide.CheckContinue();
    EXPECT_EQ(Shown(), -1) << "the ignored step is never shown";
    EXPECT_FALSE(Lifted(kShown - 1));
    EXPECT_FALSE(Lifted(kShown));
    EXPECT_EQ(companyAtStep, kShown) << "the bar goes to the company page as the chain ends";
    EXPECT_FALSE(PlayerPrfsTools::PlayData().tag_FirstTimeIn);
    // The flag in memory is checked right after the call, but the stored text only after a few
    // frames, which give the save time to be written.
    Frames(4);
    EXPECT_FALSE(StoredFirstPlay());

    // Later calls change nothing.
    guide.CheckContinue();
    EXPECT_EQ(Shown(), -1);
    EXPECT_EQ(guide.stepNum, kSteps);
}

TEST_F(GuideChain, DoesNothingOutsideTheFirstPlayMode) {
    PlayerPrfsTools::PlayData().tag_FirstTimeIn = false;
    // 22 calls are more than the chain has steps, so any progress at all would show in the checks
    // below.
    for (int call = 0; call < kSteps + 2; ++call) guide.CheckContinue();
    EXPECT_EQ(Shown(), -1);
    EXPECT_EQ(guide.stepNum, 0);
    EXPECT_FALSE(Lifted(0));
    EXPECT_EQ(companyAtStep, -1);
}

TEST_F(GuideChain, AStepThatLeavesNothingToTapOffersItsNextButton) {
    Frame();  // the chain starts with every step hidden
    guide.CheckContinue();
    GuidStepPanel& first = *guide.guid_list[0];
    Frame();
    EXPECT_FALSE(first.btnNext.IsActiveSelf()) << "its node can be tapped";
    // The button still exists but is hidden, so the step has a node and yet nothing that can be
    // tapped.
    targets[0]->SetActive(false);
    Run(0.5);
    EXPECT_FALSE(first.btnNext.IsActiveSelf()) << "not at once: a panel may open a moment late";
    // The two runs add up to 1.1 seconds, so the wait has to end after more than 0.5 and by 1.1
    // seconds.
    Run(0.6);
    ASSERT_TRUE(first.btnNext.IsActiveSelf());
    // Tapping the button moves the chain on just as a call of CheckContinue would, from index 0 to
    // index 1.
    ASSERT_TRUE(runtime->Tap(first.btnNext));
    EXPECT_EQ(Shown(), 1);
}

TEST_F(GuideChain, AStepWhoseControlsAreNotThereAtAllPassesOver) {
    // The second step points at the rows of a list that has none.
    guide.guid_list[1]->m_targetCanvas.canvas_list.clear();
    // The function finds no node at all, unlike a hidden button, and the step is then left without
    // any tap.
    guide.guid_list[1]->m_targetCanvas.canvas_list.emplace_back([]() -> engine::Node* { return nullptr; });
    Frame();
    guide.CheckContinue();
    guide.CheckContinue();
    ASSERT_EQ(Shown(), 1);
    Run(0.5);
    EXPECT_EQ(Shown(), 1) << "not at once: a list may fill a moment late";
    Run(0.6);
    // Nothing calls CheckContinue here: after 1.1 seconds the chain has gone on to index 2 by
    // itself and lifted that step's button.
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(Lifted(2));
}

TEST_F(GuideChain, AStepSpeaksOfThePartnerItHas) {
    // The variant for a male partner has the step's own key with "_male" added.
    AddText("tx_guide_test_male", "点他。");
    GuidStepPanel& step = *guide.guid_list[0];
    step.tag_changeFereWord = true;
    step.tag_ownFereImg = true;
    // Noted before any change, because without a partner the step has to keep this picture.
    const std::string before = step.fereImg.Sprite();
    struct Case {
        std::optional<std::string> partner;
        bool male;
        const char* text;
        std::string sprite;
    } const cases[] = {
        {std::nullopt, false, "点这里。", before},  // no partner yet: the plain text and the old picture
        {"people/fere_half", false, "点这里。", "people/fere_half"},
        {"people/fere_male_half", true, "点他。", "people/fere_male_half"},
    };
    for (const Case& c : cases) {
        // The hooks refer to the current case, so they are set anew for each one before the step
        // is filled.
        guide.hooks.firstPartnerHalfIcon = [&c] { return c.partner; };
        guide.hooks.firstPartnerMale = [&c] { return c.male; };
        // Called directly and not through the chain, so that one step can be filled three times in
        // a row.
        step.ChangeToGuid(guide);
        EXPECT_EQ(step.txWord.GetText(), c.text);
        EXPECT_EQ(step.fereImg.Sprite(), c.sprite);
        EXPECT_TRUE(step.fereImg.IsActiveSelf());
    }
}

TEST_F(GuideChain, TheSwitchesOfTheSceneDecideTheMode) {
    struct Case {
        bool open, test, before, after;
    } const cases[] = {
        {false, false, true, false},  // the tutorial off counts it as done
        {false, true, true, false},  {true, false, true, true},
        {true, false, false, false}, {true, true, false, true},  // the debug switch forces it on
    };
    // The rows agree with open && (test || before). With open off, the result is false even when
    // the debug switch is on, as in the second row; with both on, a finished tutorial starts
    // again.
    for (const Case& c : cases) {
        PlayerPrfsTools::PlayData().tag_FirstTimeIn = c.before;
        ApplyGuidSwitches(c.open, c.test);
        EXPECT_EQ(PlayerPrfsTools::PlayData().tag_FirstTimeIn, c.after) << c.open << c.test << c.before;
    }
}

/// A guide's dimming, a control it lifts, and a message box of a chain that opens under the guide.
class ChainUnderGuide : public test::EngineTest {
protected:
    ChainUnderGuide() {
        // Lifted by hand, as a guide would do to the control it points at, so that it can be
        // tapped above the dimming.
        target.SetLifted(true);
        box.SetLayer(engine::layer::kPopup);
        box.SetModal(true);
        dimming.SetLayer(engine::layer::kGuide);
        dimming.SetModal(true);
    }

    engine::Panel screen{&runtime->Top(), "screen"};
    engine::Button target{&screen, "target"};
    engine::Panel box{&runtime->Top(), "box", false};
    engine::Button close{&box, "close"};
    engine::Panel dimming{&runtime->Top(), "dimming", false};
    // Looks after the box only; the lifting and putting back that the tests check happen as frames
    // run.
    ChainAboveGuide chain{&runtime->Top(), {&box}};
};

TEST_F(ChainUnderGuide, AMessageOpenUnderAGuideIsReadFirstAndTheGuideGoesOn) {
    dimming.SetActive(true);
    box.SetActive(true);
    Frame();
    EXPECT_TRUE(GuideDims(*runtime));
    EXPECT_TRUE(box.IsLifted());
    EXPECT_TRUE(runtime->CanTap(close)) << "the message is read above the dimming";
    // Being lifted is not enough for the target here, since the open box is modal and lifted as
    // well.
    EXPECT_FALSE(runtime->CanTap(target)) << "what the guide points at waits for the message";
    ASSERT_TRUE(runtime->Tap(close));
    // The close button has no handler in this fixture, so the test hides the box itself after the
    // tap.
    box.SetActive(false);
    Frame();
    EXPECT_FALSE(box.IsLifted());
    // The dimming is still active, so the target can be tapped because it is lifted, not because
    // the guide has ended.
    EXPECT_TRUE(runtime->CanTap(target));
}

TEST_F(ChainUnderGuide, AMessageWithNoGuideStaysInItsLayer) {
    box.SetActive(true);
    Frame();
    EXPECT_FALSE(GuideDims(*runtime));
    EXPECT_FALSE(box.IsLifted());
    // A guide that starts while the message shows lifts it; one that ends puts it back.
    dimming.SetActive(true);
    Frame();
    EXPECT_TRUE(box.IsLifted());
    dimming.SetActive(false);
    Frame();
    EXPECT_FALSE(box.IsLifted());
    // Back in its own layer, the box can still be used, since the dimming is gone.
    EXPECT_TRUE(runtime->CanTap(close));
}

}  // namespace
