#include "app/startup_marks.h"

#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "core/menu/menu_usable.h"
#include "engine/runtime.h"

namespace app {
namespace {

/// How often the menu is looked at until it can be used.
constexpr int kLookMs = 5;

void Mark(const char* name) {
    std::fputs(name, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

/// Lives as long as the window, or until both marks are printed.
class StartupMarks final : public QObject {
public:
    StartupMarks(QQuickWindow& window, engine::Runtime& runtime) : QObject(&window), m_runtime(runtime) {
        // A render loop may swap on its own thread: the marks are taken on the window's.
        connect(&window, &QQuickWindow::frameSwapped, this, &StartupMarks::OnFrame, Qt::QueuedConnection);
        // A still screen draws no frames: once the menu can be used, one more is asked for, and the
        // mark comes when it is drawn.
        connect(&m_look, &QTimer::timeout, this, [this, &window] {
            if (!core::MenuIsUsable(m_runtime)) return;
            m_usable = true;
            m_look.stop();
            window.update();
        });
        m_look.start(kLookMs);
    }

private:
    void OnFrame() {
        if (!m_framed) {
            m_framed = true;
            Mark("first_frame");
        }
        if (!m_usable) return;
        Mark("menu_ready");
        deleteLater();
    }

    engine::Runtime& m_runtime;
    QTimer m_look;
    bool m_framed = false;
    bool m_usable = false;
};

}  // namespace

void WatchStartup(QQuickWindow& window, engine::Runtime& runtime) {
    if (std::getenv("LL_STARTUP_MARKS")) new StartupMarks(window, runtime);
}

}  // namespace app
