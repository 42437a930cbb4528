#include "tour/tour.h"

#include <QDir>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "core/menu/main_loading.h"
#include "core/messages/main_hint_ctrl.h"
#include "engine/ports/machine.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/save/save_text.h"
#include "standins/platform_stand_ins.h"
#include "support/fake_time_service.h"
#include "support/shifted_clock.h"
#include "tour/family_views.h"
#include "tour/unshown_views.h"

namespace tour {
namespace {

/// The views each shape's pictures showed.
std::map<std::string, std::set<std::string>>& ShownByShape() {
    static std::map<std::string, std::set<std::string>> shown;
    return shown;
}

/// The views each shape's pictures had to scroll.
std::map<std::string, std::set<std::string>>& ScrollingByShape() {
    static std::map<std::string, std::set<std::string>> scrolling;
    return scrolling;
}

/// Every view the window can load, by file name.
std::set<std::string> AllViews() {
    std::set<std::string> views;
    const QDir dir(QString::fromStdString((window::ContentDir() / "qml").string()));
    for (const QString& file : dir.entryList({"*.qml"}, QDir::Files)) views.insert(file.chopped(4).toStdString());
    return views;
}

/// The views a run of the tour is to show at this shape, by its test filter: the whole tour ("*") or one
/// shape of it ("*/<shape>") shows every view; a shape's family run ("Family/*/<shape>") the family's
/// views and its other run ("*/<shape>-Family/*") the rest. Any other run shows nothing that is checked.
std::function<bool(const std::string&)> ViewsDue(const std::string& filter, const std::string& shape) {
    const std::string family = std::string(kFamilyRuns) + "/*";
    if (filter == "*" || filter == "*/" + shape) return [](const std::string&) { return true; };
    if (filter == family + "/" + shape) return [](const std::string& view) { return FamilyViews().contains(view); };
    if (filter == "*/" + shape + "-" + family)
        return [](const std::string& view) { return !FamilyViews().contains(view); };
    return [](const std::string&) { return false; };
}

/// After a run of the tour: each view it is to show showed at each shape toured, unless it is one that is
/// no panel of its own or cannot be reached yet.
class EveryViewShown final : public ::testing::Environment {
public:
    void TearDown() override {
        // For people reading the log: which screens do not fit each shape and scroll.
        for (const auto& [shape, views] : ScrollingByShape()) {
            std::string line;
            for (const auto& view : views) line += "\n  " + view;
            std::printf("scrolled in the %s window:%s\n", shape.c_str(), line.c_str());
        }
        const std::string filter = GTEST_FLAG_GET(filter);
        const std::set<std::string> all = AllViews();
        ASSERT_FALSE(all.empty()) << "no views under " << window::ContentDir();
        for (const auto& [view, reason] : UnshownViews())
            EXPECT_TRUE(all.contains(view)) << view << " is excused from the tour but there is no such view";
        for (const auto& view : FamilyViews())
            EXPECT_TRUE(all.contains(view)) << view << " is toured with the family but there is no such view";
        for (const Shape& shape : kShapes) {
            const auto due = ViewsDue(filter, shape.name);
            const auto& shown = ShownByShape()[shape.name];
            std::string missing;
            for (const auto& view : all)
                if (due(view) && !shown.contains(view) && !UnshownViews().contains(view)) missing += " " + view;
            EXPECT_TRUE(missing.empty()) << "never shown in the " << shape.name << " window:" << missing;
        }
    }
};

[[maybe_unused]] const auto* const kCheck = ::testing::AddGlobalTestEnvironment(new EveryViewShown);

/// The names of the buttons that close a panel.
constexpr const char* kClosers[] = {"btnClose", "close_Btn", "btnCloseClan", "btnCloseIntrduce",
                                    "btnBack",  "btnCancel", "objBtn_Close", "btnNo"};

/// A close button of this panel a player could tap, not one of a panel inside it.
engine::Node* OwnCloser(engine::Node& node, const std::string& name) {
    for (engine::Node* child : node.Children()) {
        if (!child->IsShown() || child->IsModal()) continue;
        if (child->Name() == name && engine::Runtime::Current().CanTap(*child)) return child;
        if (engine::Node* found = OwnCloser(*child, name)) return found;
    }
    return nullptr;
}

/// A close button a player could tap on a shown modal panel, the innermost panel first.
engine::Node* FindCloser(engine::Node& node) {
    if (!node.IsShown()) return nullptr;
    for (engine::Node* child : node.Children())
        if (engine::Node* found = FindCloser(*child)) return found;
    if (!node.IsModal()) return nullptr;
    for (const char* name : kClosers)
        if (engine::Node* button = OwnCloser(node, name)) return button;
    return nullptr;
}

}  // namespace

void NoteShownViews(const std::string& shape) {
    ShownByShape()[shape].merge(std::exchange(test::ShownViews(), {}));
    ScrollingByShape()[shape].merge(std::exchange(test::ScrollingViews(), {}));
}

LocalSelfJsonData SeasonedPlayer() {
    LocalSelfJsonData save;
    save.name = "沈守拙";
    save.tag_FirstTimeIn = false;
    save.allRound = 12;
    save.m_CurQualifyingMsg.bigLv = Qualifying_BigLevel::Huangjin;
    // The standing is read from the points: the tier's first step.
    save.m_CurQualifyingMsg.curIntegral = 180;
    save.talentPoint = 5000;
    save.tag_onHookGuid = true;
    save.diamond = 3000;
    save.talentSave.allLeaves = {{1001, 3}, {2001, 2}};
    auto& list = save.heirloomSaveList;
    list.listHeirloomSaveR = {{2001, 0, true, HeirloomQuality::R, 0}};
    list.listHeirloomSaveN = {{1001, 1, false, HeirloomQuality::N, 0}, {1002, 2, false, HeirloomQuality::N, 0}};
    list.listEquip = {0, -1, -1};
    list.curMarkID = 3;
    return save;
}

namespace {

/// A runtime as the game's program makes it, on a day of March 2027, with its files under `data`.
std::unique_ptr<engine::Runtime> MakeRuntime(int dayOfMarch, const std::filesystem::path& data,
                                             std::function<QQuickWindow*()> view) {
    engine::Runtime::Config config;
    config.seed = 4242;
    config.strict = true;
    config.clock = std::make_unique<test::ShiftedClock>(test::MarchDay(dayOfMarch));
    config.ports.files = std::make_unique<engine::DiskFiles>(window::ContentDir(), data);
    config.ports.capture = window::MakeWindowCapture(std::move(view));
    return std::make_unique<engine::Runtime>(std::move(config));
}

}  // namespace

void TourTest::Launch(const LocalSelfJsonData& save, int dayOfMarch) {
    // A second boot in one test starts over with a new runtime and window.
    driver.reset();
    window.reset();
    runtime.reset();
    runtime = MakeRuntime(dayOfMarch, dir.Path() / "data",
                          [this]() -> QQuickWindow* { return window ? &window->View() : nullptr; });
    runtime->GetPorts().prefs->SetString(PlayerPrfsTools::kLocalSaveData, SaveText::Encode(ToSaveJson(save)));
    test::PassStart(*runtime->GetPorts().prefs);
    core::Settings settings;
    if (timeAnswers) {
        runtime->GetPorts().http =
            std::make_unique<test::FakeTimeService>(std::make_shared<bool>(false), std::shared_ptr<bool>());
        settings.timeService = "time.test";
    }
    // The platform's stand-ins, as the game's program installs them.
    standins::InstallPlatformStandIns(*runtime, {});
    core::Boot(*runtime, settings);
    runtime->Frame();
    // The window opens on the scene the game started in.
    OpenWindow(GetParam().size);
}

void TourTest::LaunchNewPlayer() {
    driver.reset();
    window.reset();
    runtime.reset();
    runtime =
        MakeRuntime(6, dir.Path() / "data", [this]() -> QQuickWindow* { return window ? &window->View() : nullptr; });
    // The real-name check asks the stand-in's server over a socket.
    runtime->GetPorts().http = engine::MakeCurlHttp();
    standins::InstallPlatformStandIns(*runtime, {});
    core::Boot(*runtime, core::Settings{});
    runtime->Frame();
    OpenWindow(GetParam().size);
}

void TourTest::Boot(const LocalSelfJsonData& save, int dayOfMarch) {
    Launch(save, dayOfMarch);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitFor([] { return core::MainCtrl::instance && !core::MainCtrl::Process().duringLoad; }))
        << runtime->Scenes().CurrentName() << " " << test::ShownModals();
    for (int i = 0; i < 40 && !runtime->CanTap(Menu().btnStart); ++i) {
        if (auto* close = test::MenuMessageClose(); close && runtime->CanTap(*close)) driver->Tap(*close);
        driver->Wait(0.2);
    }
    ASSERT_TRUE(runtime->CanTap(Menu().btnStart)) << test::ShownModals();
    ExpectNoFailures();
}

