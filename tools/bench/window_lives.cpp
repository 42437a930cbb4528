#include "bench/window_lives.h"

#include <time.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/life_loop.h"
#include "autoplay/policy.h"
#include "autoplay/screen.h"
#include "autoplay/session.h"
#include "bench/figures.h"
#include "window/app_support.h"
#include "window/fonts.h"
#include "window/game_window.h"
#include "window/input_record.h"
#include "window/items.h"
#include "window/messages.h"

namespace bench {
namespace {

/// The processor time of the calling thread, in milliseconds.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// A frame that has not been drawn by then counts as drawn: nothing on screen changed.
constexpr int kMostFrameMs = 1000;
constexpr std::size_t kMostInputs = 4000;

/// Waits until the window has drawn a frame; when it was on screen, or when the wait ended if none was
/// drawn in time. What the event loop runs after the frame is on screen is not the frame's.
Clock::time_point DrawFrame(QQuickWindow& view) {
    QEventLoop loop;
    std::optional<Clock::time_point> swapped;
    const auto connection = QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, [&] {
        if (!swapped) swapped = Clock::now();
        loop.quit();
    });
    QTimer::singleShot(kMostFrameMs, &loop, &QEventLoop::quit);
    view.update();
    loop.exec();
    QObject::disconnect(connection);
    return swapped.value_or(Clock::now());
}

/// Holds the window's checks of node names while it lives; a check that fell due is made when it goes.
class NamesHeld {
public:
    explicit NamesHeld(window::GameWindow& window) : m_window(window) { m_window.HoldNameChecks(true); }
    ~NamesHeld() { m_window.HoldNameChecks(false); }
    NamesHeld(const NamesHeld&) = delete;
    NamesHeld& operator=(const NamesHeld&) = delete;

private:
    window::GameWindow& m_window;
};

/// A player's hands on the window: taps are real clicks on the items that show the nodes, and each is
/// timed to the frame drawn after the game has run a frame on it. Drags and typing go to the game
/// directly and are not timed.
class WindowHands final : public autoplay::Hands {
public:
    WindowHands(autoplay::Session& session, window::GameWindow& window) : Hands(session), m_window(window) {}

    void Wait(double seconds) override {
        Hands::Wait(seconds);
        Show();
    }

