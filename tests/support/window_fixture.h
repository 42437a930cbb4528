// A runtime on the system clock shown in an offscreen window, for tests of views and of the window
// itself. Any QML warning or missing picture fails the test, as a failure of the runtime.
#pragma once

#include <gtest/gtest.h>

#include <QSize>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/boot.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "foundation/language/language_dic.h"
#include "foundation/language/language_packs.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/save/save_text.h"
#include "support/start_passed.h"
#include "support/temp_dir.h"
#include "support/window_driver.h"
#include "window/app_support.h"
#include "window/game_window.h"
#include "window/platform_ports.h"

namespace test {

class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        EnsureApplication();
        runtime = std::make_unique<engine::Runtime>(WindowConfig());
    }
    ~WindowTest() override {
        if (window) driver->Settle();
        ExpectNoFailures();
        driver.reset();
        window.reset();
        runtime.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Loads the scene and opens the window on it at this size in pixels.
    void Open(const std::string& scene, QSize size = {540, 960}) {
        runtime->Scenes().Load(scene);
        runtime->Frame();
        OpenWindow(size);
    }

    /// The runtime's settings for a window test: a fixed seed, strict, the game's content with a data
    /// folder of the test's own, and pictures taken of this window. A test that needs other ports or
    /// another clock changes them and makes its runtime anew.
    engine::Runtime::Config WindowConfig() {
        engine::Runtime::Config config;
        config.seed = 12345;
        config.strict = true;
        config.ports.files = std::make_unique<engine::DiskFiles>(window::ContentDir(), dir.Path() / "data");
        config.ports.capture =
            window::MakeWindowCapture([this]() -> QQuickWindow* { return window ? &window->View() : nullptr; });
        return config;
    }

    /// Puts the save in the player's store, as left by a player who agreed to the privacy policy and
    /// passed the real-name check on an earlier start.
    void StoreSave(const LocalSelfJsonData& save) {
        auto& prefs = *runtime->GetPorts().prefs;
        prefs.SetString(PlayerPrfsTools::kLocalSaveData, SaveText::Encode(ToSaveJson(save)));
        PassStart(prefs);
    }

    /// Boots the game and opens the window on the scene it starts in. The window takes the scene the
    /// boot loaded: loading it again would start a second menu while the first one's tables still load.
    void BootAndOpen(QSize size = {540, 960}) {
        core::Boot(*runtime, core::Settings{});
        runtime->Frame();
        OpenWindow(size);
    }

    /// Boots the game on the save of a named hero, with the tutorial still to come or done, and opens
    /// the window on the scene the game starts in.
    void BootWithHero(const std::string& name, bool firstTime, QSize size = {540, 960}) {
        LocalSelfJsonData save;
        save.name = name;
        save.tag_FirstTimeIn = firstTime;
        StoreSave(save);
        BootAndOpen(size);
    }

    /// Has the game read this text for the key in place of the shipped one: a screen tried with a longer
    /// text than it has today. Called before the game first reads its texts, which the boot does.
    void ReplaceText(const std::string& key, const std::string& text) {
        replacedTexts.insert_or_assign(key, text);
        SetLanguagePackSource([this] {
            const LanguagePacks shipped = LoadPackModels();
            simplifiedTexts = *shipped.CN_content;
            traditionalTexts = *shipped.TW_content;
            for (const auto& [key, text] : replacedTexts) {
                simplifiedTexts.insert_or_assign(key, text);
                traditionalTexts.insert_or_assign(key, text);
            }
            return LanguagePacks{&simplifiedTexts, &traditionalTexts, shipped.CN_img_Path, shipped.TW_img_Path};
        });
    }

    /// Opens the window on the scene the runtime is in.
    void OpenWindow(QSize size) {
        window = std::make_unique<window::GameWindow>(*runtime, window::ContentDir());
        ASSERT_TRUE(window->Open(size));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->View()));
        driver = std::make_unique<WindowDriver>(*window);
        driver->Settle();
    }

    /// Lets the window run until `done` holds or the time is up; whether it held.
    bool WaitFor(const std::function<bool()>& done, double seconds = 20) {
        for (double waited = 0; waited < seconds; waited += kWaitStep) {
            if (done()) return true;
            driver->Wait(kWaitStep);
        }
        return done();
    }

    /// Lets dialogs fade in, leaves a picture of the window under that name and checks the names the
    /// views ask of their nodes.
    void TakePicture(const std::string& name, double settleSeconds = kPictureSettle) {
        driver->Wait(settleSeconds);
        driver->Picture(name);
        EXPECT_TRUE(window->CheckNames()) << name;
    }

    void ExpectNoFailures() {
        for (const auto& failure : runtime->Failures()) ADD_FAILURE() << failure.what;
        runtime->ClearFailures();
    }

    static constexpr double kWaitStep = 0.05;
    /// A dialog fades in within a sixth of a second; a picture waits a little longer.
    static constexpr double kPictureSettle = 0.3;

    TempDir dir;
    std::map<std::string, std::string> replacedTexts;
    LanguagePack simplifiedTexts, traditionalTexts;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<window::GameWindow> window;
    std::unique_ptr<WindowDriver> driver;
};

}  // namespace test
