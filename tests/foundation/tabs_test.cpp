/*
 * Drives tab groups as a screen would and checks which tab is current, which page is open, how
 * tabs look and which dots stay lit. The fixtures build a controller first, then tabs as its child
 * nodes, and fill the btns lists and optional parts by hand. Control enters through ShowFirstTab,
 * ShowTargetTab, a tap or the first frame of an automatic group. The business bar also asks the
 * shared TabGates hooks, which its fixture points at its own fields.
 */
#include <gtest/gtest.h>

#include "foundation/tabs/tab_ctrl_normal.h"
#include "foundation/tabs/tab_ctrl_outline.h"
#include "foundation/tabs/tab_ctrl_red_point.h"
#include "foundation/tabs/tab_gates.h"
#include "language_fixture.h"

namespace {

/// The game screen's business bar: club first, then bank and army, each with its page.
class BusinessBar : public test::LanguageTest {
protected:
    // The body runs after all members are built, so the bar, tabs and pages declared further down
    // can be wired here. TabGates is one shared instance, so each new fixture sets the hooks
    // again; a test then steers a gate by changing a field.
    BusinessBar() {
        AddText("tx_ui_code_cantEnterBank", "钱庄");
        AddText("tx_code_cantEnterBBCTip", "会馆");
        AddText("tx_ui_drama_funtionBanned", "禁");
        auto& gates = TabGates::Instance();
        gates.totalMoney = [this] { return assets; };
        gates.openBankLimit = [] { return 1e9; };
        // The explicit bool& matters: a lambda would otherwise return a copy, and a write through
        // the hook would not reach the field the club test reads.
        gates.openBBC = [this]() -> bool& { return openBBC; };
        gates.armyBanned = [this] { return armyBanned; };
        gates.showHint = [this](const std::string& text, SoundType sound) {
            EXPECT_EQ(sound, SoundType::PopTab);
            hints.push_back(text);
        };
        // The order decides what ShowFirstTab opens, here the club, so each test starts with the
        // club current.
        bar.btns = {engine::Ref<TabBase_Normal>(&club), engine::Ref<TabBase_Normal>(&bank),
                    engine::Ref<TabBase_Normal>(&army)};
        club.objRelationCont = &clubPage;
        bank.objRelationCont = &bankPage;
        army.objRelationCont = &armyPage;
        bar.ShowFirstTab();
    }

    double assets = 0;
    bool openBBC = false;
    bool armyBanned = false;
    std::vector<std::string> hints;

