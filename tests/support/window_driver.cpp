#include "support/window_driver.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <QTest>
#include <cmath>
#include <string_view>

#include "engine/runtime.h"
#include "window/fonts.h"
#include "window/game_window.h"
#include "window/input_record.h"
#include "window/items.h"
#include "window/layout_check.h"
#include "window/messages.h"

namespace test {
namespace {

/// How long a picture of the window waits for the pictures its items still draw.
constexpr int kMostPictureWaitMs = 5000;
constexpr int kPictureWaitStepMs = 10;

/// Whether the last input since `serial` reached this node. The click's own handling may already have
/// run a frame that destroyed the node, so it is compared by address only.
bool Reached(const engine::Node& node, std::uint64_t serial) {
    const auto& last = window::LastInput();
    return last.serial != serial && last.address == &node && last.delivered;
}

QQuickItem* FindTextInput(QQuickItem* item) {
    if (item->inherits("QQuickTextInput")) return item;
    for (QQuickItem* child : item->childItems())
        if (auto* found = FindTextInput(child)) return found;
    return nullptr;
}

/// The file name of each view type in the item's class chain: the engine names a type made from
/// Name.qml "Name_QMLTYPE_<n>".
void AddViewsOf(const QObject& item, std::set<std::string>& views) {
    static constexpr std::string_view kMark = "_QMLTYPE_";
    for (const QMetaObject* type = item.metaObject(); type; type = type->superClass()) {
        const std::string_view name = type->className();
        if (const auto at = name.find(kMark); at != std::string_view::npos) views.emplace(name.substr(0, at));
    }
}

/// Walks what is drawn: hidden and fully transparent items, and all they hold, show nothing.
void RecordShown(QQuickItem* item) {
    if (!item->isVisible() || item->opacity() <= 0) return;
    AddViewsOf(*item, ShownViews());
    for (QQuickItem* child : item->childItems()) RecordShown(child);
}

/// The file name of the view that made the item: the root of a view is what a loader loaded.
std::string ViewOf(const QQuickItem* item) {
    static constexpr std::string_view kMark = "_QMLTYPE_";
    while (item->parentItem() && !item->parentItem()->inherits("QQuickLoader")) item = item->parentItem();
    const std::string_view name = item->metaObject()->className();
    return std::string(name.substr(0, name.find(kMark)));
}

/// Notes each view shown whose page, dialog or list the player must scroll to see all of it.
void RecordScrolling(QQuickItem* item) {
    if (!item->isVisible() || item->opacity() <= 0) return;
    if (item->inherits("QQuickFlickable") && item->height() > 0 &&
        item->property("contentHeight").toDouble() > item->height() + 1)
        ScrollingViews().insert(ViewOf(item) + " (" +
                                (item->objectName().isEmpty() ? "a list" : item->objectName().toStdString()) + ")");
    for (QQuickItem* child : item->childItems()) RecordScrolling(child);
}

/// Ends the application after the last test, so that what it holds is freed before the leak check.
class ApplicationEnd final : public ::testing::Environment {
public:
    void TearDown() override { delete QGuiApplication::instance(); }
};

}  // namespace

void EnsureApplication() {
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The software renderer is what the game must look right on.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    static int argc = 1;
    static char name[] = "ll_window_tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    ::testing::AddGlobalTestEnvironment(new ApplicationEnd);
    window::InstallMessageHandler();
    window::LoadFonts();
}

std::filesystem::path ScreensDir() {
    if (const char* dir = std::getenv("LL_SCREENS_DIR"); dir && *dir) return dir;
    return LL_SCREENS_DIR;
}

QQuickItem* WindowDriver::Reach(engine::Node& node) {
    if (!node.IsShown()) return nullptr;
    QQuickItem* item = window::ItemShowing(m_window.View().rootObject(), node);
    if (!item) {
        engine::Runtime::Current().ReportFailure("no item of the window shows " + node.Path());
        return nullptr;
    }
    if (window::ScrollIntoView(item)) return item;
    Settle();
    return item;
}

void WindowDriver::ClickAt(QPointF point) { QTest::mouseClick(&m_window.View(), Qt::LeftButton, {}, point.toPoint()); }

bool WindowDriver::Tap(engine::Node& node) {
    QQuickItem* item = Reach(node);
    if (!item) return false;
    const auto serial = window::LastInput().serial;
    ClickAt(window::WindowRect(item).center());
    // The click is handled at once. From here on the node may be gone: its own tap may remove it.
    const bool reached = Reached(node, serial);
    Settle();
    return reached;
}

bool WindowDriver::Drag(engine::Slider& slider, float value) {
    QQuickItem* item = Reach(slider);
    if (!item) return false;
    const double start = item->property("grooveStart").toDouble();
    const double end = item->property("grooveEnd").toDouble();
    const double from = slider.Min(), to = slider.Max();
    const double fraction = to > from ? std::clamp((value - from) / (to - from), 0.0, 1.0) : 0.0;
    const double y = item->height() / 2;
    const QPointF grab =
        item->mapToScene(QPointF(start + (end - start) * (slider.Value() - from) / std::max(1e-9, to - from), y));
    const QPointF drop = item->mapToScene(QPointF(start + (end - start) * fraction, y));

    const auto serial = window::LastInput().serial;
    auto& view = m_window.View();
    QTest::mousePress(&view, Qt::LeftButton, {}, grab.toPoint());
    for (int step = 1; step <= 8; ++step) QTest::mouseMove(&view, (grab + (drop - grab) * (step / 8.0)).toPoint());
    QTest::mouseRelease(&view, Qt::LeftButton, {}, drop.toPoint());
    const bool reached = Reached(slider, serial);
    Settle();
    if (!reached) return false;
    // A pixel of the track may span several values; the number field takes the exact one.
    if (slider.Value() != value) {
        if (QQuickItem* field = FindTextInput(item)) {
            ClickAt(window::WindowRect(field).center());
            QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
            for (const QChar c : QString::number(static_cast<double>(value), 'g', 9))
                QTest::keyClick(&view, c.toLatin1());
            QTest::keyClick(&view, Qt::Key_Return);
            Settle();
        }
    }
    return true;
}

bool WindowDriver::Type(engine::InputField& field, const std::string& text) {
    QQuickItem* item = Reach(field);
    if (!item) return false;
    const auto serial = window::LastInput().serial;
    ClickAt(window::WindowRect(item).center());
    if (!Reached(field, serial)) {
        Settle();
        return false;
    }
    auto& view = m_window.View();
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    // What an input method or a paste delivers: the text in one commit, replacing the selection.
    if (QObject* focus = QGuiApplication::focusObject()) {
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromStdString(text));
        QCoreApplication::sendEvent(focus, &commit);
    }
    QTest::keyClick(&view, Qt::Key_Return);
    Settle();
    return true;
}

