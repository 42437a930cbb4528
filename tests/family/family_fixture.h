// A life with a house of room for spouses and children, played through the game's own popups by taps.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/scenes/game_scene.h"
#include "family/banquets/banquet_ctrl.h"
#include "family/children/child_ctrl.h"
#include "family/children/family_ctrl.h"
#include "family/dating/date_ctrl.h"
#include "family/dating/fere_begin_marry.h"
#include "family/dating/fere_incident.h"
#include "family/mood/entertain_ctrl.h"
#include "family/partners/fere_combine_tip.h"
#include "foundation/anim/clip_table.h"
#include "support/game_fixture.h"
#include "support/life_script.h"

namespace test {

class FamilyLife : public ::testing::Test {
protected:
    static constexpr int kRoom = 4;

    void SetUp() override {
        if (!game.Runtime().Clips().Find("FereBtn")) ClipTable::Load(game.Runtime());
        ASSERT_TRUE(test::WaitForMenu(game.Player()));
        // The idle port has unlocked everyone on this device.
        for (auto& [id, master] : Run().Appointment_Persons_Datas) master->tag_BelongOnHook = false;
        ASSERT_TRUE(game.Tap(core::MainCtrl::instance->btnStart));
        ASSERT_TRUE(test::WaitForLife(game.Player()));
        // Room for spouses and children, as a large house gives.
        Hero().adjFereLimit = kRoom;
        Hero().adjChildLimit = kRoom;
        if (auto* spouses = Hub().fereCtrl) spouses->CreateFereItem();
        if (Hub().intrduce_Obj.IsShown()) {
            ASSERT_TRUE(Tap(Hub().btnCloseIntrduce));
        }
    }
    void TearDown() override { test::ExpectNoFailures(game); }

    static core::Player& Hero() { return core::Player::Instance(); }
    static core::GameDataController& Run() { return core::GameDataController::Instance(); }
    static core::GameCtrl& Hub() { return *core::GameCtrl::instance; }
    static family::DateCtrl& Dating() { return *Hub().dateCtrl; }
    static core::GameScene& Scene() { return test::LifeScene(); }

    bool Tap(engine::Node& node) { return game.Tap(node); }
    /// Reads the chain's messages and the family's popups that it opens, as a player closing them would.
    int Read() { return test::ReadMessages(game.Player()); }

    /// Picks the first of the two partners that a new life offers.
    family::FerePersonBase& ChooseFirstSpouse() {
        auto& choice = *Hub().fereBeginMarry;
        EXPECT_TRUE(choice.IsShown()) << test::ShownModals();
        EXPECT_TRUE(Tap(choice.btn1));
        auto& chosen = *choice.fere1;
        EXPECT_TRUE(Tap(choice.btnOk));
        Read();
        return chosen;
    }

    /// The dating card of a partner met in this life.
    family::DateItem& Card(const family::FerePersonBase& fere) {
        for (auto* item : Dating().listDateItem)
            if (item->fereData.get() == &fere) return *item;
        ADD_FAILURE() << "no card for " << fere.ID;
        return *Dating().listDateItem.front();
    }

    /// The entertainment screen as its tab opens it, and its dating panel by the dating button.
    void OpenDating() {
        auto& entertain = *Hub().entertainCtrl;
        if (!entertain.IsShown()) entertain.OnClickEntertain();
        if (entertain.entertainmentHint_FirstIn.IsShown()) {
            ASSERT_TRUE(Tap(entertain.entertainmentHint_FirstIn.btnClose));
        }
        if (!Dating().IsShown()) {
            ASSERT_TRUE(Tap(entertain.btnDate)) << test::ShownModals();
        }
    }

    /// Dates a met partner through the dating panel until the wedding, paying with the hero's cash.
    void DateUntilMarried(family::FerePersonBase& fere) {
        OpenDating();
        ASSERT_TRUE(Tap(Card(fere).btn)) << test::ShownModals();
        auto& panel = Dating().dateFereMsg;
        for (int date = 0; date < 30 && !fere.tag_Marry; ++date) {
            Hero().money = Hero().money + fere.AssociateCost();
            ASSERT_TRUE(Tap(panel.btnAssociate)) << test::ShownModals();
            Read();
        }
        Hub().entertainCtrl->OnCloseEntertain();
    }

    /// A player who has signed in long enough that every partner of the calendar joins the lives.
    static LocalSelfJsonData Save() {
        auto save = GameFixture::NamedPlayer();
        save.signInRewardIndex_7 = 30;
        return save;
    }

    GameFixture game{{.save = Save()}};
};

}  // namespace test
