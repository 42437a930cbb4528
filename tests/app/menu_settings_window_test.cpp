// The menu's settings in the window: each sound switch is one button that carries its icon, and a click
// on it, or on its word, turns its switch over in the live record and shows the other icon and word.
#include <QQuickItem>

#include "core/menu/main_ctrl.h"
#include "core/menu/main_menu_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "support/life_script.h"
#include "support/window_fixture.h"
#include "window/items.h"

namespace {

class MenuSettingsWindowTest : public test::WindowTest {};

TEST_F(MenuSettingsWindowTest, SoundSwitchesTurnOverByAClickOnTheirIconOrWord) {
    BootWithHero("沈守拙", false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(test::WaitForMenu(*driver));
    ASSERT_TRUE(driver->Tap(core::MainCtrl::instance->btnMenu));
    core::MainMenuCtrl& settings = *core::MainCtrl::instance->objMenu;
    ASSERT_TRUE(settings.IsShown());
    TakePicture("menu_settings");

    ASSERT_TRUE(driver->Tap(settings.bgSoundSwitch.btn));
    EXPECT_FALSE(PlayerPrfsTools::PlayData().tag_BgSound);
    EXPECT_EQ(settings.bgSoundSwitch.icon.Sprite(), "ui/music_off");
    EXPECT_TRUE(PlayerPrfsTools::PlayData().tag_Sound) << "the effects switch is not the music switch";
    ASSERT_TRUE(driver->Tap(settings.soundSwitch.btn));
    EXPECT_FALSE(PlayerPrfsTools::PlayData().tag_Sound);
    EXPECT_EQ(settings.soundSwitch.icon.Sprite(), "ui/sound_off");
    driver->Wait(0.3);
    driver->Picture("menu_settings_off");

    ASSERT_TRUE(driver->Tap(settings.bgSoundSwitch.btn));
    EXPECT_TRUE(PlayerPrfsTools::PlayData().tag_BgSound);
    EXPECT_EQ(settings.bgSoundSwitch.icon.Sprite(), "ui/music_on");

    // The switch's name and state beside the icon read as part of it: a click on the word turns it over.
    QQuickItem* word = window::ItemShowing(window->View().rootObject(), settings.soundSwitch.tx);
    ASSERT_NE(word, nullptr);
    driver->ClickAt(window::WindowRect(word).center());
    driver->Settle();
    EXPECT_TRUE(PlayerPrfsTools::PlayData().tag_Sound);
    EXPECT_EQ(settings.soundSwitch.icon.Sprite(), "ui/sound_on");
}

}  // namespace
