/*
 * Finds the data folder and turns termination signals into an ordinary call on the Qt event loop.
 * The signal handler writes one byte to a socket pair, whose other end wakes a notifier that runs
 * the callback.
 */
#include "window/app_support.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>

namespace window {
namespace {

int g_signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    // Only async-signal-safe calls here; the main loop does the rest.
    [[maybe_unused]] const auto written = ::write(g_signalPipe[1], &byte, 1);
}

}  // namespace

std::filesystem::path ContentDir() {
    // An empty variable counts as unset. A program in /opt/game/bin then gets /opt/game/data.
    if (const char* dir = std::getenv("LL_CONTENT_DIR"); dir && *dir) return dir;
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "data";
}

void QuitOnSignals(std::function<void()> quit) {
    // If the pair cannot be made, no handler is installed and the signals keep their earlier
    // effect.
    if (g_signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [quit = std::move(quit)] {
        char byte = 0;
        // The byte must be taken out, or the notifier would keep firing.
        [[maybe_unused]] const auto read = ::read(g_signalPipe[0], &byte, 1);
        quit();
    });
    // Installed last, when the pair and its reader already exist.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace window
