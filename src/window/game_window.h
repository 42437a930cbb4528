// The window: shows the runtime's current scene and its top layer through the views under qml/, runs a
// frame at the display rate, pauses when minimised or suspended, and quits through the runtime.
#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickView>
#include <QQuickWindow>
#include <QRectF>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/node.h"
#include "window/views_model.h"

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace window {

class GameWindow final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* scene READ Scene NOTIFY sceneChanged)
    Q_PROPERTY(QUrl sceneView READ SceneView NOTIFY sceneChanged)
    Q_PROPERTY(QAbstractItemModel* topNodes READ TopNodes CONSTANT)
    Q_PROPERTY(QVariantList liftedRects READ LiftedRects NOTIFY liftedRectsChanged)
    /// Whether any node is lifted above the tutorial's dimming: a popup's dimming then leaves it a hole too.
public:
    /// Design width, and the least design height a window shows (3:4); taller windows show more.
    static constexpr int kDesignWidth = 540;
    static constexpr int kDesignHeight = 960;
    static constexpr int kLeastDesignHeight = 720;

    /// `dataDir` is the folder that holds qml/ and art/.
    GameWindow(engine::Runtime& runtime, std::filesystem::path dataDir);
    ~GameWindow() override;

    /// Loads the root view and shows the player's window: where it was last left, else at 9:16 within
    /// the screen. Its place is kept in the player's preferences when it closes.
    bool Open();
    /// Loads the root view and shows the window at this size in pixels; its place is not kept.
    bool Open(QSize size);
    QQuickView& View() { return *m_view; }
    /// The item of design size that holds the scene and the top layer.
    QQuickItem* Stage() const;
    /// Design pixels to window pixels.
    double Scale() const;

    /// Runs one frame of the runtime and publishes what it changed. The timer calls it; so may a test.
    void Frame();
    /// Window closed or process told to stop: the runtime quits (pausing and finishing saves), then
    /// `quitDone` fires. Once only.
    void Quit();
    bool IsQuitting() const { return m_quitting; }

    /// Reports every item whose `ui` names a node that does not exist. True if all are found.
    bool CheckNames();
    /// While held, frames leave the check of names that a strict runtime makes after each frame; on
    /// release a check that fell due is made at once. For a driver that times frames without its cost.
    void HoldNameChecks(bool held);

    QObject* Scene() const;
    QUrl SceneView() const;
    ViewsModel* TopNodes() { return &m_topNodes; }
    QVariantList LiftedRects() const { return m_liftedRects; }

    /// The address of a view by its file name without extension.
    Q_INVOKABLE QUrl viewUrl(const QString& name) const;
    /// A panel whose node was shown or hidden asks whether to put off making or dropping its view until
    /// the rules have answered the input or run the frame that changed it: true if it is put off.
    Q_INVOKABLE bool loadLater(QQuickItem* panel);
    /// A kept panel (Panel's `keep`) asks for its view to be made ahead, hidden, in an idle frame.
    Q_INVOKABLE void makeAhead(QQuickItem* panel);
    /// A dimming that leaves holes for lifted nodes is shown (+1) or gone (-1).
    Q_INVOKABLE void watchLifted(int delta);
    Q_INVOKABLE void reportFailure(const QString& what) const;
    /// The widths of a wrapped text's lines set as a book would (book_lines.h); 0 keeps a line's width.
    Q_INVOKABLE QVariantList bookLines(const QString& text, const QFont& font, qreal width, bool styled) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sceneChanged();
    void liftedRectsChanged();
    void quitDone();

private:
    void OnSceneLoaded(engine::Scene& scene);
    /// A scene is being left: the switch waits until the frame that answers it (the loading overlay) is
    /// drawn.
    void OnLoadStarted();
    /// Whether the rules may switch scenes now, asked when a load is ready. Once the frame that shows the
    /// load starting was drawn, the outgoing view goes, before its nodes, and the switch goes ahead.
    bool MaySwitch();
    /// Puts up the view of a scene that came in, once a frame was drawn after it did.
    void ShowDueScene();
    void RefreshTop();
    void RefreshLifted();
    /// Checks the names if a check fell due: after every frame in a strict runtime, else at most twice
    /// a second.
    void CheckDueNames();
    /// Finds the items that show lifted nodes by walking all items.
    void FindLifted();
    /// The lifted items' rectangles on the stage; false if one of them no longer shows its node.
    bool MeasureLifted(QVariantList& rects) const;
    /// In a frame that no input waits on, does a piece of the rules' work made ahead (engine::AheadWork):
    /// true if one was done.
    bool DoAheadWork();
    /// In a frame that no input waits on, makes the views of kept panels ahead, within a budget.
    void MakeAhead();
    bool Load();
    void Show();
    /// Keeps the window's place for the next start, if it is the player's window and lies on the screen
    /// as a window (not minimised, maximised or full screen).
    void KeepPlace();
    void UpdatePause();
    void SetPaused(bool paused);

    engine::Runtime& m_runtime;
    std::filesystem::path m_dataDir;
    std::unique_ptr<QQuickView> m_view;
    QTimer m_frameTimer;
    /// The runtime's current scene, and the one whose view is up. A scene that came in is drawn from the
    /// first frame after one was drawn without it: the loading overlay shows before its view is made.
    engine::Ref<engine::Scene> m_scene;
    engine::Ref<engine::Scene> m_shownScene;
    bool m_drawnSinceSceneLoaded = true;
    /// Where the window is in leaving a scene whose load started.
    enum class Leaving { No, Drawing, Drawn };
    Leaving m_leaving = Leaving::No;
    bool m_viewDroppedForSwitch = false;
    QElapsedTimer m_leavingSince;
    /// The scene's taps wait for the first frame drawn with its view up.
    bool m_sceneTapsDueOnDraw = false;
    /// The last input seen by a frame, and whether a frame drawn since has answered it.
    std::uint64_t m_inputSerial = 0;
    bool m_inputAnswered = true;
    struct Ahead {
        QPointer<QQuickItem> panel;
        int tries = 0;
        double notBefore = 0;
    };
    QList<Ahead> m_ahead;
    ViewsModel m_topNodes;
    QVariantList m_liftedRects;
    /// The nodes lifted at the last walk over all items, each with the walks left in which it is brought
    /// into view (a page may still be laying out what it has just shown).
    QHash<const engine::Node*, int> m_lifted;
    /// The item that shows each lifted node, from the last walk over all items.
    QList<QPointer<QQuickItem>> m_liftedItems;
    bool m_liftedDue = true;
    double m_lastLiftedWalk = -1;
    int m_liftedWatchers = 0;
    bool m_paused = false;
    bool m_quitting = false;
    bool m_keepsPlace = false;
    bool m_namesDue = true;
    bool m_namesHeld = false;
    double m_lastNameCheck = -1;
    QSet<QQuickItem*> m_reported;
};

}  // namespace window
