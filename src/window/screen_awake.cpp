// The screen kept awake through the desktop session's screen-saver service: an inhibition is a cookie
// that the service holds until it is handed back or the program ends.
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>

#include <optional>

#include "engine/log.h"
#include "window/platform_ports.h"

namespace window {
namespace {

constexpr const char* kService = "org.freedesktop.ScreenSaver";
constexpr const char* kPath = "/org/freedesktop/ScreenSaver";
constexpr const char* kAppName = "lifeledger";
constexpr const char* kReason = "a life is being played";

class DesktopScreenAwake final : public engine::ScreenAwake {
public:
    ~DesktopScreenAwake() override { Release(); }

    void Keep(bool on) override {
        if (on == m_wanted) return;
        m_wanted = on;
        if (on)
            Inhibit();
        else
            Release();
    }

private:
    static std::optional<QDBusInterface*> Service() {
        auto bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) return std::nullopt;
        static QDBusInterface service(kService, kPath, kService, bus);
        if (!service.isValid()) return std::nullopt;
        return &service;
    }

    // Asked without waiting, so that a slow or absent service never holds the first frame.
    void Inhibit() {
        auto service = Service();
        if (!service) {
            engine::Log().info("no screen saver on the session bus: the screen may sleep");
            return;
        }
        auto* watcher = new QDBusPendingCallWatcher((*service)->asyncCall("Inhibit", kAppName, kReason));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_context,
                         [this](QDBusPendingCallWatcher* call) {
                             const QDBusPendingReply<uint> reply = *call;
                             call->deleteLater();
                             if (reply.isError()) {
                                 engine::Log().info("the screen saver would not hold off: {}",
                                                    reply.error().message().toStdString());
                                 return;
                             }
                             m_cookie = reply.value();
                             // Given up while the answer was on its way.
                             if (!m_wanted) Release();
                         });
    }

    void Release() {
        if (!m_cookie) return;
        if (auto service = Service()) (*service)->asyncCall("UnInhibit", *m_cookie);
        m_cookie.reset();
    }

    // Answers that arrive after this object is gone go nowhere.
    QObject m_context;
    bool m_wanted = false;
    std::optional<uint> m_cookie;
};

}  // namespace

std::unique_ptr<engine::ScreenAwake> MakeDesktopScreenAwake() { return std::make_unique<DesktopScreenAwake>(); }

}  // namespace window
