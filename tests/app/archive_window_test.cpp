// The profile archive in the window: opened from the menu by taps, it pages through its lanterns, holds
// the goods page while fewer than eight goods are chosen, clears the goods dot when that page shows,
// and always opens again on the partner album.
#include <algorithm>

#include "core/menu/archive_ctrl.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/global.h"
#include "core/scenes/main_scene.h"
#include "economy/archive/archive_market.h"
#include "family/dating/archive_fere.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "support/life_script.h"
#include "support/window_fixture.h"

namespace {

class ArchiveWindowTest : public test::WindowTest {
protected:
    void BootNamedPlayer() {
        BootWithHero("沈守拙", false);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(test::WaitForMenu(*driver));
    }
    core::ArchiveCtrl& Archive() { return *core::MainCtrl::instance->archiveCtrl; }
    economy::Archive_MarketCtrl& Goods() {
        return static_cast<economy::Archive_MarketCtrl&>(*Archive().archive_MarketCtrl);
    }
    void Tap(engine::Node& node) { ASSERT_TRUE(driver->Tap(node)) << node.Path() << "; " << test::ShownModals(); }
    void Shot(const std::string& name) { TakePicture("archive_" + name); }
};

TEST_F(ArchiveWindowTest, PagesThroughItsLanternsAndHoldsAnUnfinishedGoodsChoice) {
    BootNamedPlayer();
    ASSERT_FALSE(HasFatalFailure());
    // An unlock of the idle port waits on the goods tab.
    core::Global::Instance().achieve_Masket = true;
    Tap(core::MainCtrl::instance->btnArchive);
    ASSERT_TRUE(Archive().IsShown());
    EXPECT_TRUE(Archive().archive_FereCtrl->IsShown());
    EXPECT_TRUE(Archive().maskRedPoint.IsShown());
    EXPECT_FALSE(Archive().actRedPoint.IsShown());
    EXPECT_EQ(Archive().lanternFere.imgLantern.Sprite(), Archive().lightLantern);
    Shot("fere");

    Tap(Archive().lanternMarket);
    EXPECT_TRUE(Goods().IsShown());
    EXPECT_FALSE(Archive().archive_FereCtrl->IsShown());
    EXPECT_EQ(Archive().lanternMarket.imgLantern.Sprite(), Archive().lightLantern);
    EXPECT_EQ(Archive().lanternFere.imgLantern.Sprite(), Archive().darkLantern);
    EXPECT_FALSE(Archive().maskRedPoint.IsShown()) << "showing the goods page clears its dot";
    EXPECT_FALSE(core::Global::Instance().achieve_Masket);
    ASSERT_EQ(Goods().selectGoodsIndexList.size(), 8U);
    Shot("goods");

    // Seven goods: neither another lantern nor the close button leaves the page; the restore offer
    // shows instead.
    Tap(*Goods().sellArea.front());
    ASSERT_EQ(Goods().selectGoodsIndexList.size(), 7U);
    auto& restore = *static_cast<core::MainScene&>(*runtime->Scenes().Current()).hints.archive_Market_Hint;
    Tap(Archive().lanternAchievement);
    EXPECT_TRUE(Goods().IsShown());
    EXPECT_EQ(Archive().lanternMarket.imgLantern.Sprite(), Archive().lightLantern);
    EXPECT_TRUE(restore.IsShown());
    Shot("goods_held");
    Tap(restore.btnYes);
    Tap(Archive().btnClose);
    EXPECT_FALSE(Archive().IsShown());

    // It opens again on the partner album.
    Tap(core::MainCtrl::instance->btnArchive);
    EXPECT_TRUE(Archive().archive_FereCtrl->IsShown());
    EXPECT_FALSE(Goods().IsShown());
    EXPECT_EQ(Archive().lanternFere.imgLantern.Sprite(), Archive().lightLantern);
    Tap(Archive().lanternHeirloom);
    EXPECT_TRUE(Archive().archive_HeirloomCtrl->IsShown());
    Tap(Archive().btnClose);
    EXPECT_FALSE(Archive().IsShown());
}

// A partner married in some life shows how often, in the married colours, and opens; one never married
// keeps the locked colours and stays shut, and one still to be won also wears a padlock.
TEST_F(ArchiveWindowTest, TheAlbumColoursAMarriedPartnerApartFromTheOthers) {
    BootNamedPlayer();
    ASSERT_FALSE(HasFatalFailure());
    auto& record = PlayerPrfsTools::PlayData();
    auto& married = record.fereSex == ::Sex::Female ? record.fereMarriedList.FemaleFereMarriedList
                                                    : record.fereMarriedList.MaleFereMarriedList;
    married.push_back({1001, 2});
    Tap(core::MainCtrl::instance->btnArchive);
    auto& album = static_cast<family::Archive_FereCtrl&>(*Archive().archive_FereCtrl);
    ASSERT_TRUE(album.IsShown());
    const auto entry = [&album](int id) {
        const auto found = std::find_if(album.FereBtn_List.begin(), album.FereBtn_List.end(),
                                        [id](const auto* button) { return button->fereID == id; });
        return found == album.FereBtn_List.end() ? nullptr : *found;
    };
    auto* wed = entry(1001);
    auto* single = entry(1002);
    ASSERT_TRUE(wed && single) << album.FereBtn_List.size() << " entries";
    EXPECT_EQ(wed->Text_MarriedCount.GetText().rfind("2", 0), 0u) << wed->Text_MarriedCount.GetText();
    EXPECT_EQ(wed->Text_Name.Text("color"), album.colorName_Married);
    EXPECT_EQ(wed->Text_MarriedCount.Text("color"), album.colorMsg_Married);
    EXPECT_EQ(single->Text_Name.Text("color"), album.colorName_Lock);
    EXPECT_EQ(single->Text_MarriedCount.Text("color"), album.colorMsg_Lock);
    EXPECT_NE(album.colorMsg_Married, album.colorMsg_Lock);
    // Both shut heads are in shadow; only a partner still to be won carries the padlock.
    EXPECT_FALSE(wed->Img_Head.Flag("silhouette"));
    EXPECT_TRUE(single->Img_Head.Flag("silhouette"));
    EXPECT_FALSE(single->Flag("locked"));
    const auto toWin = std::find_if(album.FereBtn_List.begin(), album.FereBtn_List.end(),
                                    [](const auto* button) { return !button->isUnlockFere; });
    ASSERT_NE(toWin, album.FereBtn_List.end()) << "no partner of the port or the calendar";
    EXPECT_TRUE((*toWin)->Flag("locked"));
    EXPECT_TRUE((*toWin)->Img_Head.Flag("silhouette"));
    EXPECT_EQ((*toWin)->Text_MarriedCount.GetText(), Util::ToLanguageText("tx_code_LockFere_Archive"));
    Shot("fere_married");
    Tap(*wed);
    EXPECT_TRUE(album.Msg.IsShown());
    Shot("fere_detail");
    Tap(album.btnCloseMsg);
    EXPECT_FALSE(album.Msg.IsShown());
}

}  // namespace