void TourTest::EnterLife(bool lookAtIntroduction) {
    Tap(Menu().btnStart);
    ASSERT_TRUE(WaitFor([] { return core::GameCtrl::instance && core::GameCtrl::instance->intrduce_Obj.IsShown(); }));
    test::QuietYearlyEvents();
    // The loading overlay fades out before the introduction takes taps.
    ASSERT_TRUE(WaitFor([this] { return runtime->CanTap(Hub().btnCloseIntrduce); }));
    if (lookAtIntroduction) Look("life_introduction", Hub().intrduce_Obj);
    Tap(Hub().btnCloseIntrduce);
}

void TourTest::StartLife() {
    EnterLife(true);
    ASSERT_FALSE(HasFatalFailure());
    ReadMessages();
    test::MarryTheFirstOffered(*driver);
    ReadMessages();
}

void TourTest::Look(const std::string& panel, engine::Node& node) {
    // Dialogs fade in within a sixth of a second; the picture itself waits a quarter more.
    driver->Wait(0.3);
    ASSERT_TRUE(node.IsShown()) << panel << " under " << test::ShownModals();
    EXPECT_NE(driver->Reach(node), nullptr) << panel;
    driver->Picture(std::string("tour_") + GetParam().name + "_" + panel);
    EXPECT_TRUE(window->CheckNames()) << panel;
    ExpectNoFailures();
}

void TourTest::Shot(const std::string& panel) {
    driver->Wait(0.5);
    driver->Picture(std::string("tour_") + GetParam().name + "_" + panel);
    EXPECT_TRUE(window->CheckNames()) << panel;
    ExpectNoFailures();
}

void TourTest::CloseAll() {
    // A panel may take a moment before its close button takes taps (it fades in, or counts down).
    constexpr int kPatience = 6;
    for (int guard = 0, waits = 0; guard < 30 && waits < kPatience; ++guard) {
        engine::Node* closer = nullptr;
        for (engine::Node* root : runtime->Roots())
            if (!closer) closer = FindCloser(*root);
        if (!closer && test::ShownModals().empty()) return;
        if (closer) Tap(*closer);
        waits = closer ? 0 : waits + 1;
        driver->Wait(0.3);
    }
}

void TourTest::Tap(engine::Node& node) {
    ASSERT_TRUE(driver->Tap(node)) << node.Path() << " under " << test::ShownModals();
}

bool TourTest::WaitFor(const std::function<bool()>& done, double seconds) {
    return test::WaitUntil(*driver, done, seconds);
}

}  // namespace tour
