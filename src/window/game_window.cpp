#include "window/game_window.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <chrono>
#include <cmath>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/ahead_work.h"
#include "engine/close_question.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/screen_shape.h"
#include "engine/tap_reach.h"
#include "window/art_provider.h"
#include "window/book_lines.h"
#include "window/input_record.h"
#include "window/items.h"
#include "window/messages.h"
#include "window/node_view.h"
#include "window/panel_loads.h"
#include "window/window_place.h"

namespace window {
namespace {

/// Names are checked at most this often while something changes, and after every frame in tests.
constexpr double kNameCheckSeconds = 0.5;
/// While a guide dims the screen, the items that show lifted nodes are looked for again at least this
/// often, for views that make items on their own (a list scrolled, a page turned in QML).
constexpr double kLiftedWalkSeconds = 0.25;
/// How many walks over the items bring a lifted node into view once it shows: a second's.
constexpr int kLiftedBringInWalks = 4;
/// An idle frame makes kept views ahead for about this long, and at least one.
constexpr auto kAheadBudget = std::chrono::milliseconds(30);
/// A kept view that names nodes its panel has not made yet is dropped and tried again this much later,
/// a few times; past that it is made when its panel is first shown.
constexpr double kAheadRetrySeconds = 0.25;
constexpr int kMostAheadTries = 4;
/// A scene being left waits this long at most for a drawn frame: a window that draws nothing (hidden by
/// the system, not minimised) must not keep the game from switching.
constexpr qint64 kMostLeavingWaitMs = 500;

/// Whether every item under `root` that names a node finds it.
bool NamesFound(QQuickItem* root) {
    bool found = true;
    WalkItems(root, [&](QQuickItem* item) {
        if (item->metaObject()->indexOfProperty("ui") >= 0 && !item->property("ui").isValid()) found = false;
    });
    return found;
}

QString Where(QQuickItem* item) {
    const QQmlContext* context = qmlContext(item);
    QString where = context ? context->baseUrl().fileName() : QStringLiteral("?");
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        auto* view = qobject_cast<NodeView*>(up->property("ui").value<QObject*>());
        if (view && view->Node()) return where + " under " + view->path();
    }
    return where;
}

}  // namespace

GameWindow::GameWindow(engine::Runtime& runtime, std::filesystem::path dataDir)
    : m_runtime(runtime), m_dataDir(std::move(dataDir)), m_view(std::make_unique<QQuickView>()) {
    m_view->setTitle(QStringLiteral("浮生账"));
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setColor(QColor(0x3b, 0x24, 0x20));
    m_view->engine()->addImageProvider(QStringLiteral("art"), new ArtProvider(m_dataDir / "art"));
    m_view->engine()->addImportPath(QString::fromStdString((m_dataDir / "qml").string()));

    runtime.Scenes().onLoaded.Add([this](engine::Scene& scene) { OnSceneLoaded(scene); }, this);
    runtime.Scenes().onLoadStarted.Add([this] { OnLoadStarted(); }, this);
    runtime.Scenes().SetActivationGate([this] { return MaySwitch(); });
    if (auto* current = runtime.Scenes().Current()) m_scene = m_shownScene = current;
    NodeView::Of(runtime.Top());
    RefreshTop();

    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &GameWindow::Frame);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &GameWindow::UpdatePause);
    connect(m_view.get(), &QWindow::visibilityChanged, this, &GameWindow::UpdatePause);
    connect(m_view.get(), &QQuickWindow::frameSwapped, this, [this] {
        m_drawnSinceSceneLoaded = true;
        if (m_leaving == Leaving::Drawing) m_leaving = Leaving::Drawn;
        if (m_sceneTapsDueOnDraw && engine::Runtime::Exists()) {
            m_sceneTapsDueOnDraw = false;
            m_runtime.HoldSceneTaps(false);
        }
        if (LastInput().serial == m_inputSerial) m_inputAnswered = true;
    });
    m_view->installEventFilter(this);
}

