/*
 * Loads a one-label window from a string, prints a line when its first frame has been swapped, and
 * leaves the event loop.
 */
#include "bench/bare_window.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

namespace bench {
namespace {

constexpr char kView[] = R"(
import QtQuick
Window {
    width: 540
    height: 960
    visible: true
    color: "#3b2420"
    Text {
        anchors.centerIn: parent
        text: "浮生账"
        font.family: "LXGW WenKai"
        font.pixelSize: 48
        color: "#f2e6d0"
    }
}
)";

}  // namespace

int ShowBareWindow(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(QByteArray(kView));
    // A view that fails to load shows only as an empty list of root objects.
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (!window) return 1;
    // The swap may be signalled on the render thread; the queued connection runs the handler on
    // the application's thread.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &application,
        [] {
            std::puts("first_frame");
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        },
        Qt::QueuedConnection);
    return QGuiApplication::exec();
}

}  // namespace bench