void WindowDriver::Wait(double seconds) {
    QTest::qWait(static_cast<int>(std::lround(seconds * 1000)));
    m_window.CheckNames();
}

void WindowDriver::Settle() {
    for (int i = 0; i < 2; ++i) {
        QTest::qWait(5);
        m_window.Frame();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window.CheckNames();
}

std::set<std::string>& ShownViews() {
    static std::set<std::string> views;
    return views;
}

std::set<std::string>& ScrollingViews() {
    static std::set<std::string> views;
    return views;
}

void WindowDriver::Picture(const std::string& name) {
    // Panels fade in, and their pictures come in from the drawing thread; the picture shows them settled.
    QTest::qWait(250);
    Settle();
    for (int waited = 0; window::PicturesPending(m_window.View().rootObject()) && waited < kMostPictureWaitMs;
         waited += kPictureWaitStepMs)
        QTest::qWait(kPictureWaitStepMs);
    Settle();
    std::filesystem::create_directories(ScreensDir());
    const auto file = ScreensDir() / (name + ".png");
    if (!m_window.View().grabWindow().save(QString::fromStdString(file.string())))
        engine::Runtime::Current().ReportFailure("could not save " + file.string());
    RecordShown(m_window.View().contentItem());
    RecordScrolling(m_window.View().contentItem());
    // Every picture is also a look at the layout, at whatever size this window has.
    for (const auto& fault : window::LayoutFaults(m_window.View().rootObject()))
        engine::Runtime::Current().ReportFailure(name + ": " + fault);
}

}  // namespace test