    // The tabs take the address of bar as their parent, so bar must stay declared before them: it
    // is built first and destroyed after them.
    TabCtrl_Normal bar{&runtime->Top(), "bbcBar"};
    TabBase_Normal_Club club{&bar, "club", TabType_Normal::Club};
    TabBase_Normal_Bank bank{&bar, "bank", TabType_Normal::Bank};
    TabBase_Normal_Army army{&bar, "army", TabType_Normal::Army};
    engine::Panel clubPage{&runtime->Top(), "clubPage"};
    engine::Panel bankPage{&runtime->Top(), "bankPage"};
    engine::Panel armyPage{&runtime->Top(), "armyPage"};
};

TEST_F(BusinessBar, ARefusedBankLeavesTheCurrentTabWithItsMessage) {
    // One below the 1e9 limit, with openBBC still false, so neither condition admits the player.
    assets = 999'999'999;
    bar.ShowTargetTab(TabType_Normal::Bank);
    EXPECT_EQ(hints, (std::vector<std::string>{"钱庄"}));
    EXPECT_EQ(bar.curTab, &club);
    EXPECT_TRUE(clubPage.IsActiveSelf());
    EXPECT_FALSE(bankPage.IsActiveSelf());
}

TEST_F(BusinessBar, TheClubAtAHundredMillionOpensTheBankAsWell) {
    // A tenth of the bank limit, so the sum alone would not open the bank. Showing the club sets
    // openBBC, and that flag then admits the bank.
    assets = 1e8;
    bar.ShowTargetTab(TabType_Normal::Club);
    EXPECT_TRUE(openBBC);
    bar.ShowTargetTab(TabType_Normal::Bank);
    EXPECT_EQ(bar.curTab, &bank);
    EXPECT_TRUE(bankPage.IsActiveSelf());
    EXPECT_FALSE(clubPage.IsActiveSelf());
    EXPECT_TRUE(hints.empty());
}

TEST_F(BusinessBar, TheArmyIsBannedLoudlyAndShortOfMoneySilently) {
    // Five times the bank limit, which leaves the ban as the reason for the refusal.
    assets = 5e9;
    armyBanned = true;
    bar.ShowTargetTab(TabType_Normal::Army);
    EXPECT_EQ(hints, (std::vector<std::string>{"禁"}));
    EXPECT_EQ(bar.curTab, &club);

    armyBanned = false;
    assets = 10;
    hints.clear();
    bar.ShowTargetTab(TabType_Normal::Army);
    EXPECT_TRUE(hints.empty());
    EXPECT_EQ(bar.curTab, &club);
}

TEST_F(BusinessBar, TheFirstTabShowsWithoutAskingItsGate) {
    // With assets at 0 and openBBC false, ShowTargetTab would refuse this bank. ShowFirstTab makes
    // it current all the same, with no hint.
    TabCtrl_Normal bankFirst{&runtime->Top(), "bankFirst"};
    TabBase_Normal_Bank first{&bankFirst, "bank", TabType_Normal::Bank};
    bankFirst.btns.emplace_back(&first);
    bankFirst.ShowFirstTab();
    EXPECT_EQ(bankFirst.curTab, &first);
    EXPECT_TRUE(hints.empty());
    EXPECT_FALSE(openBBC);
}

TEST_F(BusinessBar, ATapOnATabSwitchesToItAndMarksIt) {
    openBBC = true;
    Frame();
    ASSERT_TRUE(runtime->Tap(army));
    EXPECT_EQ(bar.curTab, &army);
    EXPECT_EQ(army.Text("color"), "");  // no label: nothing to colour
    const auto* scale = army.Property("scale");
    EXPECT_EQ(scale, nullptr);  // no transform was given either
    EXPECT_TRUE(armyPage.IsActiveSelf());
    EXPECT_FALSE(clubPage.IsActiveSelf());
    // A type with no tab in btns throws instead of leaving the bar as it is, so callers may ask
    // only for types the bar holds.
    EXPECT_THROW(bar.ShowTargetTab(TabType_Normal::Martket), std::out_of_range);
}

class TabLooks : public test::LanguageTest {
protected:
    TabLooks() {
        market.tx = &marketLabel;
        market.rtf = &market;
        company.rtf = &company;
        // Set before the first frame, so the group takes 2 as the normal scale and enlarges from
        // there: 2 * 1.2 = 2.4, with the third component left at 1.
        market.Set("scale", std::vector<double>{2, 2, 1});
        bar.highSprite = "ui/tab_high";
        bar.btns = {&market, &company};
        bar.autoInit = true;
    }
    TabCtrl_Normal bar{&runtime->Top(), "sysBar"};
    TabBase_Normal market{&bar, "market", TabType_Normal::Martket};
    engine::Label marketLabel{&market, "label"};
    TabBase_Normal company{&bar, "company", TabType_Normal::Company};
};

TEST_F(TabLooks, AnAutomaticGroupShowsItsFirstTabLarger) {
    Frame();
    ASSERT_TRUE(bar.tag_init);
    EXPECT_EQ(market.Text("sprite"), "ui/tab_high");
    EXPECT_EQ(marketLabel.Text("color"), TabLook::kHighColor);
    EXPECT_EQ(TabLook::ReadScale(market), (TabLook::Scale{2.4, 2.4, 1}));
    int shown = 0;
    // Added after the first showing, so only the two calls below are counted.
    company.myEventDelegate.Add([&] { ++shown; });
    bar.ShowTargetTab(TabType_Normal::Company);
    bar.ShowTargetTab(TabType_Normal::Company);  // the current tab is shown again, and says so
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(TabLook::ReadScale(market), (TabLook::Scale{2, 2, 1}));
    EXPECT_EQ(marketLabel.Text("color"), TabLook::kNormalColor);
}

class FamilyPanel : public test::LanguageTest {
protected:
    FamilyPanel() {
        for (auto* tab : {&fere, &house, &child}) group.btns.emplace_back(tab);
        fere.objRedPoint = &fereDot;
        house.objRedPoint = &houseDot;
        child.objRedPoint = &childDot;
        group.objRedPoint = &summary;
    }
    TabCtrl_Normal_RedPoint group{&runtime->Top(), "family"};
    TabBase_Normal_RedPoint fere{&group, "fere", TabType_Normal_RedPoint::Fere};
    TabBase_Normal_RedPoint house{&group, "house", TabType_Normal_RedPoint::House};
    TabBase_Normal_RedPoint child{&group, "child", TabType_Normal_RedPoint::Child};
    engine::Panel fereDot{&fere, "dot", false};
    engine::Panel houseDot{&house, "dot", false};
    engine::Panel childDot{&child, "dot", false};
    engine::Panel summary{&runtime->Top(), "summary", false};
};

TEST_F(FamilyPanel, ShowingATabClearsItsDotAndTheLastDotTheSummary) {
    group.ShowFirstTab();
    group.SwitchTargetRedPoint(TabType_Normal_RedPoint::House, true);
    group.SwitchTargetRedPoint(TabType_Normal_RedPoint::Child, true);
    summary.SetActive(true);  // whoever raises a tab dot raises the summary too

    // The child tab's dot is still lit, so the summary must stay on; it goes out with the last lit
    // dot.
    group.ShowTargetTab(TabType_Normal_RedPoint::House);
    EXPECT_FALSE(houseDot.IsActiveSelf());
    EXPECT_TRUE(summary.IsActiveSelf());
    group.ShowTargetTab(TabType_Normal_RedPoint::Child);
    EXPECT_FALSE(childDot.IsActiveSelf());
    EXPECT_FALSE(summary.IsActiveSelf());

    group.SwitchTargetRedPoint(TabType_Normal_RedPoint::Heirloom, true);  // only logged
    group.SwitchTargetRedPoint(TabType_Normal_RedPoint::Fere, true);
    group.ClearAllRedPoint();
    EXPECT_FALSE(fereDot.IsActiveSelf());
}

TEST_F(FamilyPanel, ScalesKeepTheirThirdComponentAtZero) {
    // No scale is set beforehand. This group writes 1, 1, 0 to a tab that is not current and 1.2,
    // 1.2, 0 to the current one.
    house.rtf = &house;
    group.ShowFirstTab();
    EXPECT_EQ(TabLook::ReadScale(house), (TabLook::Scale{1, 1, 0}));
    group.ShowTargetTab(TabType_Normal_RedPoint::House);
    EXPECT_EQ(TabLook::ReadScale(house), (TabLook::Scale{1.2, 1.2, 0}));
}

TEST_F(FamilyPanel, OutlinedTabsGrowInSizeAndLightTheirFirstChild) {
    TabCtrl_OutLine store{&runtime->Top(), "store"};
    TabBase_OutLine diamond{&store, "diamond", TabType_OutLine::Diamond};
    engine::Label frame{&diamond, "frame"};
    TabBase_OutLine talent{&store, "talent", TabType_OutLine::Talent};
    // This group enlarges width and height instead of scale: 100 * 1.2 = 120 while current, and
    // the height returns to 50 afterwards. The talent tab has neither rtf nor child, so switching
    // must cope with absent parts.
    diamond.rtf = &diamond;
    diamond.Set("width", 100.0);
    diamond.Set("height", 50.0);
    store.btns = {&diamond, &talent};
    store.ShowTargetTab(TabType_OutLine::Diamond);
    EXPECT_TRUE(store.tag_init);
    EXPECT_DOUBLE_EQ(diamond.Number("width"), 120);
    EXPECT_TRUE(frame.Flag("outline"));
    store.ShowTargetTab(TabType_OutLine::Talent);
    EXPECT_DOUBLE_EQ(diamond.Number("height"), 50);
    EXPECT_FALSE(frame.Flag("outline"));
}

}  // namespace