GameWindow::~GameWindow() {
    m_frameTimer.stop();
    if (engine::Runtime::Exists()) {
        m_runtime.Scenes().onLoaded.RemoveAll(this);
        m_runtime.Scenes().onLoadStarted.RemoveAll(this);
        // With no window to draw it, a switch goes ahead.
        m_runtime.Scenes().SetActivationGate(nullptr);
    }
    // Items go before the views they read; views go with their nodes. A window that goes is no pause.
    m_view->removeEventFilter(this);
    m_view->disconnect(this);
    disconnect(qGuiApp, nullptr, this, nullptr);
    m_view.reset();
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_view.get() || event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
    // A game that would lose something asks the player first; a yes quits the runtime, and the next
    // frame closes the window.
    if (!m_quitting && engine::Runtime::Exists() && !m_runtime.Single<engine::CloseQuestion>().MayClose()) {
        event->ignore();
        return true;
    }
    // The window is closing: the runtime quits first, while everything it may save is still there.
    Quit();
    return QObject::eventFilter(watched, event);
}

bool GameWindow::Open() {
    if (!Load()) return false;
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect primaryArea = primary ? primary->availableGeometry() : QRect(0, 0, kDesignWidth, kDesignHeight);
    const auto& prefs = m_runtime.GetPorts().prefs;
    const auto kept = prefs ? KeptPlace(*prefs) : std::nullopt;
    m_view->setGeometry(OpeningPlace(kept, areas, primaryArea));
    m_keepsPlace = true;
    Show();
    return true;
}

bool GameWindow::Open(QSize size) {
    if (!Load()) return false;
    m_view->resize(size);
    Show();
    return true;
}

bool GameWindow::Load() {
    m_view->setInitialProperties({{QStringLiteral("bridge"), QVariant::fromValue<QObject*>(this)}});
    m_view->setSource(viewUrl(QStringLiteral("Root")));
    if (m_view->status() == QQuickView::Ready) return true;
    for (const auto& error : m_view->errors()) reportFailure(error.toString());
    return false;
}

void GameWindow::Show() {
    m_view->show();
    const QScreen* screen = m_view->screen();
    const double rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
    m_frameTimer.start(std::max(1, static_cast<int>(std::lround(1000.0 / rate))));
}

void GameWindow::KeepPlace() {
    if (!m_keepsPlace || !engine::Runtime::Exists() || m_view->visibility() != QWindow::Windowed) return;
    if (auto& prefs = m_runtime.GetPorts().prefs) window::KeepPlace(*prefs, m_view->geometry());
}

QQuickItem* GameWindow::Stage() const {
    // Items that go with the view while it is destroyed still ask for the stage.
    if (!m_view) return nullptr;
    auto* root = m_view->rootObject();
    return root ? root->findChild<QQuickItem*>(QStringLiteral("stage")) : nullptr;
}

double GameWindow::Scale() const {
    const auto* stage = Stage();
    return stage ? stage->scale() : 1.0;
}

void GameWindow::Frame() {
    if (m_quitting || !engine::Runtime::Exists()) return;
    // Elements that adapt to a tall screen read its shape when they start.
    auto& screen = m_runtime.Single<engine::ScreenShape>();
    screen.width = m_view->width();
    screen.height = m_view->height();
    // A frame that follows input answers it; the frames after its answer was drawn are idle.
    const bool idle = m_inputAnswered && LastInput().serial == m_inputSerial;
    if (LastInput().serial != m_inputSerial) {
        m_inputSerial = LastInput().serial;
        m_inputAnswered = false;
    }
    ShowDueScene();
    bool madeAhead = false;
    {
        // Panels that the frame opens or closes make their views when it is done, with its rows published.
        const PanelLoadsHeld held;
        m_runtime.Frame();
        // The game itself may end the program (a refused consent, the minors' notice): the window follows.
        if (m_runtime.IsQuitting()) {
            Quit();
            return;
        }
        if (idle) madeAhead = DoAheadWork();
        if (NodeView::FlushChildren()) m_namesDue = true;
    }
    if (NodeView::TakeShownChanges()) m_namesDue = true;
    RefreshTop();
    // Whatever may have made or dropped items may have moved a lifted node to other items.
    if (m_namesDue) m_liftedDue = true;
    // One piece of made-ahead work a frame: its rows' views are made with it.
    if (idle && !madeAhead) MakeAhead();
    if (m_liftedWatchers > 0) RefreshLifted();
    if (!m_namesHeld) CheckDueNames();
}