    const std::vector<double>& TapMs() const { return m_tapMs; }
    /// One of the slowest taps: how long it took, how much of that the game's thread was at work rather
    /// than waiting (for the disk, another thread), and what was tapped.
    struct Slow {
        double ms;
        double workMs;
        std::string path;
        auto operator<=>(const Slow&) const = default;
    };
    /// The slowest taps, slowest first.
    const std::vector<Slow>& Slowest() const { return m_slowest; }
    /// The taps that no click could give, each with what was tapped and why, and how often.
    const std::map<std::string, std::size_t>& Unreached() const { return m_unreached; }

protected:
    bool GiveTap(engine::Node& node) override {
        Show();
        // The frames just drawn may have changed what the tap can reach (a panel opens a frame later): the
        // game refuses such a tap as it would the click.
        if (!Runtime().CanTap(node)) return Hands::GiveTap(node);
        QQuickItem* item = Reach(node);
        if (!item) {
            // No item shows it (a node the views do not draw): the game takes the tap as it is.
            ++m_unreached[node.Path() + ": no item shows it"];
            return Hands::GiveTap(node);
        }
        auto& view = m_window.View();
        // A strict session checks every item's node name after each frame: a cost of the check, not of
        // the game, left out of the timed span.
        const NamesHeld heldUntilTimed(m_window);
        // Its own tap may remove the node: what it was is taken now.
        std::string path = node.Path();
        const engine::Node* address = &node;
        const auto serial = window::LastInput().serial;
        const auto start = Clock::now();
        const double workBefore = ThreadCpuMs();
        QTest::mouseClick(&view, Qt::LeftButton, {}, window::WindowRect(item).center().toPoint());
        const auto& last = window::LastInput();
        if (last.serial == serial) {
            // Something the game does not count as covering took the click (a popup's dimming over a
            // node that a guide lifted): the game takes the tap as it is, untimed, so the life goes on.
            ++m_unreached[path + ": something that is no node took the click"];
            return Hands::GiveTap(node);
        }
        if (last.address != address)
            ++m_unreached[path + ": the click went to " + (last.node ? last.node->Path() : "a node now gone")];
        const bool reached = last.address == address && last.delivered;
        GetSession().Wait(autoplay::Session::kFrame);
        m_window.Frame();
        const auto drawn = DrawFrame(view);
        m_tapMs.push_back(std::chrono::duration<double, std::milli>(drawn - start).count());
        m_slowest.push_back({m_tapMs.back(), ThreadCpuMs() - workBefore, std::move(path)});
        std::sort(m_slowest.begin(), m_slowest.end(), std::greater<>());
        if (m_slowest.size() > kSlowestKept) m_slowest.pop_back();
        return reached;
    }
    bool GiveDrag(engine::Slider& slider, float value) override {
        Show();
        return Hands::GiveDrag(slider, value);
    }
    bool GiveType(engine::InputField& field, const std::string& text) override {
        Show();
        return Hands::GiveType(field, text);
    }

private:
    /// The window catches up with the game: its views follow, a frame is drawn, removed items go.
    void Show() {
        m_window.Frame();
        DrawFrame(m_window.View());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// The item that shows the node, scrolled into view as a player would.
    QQuickItem* Reach(engine::Node& node) {
        QQuickItem* item = window::ItemShowing(m_window.View().rootObject(), node);
        if (item && !window::ScrollIntoView(item)) Show();
        return item;
    }

    window::GameWindow& m_window;
    std::vector<double> m_tapMs;
    std::vector<Slow> m_slowest;
    static constexpr std::size_t kSlowestKept = 12;
    std::map<std::string, std::size_t> m_unreached;
};

}  // namespace

int PlayWindowLives(int argc, char** argv, int lives, std::uint64_t seed) {
    QGuiApplication application(argc, argv);
    window::InstallMessageHandler();
    if (!window::LoadFonts()) return 1;
    int status = 0;
    {
        autoplay::Session session(seed, true);
        window::GameWindow gameWindow(session.Runtime(), window::ContentDir());
        // At the design size on every machine, so that the figures compare.
        if (!gameWindow.Open({window::GameWindow::kDesignWidth, window::GameWindow::kDesignHeight})) return 1;
        WindowHands hands(session, gameWindow);
        auto policy = autoplay::MakeCareful(seed);
        for (int number = 1; number <= lives && status == 0; ++number) {
            const auto life = autoplay::PlayLife(session, hands, *policy, kMostInputs);
            if (!life.failure.empty()) {
                std::fprintf(stderr, "bench: window life %d failed: %s\n%s", number, life.failure.c_str(),
                             hands.Last().c_str());
                status = 1;
            }
        }
        std::size_t unreached = 0;
        for (const auto& [what, times] : hands.Unreached()) {
            std::fprintf(stderr, "bench: unreached tap %zu times: %s\n", times, what.c_str());
            unreached += times;
        }
        if (unreached > 0)
            std::fprintf(stderr, "bench: %zu taps reached no node through the window and went to the game directly\n",
                         unreached);
        // Where the time goes, for whoever reads the figures.
        for (const auto& [ms, workMs, path] : hands.Slowest())
            std::fprintf(stderr, "bench: tap %.1f ms (%.1f at work) %s\n", ms, workMs, path.c_str());
        if (status == 0) {
            Print("tap_p99_ms", Percentile(hands.TapMs(), 0.99));
            Print("rss_mb", StatusMb("VmHWM"));
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

}  // namespace bench
