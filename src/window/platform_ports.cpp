/*
 * Grabs the window at once, saves the picture and reports the outcome through the event loop. The
 * window is asked for at each capture rather than held, so the one grabbed is the one that exists
 * then.
 */
#include "window/platform_ports.h"

#include <QImage>
#include <QQuickWindow>
#include <QTimer>

#include "engine/log.h"

namespace window {
namespace {

class WindowCapture final : public engine::ScreenCapture {
public:
    explicit WindowCapture(std::function<QQuickWindow*()> window) : m_window(std::move(window)) {}

    void Capture(const std::filesystem::path& file, std::function<void(bool)> done) override {
        QQuickWindow* window = m_window ? m_window() : nullptr;
        // A null image stands for a missing window and for a failed grab alike; both skip the save
        // and report false.
        const QImage picture = window ? window->grabWindow() : QImage();
        const bool saved = !picture.isNull() && picture.save(QString::fromStdString(file.string()), "PNG");
        if (!saved) engine::Log().warn("could not save a picture of the window to {}", file.string());
        // The caller hears on a later frame, as it would from a capture that takes time.
        QTimer::singleShot(0, [done = std::move(done), saved] {
            // Capture has returned by now, so the closure owns the callback and the result.
            if (done) done(saved);
        });
    }

private:
    std::function<QQuickWindow*()> m_window;
};

}  // namespace

std::unique_ptr<engine::ScreenCapture> MakeWindowCapture(std::function<QQuickWindow*()> window) {
    return std::make_unique<WindowCapture>(std::move(window));
}

}  // namespace window