bool GameWindow::loadLater(QQuickItem* panel) { return PanelLoadsHeld::PutOff(panel); }

void GameWindow::makeAhead(QQuickItem* panel) {
    if (panel) m_ahead.append({panel, 0, 0});
}

bool GameWindow::DoAheadWork() {
    // Not behind the loading overlay: the frames that leave a scene and make the next one are long enough.
    if (!m_scene || m_shownScene.get() != m_scene.get() || m_runtime.Scenes().Loading()) return false;
    if (!m_runtime.HasSingle<engine::AheadWork>()) return false;
    return m_runtime.Single<engine::AheadWork>().DoPiece();
}

void GameWindow::MakeAhead() {
    const auto start = std::chrono::steady_clock::now();
    const double now = m_runtime.UnscaledTime();
    QList<Ahead> later;
    while (!m_ahead.isEmpty() && std::chrono::steady_clock::now() - start < kAheadBudget) {
        Ahead ahead = m_ahead.takeFirst();
        if (!ahead.panel) continue;
        if (ahead.notBefore > now) {
            later.append(ahead);
            continue;
        }
        bool made = false;
        bool named = true;
        {
            const QmlWarningsCaught caught;
            QMetaObject::invokeMethod(ahead.panel, "makeAhead", Q_RETURN_ARG(bool, made));
            if (made) {
                auto* view = ahead.panel->property("item").value<QQuickItem*>();
                named = caught.Count() == 0 && (!view || NamesFound(view));
            }
        }
        if (!made) continue;
        m_namesDue = true;
        if (named) continue;
        // Its panel makes some of its nodes later (when the screen's start-up runs or the panel opens).
        QMetaObject::invokeMethod(ahead.panel, "dropAhead");
        if (++ahead.tries < kMostAheadTries) later.append({ahead.panel, ahead.tries, now + kAheadRetrySeconds});
    }
    m_ahead.append(later);
}

void GameWindow::CheckDueNames() {
    const double now = m_runtime.UnscaledTime();
    if (m_namesDue && (m_runtime.IsStrict() || now - m_lastNameCheck >= kNameCheckSeconds)) {
        m_namesDue = false;
        m_lastNameCheck = now;
        CheckNames();
    }
}

void GameWindow::HoldNameChecks(bool held) {
    m_namesHeld = held;
    if (!held && engine::Runtime::Exists() && !m_quitting) CheckDueNames();
}

void GameWindow::Quit() {
    if (m_quitting) return;
    m_quitting = true;
    m_frameTimer.stop();
    KeepPlace();
    if (engine::Runtime::Exists()) m_runtime.Quit();
    emit quitDone();
}

void GameWindow::OnLoadStarted() {
    // The tap that starts a switch is answered by a frame that shows the loading overlay; the old scene's
    // view and nodes go, and the new ones are made, in later frames behind it.
    m_leaving = Leaving::Drawing;
    m_leavingSince.start();
    // A frame is drawn even if the switch shows nothing new.
    m_view->update();
}

bool GameWindow::MaySwitch() {
    if (m_leaving == Leaving::Drawing && m_leavingSince.elapsed() < kMostLeavingWaitMs) return false;
    m_leaving = Leaving::No;
    // The overlay covers it now. Its items go before its nodes, so that no binding of theirs follows each
    // node that goes.
    m_runtime.HoldSceneTaps(true);
    m_sceneTapsDueOnDraw = false;
    m_viewDroppedForSwitch = true;
    if (m_shownScene) {
        m_shownScene.reset();
        emit sceneChanged();
    }
    return true;
}

