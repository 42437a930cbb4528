// Shows the kit page, the one page with every component of the kit.
//
//   kitview [--size WxH] [--print-taps] [--where NODE]... [--grab FILE] [--strict]
//
// It writes "first frame after N ms" once the page is on screen. --print-taps writes "tap NAME" for each control used,
// --where writes "at NODE X Y" (the node's centre in window pixels, or "offscreen NODE") once the page is shown, and
// --grab saves a picture of it then. With --strict the exit status is 1 if anything failed meanwhile (a QML warning, a
// missing picture). SIGTERM quits cleanly.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ports/machine.h"
#include "engine/runtime.h"
#include "window/app_support.h"
#include "window/fonts.h"
#include "window/game_window.h"
#include "window/items.h"
#include "window/kit/kit_page.h"
#include "window/messages.h"
#include "window/platform_ports.h"

namespace {

struct Options {
    QSize size{window::GameWindow::kDesignWidth, window::GameWindow::kDesignHeight};
    bool printTaps = false;
    bool strict = false;
    std::vector<std::string> where;
    QString grab;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--size" && hasValue) {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w < 100 || h < 100) return false;
            options.size = {w, h};
        } else if (arg == "--print-taps") {
            options.printTaps = true;
        } else if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--where" && hasValue) {
            options.where.emplace_back(argv[++i]);
        } else if (arg == "--grab" && hasValue) {
            options.grab = QString::fromLocal8Bit(argv[++i]);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer started;
    started.start();
    QGuiApplication app(argc, argv);
    Options options;
    if (!Parse(argc, argv, options)) {
        std::cerr << "usage: kitview [--size WxH] [--print-taps] [--where NODE]... [--grab FILE] [--strict]\n";
        return 2;
    }
    window::InstallMessageHandler();
    window::LoadFonts();

    QTemporaryDir dataDir;
    const auto content = window::ContentDir();
    QQuickWindow* shown = nullptr;
    engine::Runtime::Config config;
    config.ports.files = std::make_unique<engine::DiskFiles>(content, dataDir.path().toStdString());
    config.ports.capture = window::MakeWindowCapture([&shown] { return shown; });
    config.ports.urls = engine::MakeDesktopUrlOpener();
    auto runtime = std::make_unique<engine::Runtime>(std::move(config));

    window::RegisterKitPage();
    runtime->Scenes().Load(window::KitPage::kName);
    runtime->Frame();
    auto* page = static_cast<window::KitPage*>(runtime->Scenes().Current());
    if (options.printTaps) {
        page->onAction = [](const std::string& action) { std::cout << "tap " << action << std::endl; };
    }

    auto win = std::make_unique<window::GameWindow>(*runtime, content);
    if (!win->Open(options.size)) return 1;
    shown = &win->View();
    // How long a player waits for the page: the first frame on screen.
    QObject::connect(
        shown, &QQuickWindow::frameSwapped, &app,
        [&started] {
            static bool once = false;
            if (!std::exchange(once, true))
                std::cout << "first frame after " << started.elapsed() << " ms" << std::endl;
        },
        Qt::QueuedConnection);
    QObject::connect(win.get(), &window::GameWindow::quitDone, &app, &QCoreApplication::quit);
    window::QuitOnSignals([&win] { win->Quit(); });

    // Once the first frames are drawn: say where things are and take the picture.
    QTimer::singleShot(400, [&] {
        for (const auto& path : options.where) {
            auto* node = page->Find(path);
            QQuickItem* item = node ? window::ItemShowing(win->View().rootObject(), *node) : nullptr;
            if (!item) {
                std::cout << "missing " << path << std::endl;
                continue;
            }
            const QPointF centre = window::WindowRect(item).center();
            if (!QRectF(0, 0, win->View().width(), win->View().height()).contains(centre)) {
                std::cout << "offscreen " << path << std::endl;
                continue;
            }
            std::cout << "at " << path << ' ' << qRound(centre.x()) << ' ' << qRound(centre.y()) << std::endl;
        }
        if (!options.grab.isEmpty()) win->View().grabWindow().save(options.grab);
        std::cout << "ready" << std::endl;
    });

    const int status = app.exec();
    const bool failed = !runtime->Failures().empty();
    win.reset();
    runtime.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (options.strict && failed) return 1;
    return status;
}