void GameWindow::OnSceneLoaded(engine::Scene& scene) {
    m_scene = &scene;
    NodeView::Of(scene);
    // The old scene's view went just before the switch; the new one is made behind the frame drawn next,
    // which shows the loading overlay, so no tap waits for it.
    m_drawnSinceSceneLoaded = false;
    m_runtime.HoldSceneTaps(true);
    m_sceneTapsDueOnDraw = false;
    m_namesDue = true;
    // The view of a scene switched at once is still up, though the reference to its scene is gone.
    m_shownScene.reset();
    if (!std::exchange(m_viewDroppedForSwitch, false)) emit sceneChanged();
}

void GameWindow::ShowDueScene() {
    if (!m_scene || m_shownScene.get() == m_scene.get() || !m_drawnSinceSceneLoaded) return;
    // A scene being left keeps its view until the switch.
    if (m_runtime.Scenes().Loading()) return;
#ifdef __GLIBC__
    // The old scene's items and views are freed by now: their pages go back to the system before the new
    // scene's are made, rather than staying resident in the heap's free lists.
    malloc_trim(0);
#endif
    m_shownScene = m_scene.get();
    // Its taps wait until the frame that first shows it is drawn: a click before then has nothing to see.
    m_sceneTapsDueOnDraw = true;
    m_namesDue = true;
    emit sceneChanged();
}

QObject* GameWindow::Scene() const { return m_shownScene ? NodeView::Of(*m_shownScene) : nullptr; }

QUrl GameWindow::SceneView() const {
    return m_shownScene ? viewUrl(QString::fromStdString(m_shownScene->View())) : QUrl();
}

QUrl GameWindow::viewUrl(const QString& name) const {
    return QUrl::fromLocalFile(QString::fromStdString((m_dataDir / "qml" / (name.toStdString() + ".qml")).string()));
}

void GameWindow::RefreshTop() {
    QList<QObject*> views;
    for (engine::Node* child : m_runtime.Top().Children())
        if (child->Property("view")) views << NodeView::Of(*child);
    if (views == m_topNodes.Views()) return;
    m_topNodes.Set(views);
    m_namesDue = true;
}

void GameWindow::watchLifted(int delta) {
    m_liftedWatchers = std::max(0, m_liftedWatchers + delta);
    if (m_liftedWatchers > 0) {
        m_liftedDue = true;
        RefreshLifted();
    } else if (!m_liftedRects.isEmpty()) {
        m_lifted.clear();
        m_liftedItems.clear();
        m_liftedRects.clear();
        emit liftedRectsChanged();
    }
}

namespace {

/// The lifted node that the item shows, or null.
const engine::Node* LiftedShown(const QQuickItem* item) {
    auto* view = qobject_cast<NodeView*>(item->property("ui").value<QObject*>());
    const engine::Node* node = view ? view->Node() : nullptr;
    if (!node || !node->IsShown() || !node->Flag("lifted")) return nullptr;
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) return nullptr;
    return node;
}

}  // namespace

void GameWindow::RefreshLifted() {
    // A walk over every item takes milliseconds in a large scene and a guide stands for many frames:
    // between walks the holes follow the items that the last walk found.
    const double now = m_runtime.UnscaledTime();
    QVariantList rects;
    if (m_liftedDue || now - m_lastLiftedWalk >= kLiftedWalkSeconds || !MeasureLifted(rects)) {
        m_liftedDue = false;
        m_lastLiftedWalk = now;
        FindLifted();
        rects.clear();
        MeasureLifted(rects);
    }
    if (rects == m_liftedRects) return;
    m_liftedRects = rects;
    emit liftedRectsChanged();
}

void GameWindow::FindLifted() {
    m_liftedItems.clear();
    QQuickItem* stage = Stage();
    if (!stage) return;
    QHash<const engine::Node*, int> lifted;
    QSet<const engine::Node*> covered;
    WalkVisibleItems(stage, [&](QQuickItem* item) {
        const engine::Node* node = LiftedShown(item);
        // One hole per node: a node drawn by nested items (a menu door and its button) would otherwise
        // leave two overlapping holes, and the dimming fills where two holes overlap.
        if (!node || lifted.contains(node) || covered.contains(node)) return;
        // A popup over a lifted node takes its taps, so no hole may show it, or the popup inside the
        // hole, as live. The walk comes again when the popup goes.
        if (engine::IsCoveredByModal(m_runtime, *node)) {
            covered.insert(node);
            return;
        }
        // A node lifted for the player to tap is no use off screen, and the guide's dimming takes the
        // player's scrolling: bring it in when it shows. A page that has just shown it may not have laid
        // it out yet, so it is brought in again at the walks of the next second (the least scroll, none
        // once it is in view); after that the player's own scrolling is left alone.
        int left = m_lifted.value(node, kLiftedBringInWalks);
        if (left > 0) {
            ScrollIntoView(item);
            --left;
        }
        lifted.insert(node, left);
        m_liftedItems << item;
    });
    m_lifted = lifted;
}

namespace {

/// The flag of a node that holds a guide's words.
constexpr const char* kGuideWords = "guideWords";

/// The part of the item that shows on the stage: within every ancestor that clips (a list, a carousel)
/// and within the stage itself. Empty when none of it shows.
QRectF ShownPart(QQuickItem* item, QQuickItem* stage) {
    QRectF rect = item->mapRectToItem(stage, QRectF(0, 0, item->width(), item->height()));
    for (QQuickItem* up = item->parentItem(); up && up != stage; up = up->parentItem())
        if (up->clip()) rect &= up->mapRectToItem(stage, QRectF(0, 0, up->width(), up->height()));
    return rect & QRectF(0, 0, stage->width(), stage->height());
}

}  // namespace

bool GameWindow::MeasureLifted(QVariantList& rects) const {
    QQuickItem* stage = Stage();
    if (!stage) return true;
    for (const auto& item : m_liftedItems) {
        if (!item || !LiftedShown(item)) return false;
        // A lifted control scrolled or slid out of its clipped parent leaves no hole where it is not seen.
        const QRectF shown = ShownPart(item, stage);
        if (shown.isEmpty()) continue;
        const engine::Node* node = LiftedShown(item);
        // A guide's own words are lifted to be read: the views keep them apart from what the guide
        // points at.
        rects << QVariantMap{{QStringLiteral("x"), shown.x()},
                             {QStringLiteral("y"), shown.y()},
                             {QStringLiteral("width"), shown.width()},
                             {QStringLiteral("height"), shown.height()},
                             {QStringLiteral("words"), node->Flag(kGuideWords)}};
    }
    return true;
}

bool GameWindow::CheckNames() {
    QQuickItem* root = m_view->rootObject();
    if (!root) return true;
    bool allFound = true;
    WalkItems(root, [&](QQuickItem* item) {
        // Kit components default `ui` to null; a binding to a name the node lacks gives undefined.
        if (item->metaObject()->indexOfProperty("ui") < 0 || item->property("ui").isValid()) return;
        allFound = false;
        if (m_reported.contains(item)) return;
        m_reported.insert(item);
        connect(item, &QObject::destroyed, this, [this, item] { m_reported.remove(item); });
        reportFailure("a view names a node that does not exist: " + Where(item));
    });
    return allFound;
}

void GameWindow::reportFailure(const QString& what) const {
    if (engine::Runtime::Exists()) engine::Runtime::Current().ReportFailure(what.toStdString());
}

QVariantList GameWindow::bookLines(const QString& text, const QFont& font, qreal width, bool styled) const {
    QVariantList widths;
    for (const qreal given : BookLineWidths(text, styled, font, width)) widths << given;
    return widths;
}

void GameWindow::UpdatePause() {
    const auto state = QGuiApplication::applicationState();
    const auto shown = m_view->visibility();
    // Lost focus is no pause: a player may watch the town while typing elsewhere.
    SetPaused(state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden || shown == QWindow::Minimized ||
              shown == QWindow::Hidden);
}

void GameWindow::SetPaused(bool paused) {
    if (paused == m_paused || m_quitting) return;
    m_paused = paused;
    if (paused) {
        m_frameTimer.stop();
        m_runtime.Pause();
    } else {
        m_runtime.Resume();
        const QScreen* screen = m_view->screen();
        const double rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
        m_frameTimer.start(std::max(1, static_cast<int>(std::lround(1000.0 / rate))));
    }
}

}  // namespace window
