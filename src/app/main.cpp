// lifeledger: reads the settings, wires the ports, boots the game and opens its window.
#include <QGuiApplication>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/startup_marks.h"
#include "core/boot.h"
#include "engine/log.h"
#include "engine/ports/data_folder.h"
#include "engine/ports/machine.h"
#include "engine/runtime.h"
#include "foundation/settings.h"
#include "online/announce/announcement_manager.h"
#include "standins/platform_stand_ins.h"
#include "standins/services.h"
#include "window/app_support.h"
#include "window/fonts.h"
#include "window/game_window.h"
#include "window/messages.h"
#include "window/platform_ports.h"

namespace {

constexpr const char* kUsage =
    "usage: lifeledger [--data-dir DIR] [--settings FILE]\n"
    "\n"
    "  --data-dir DIR    keep the player's data in DIR (default: $XDG_DATA_HOME/lifeledger)\n"
    "  --settings FILE   read the addresses of the outside services and the ranked season from FILE,\n"
    "                    a JSON object such as {\"gameServer\":\"host:port\",\"rankedSeason\":3};\n"
    "                    an address left out or empty is served by a local stand-in\n"
    "  --help            show this text\n"
    "  --version         show the version\n";

struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;
    bool help = false;
    bool version = false;
};

/// One line on standard error and the status to exit with.
int Fail(const std::string& what, int status = 2) {
    std::cerr << "lifeledger: " << what << '\n';
    return status;
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::optional<std::string> value;
        if (const auto equals = arg.find('='); arg.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = arg.substr(equals + 1);
            arg.resize(equals);
        }
        const auto take = [&]() -> std::optional<std::string> {
            if (value) return value;
            if (i + 1 < argc) return std::string(argv[++i]);
            return std::nullopt;
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--data-dir" || arg == "--settings") {
            const auto given = take();
            if (!given || given->empty()) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            (arg == "--data-dir" ? options.dataDir : options.settingsFile) = *given;
        } else {
            error = "unknown option " + arg + " (see --help)";
            return std::nullopt;
        }
    }
    return options;
}

/// The ranked season that the stand-in game server plays when the settings name none.
constexpr int kStandInSeason = 1;

/// Starts a local stand-in for each outside service whose address the settings leave empty, and
/// fills those addresses with the stand-ins' own.
std::unique_ptr<standins::Services> StartStandIns(foundation::Settings& settings,
                                                  const std::filesystem::path& dataDir) {
    standins::Options wanted;
    wanted.dataDir = dataDir;
    wanted.appVersion = online::AppVersion();
    wanted.season = settings.rankedSeason > 0 ? settings.rankedSeason : kStandInSeason;
    wanted.gameServer = settings.gameServer.empty();
    // One stand-in server answers both the time service and the announcement host.
    wanted.httpServices = settings.timeService.empty() || settings.announcementHost.empty();
    if (!wanted.gameServer && !wanted.httpServices) return nullptr;
    auto services = standins::Start(wanted);
    const auto& served = services->GetAddresses();
    const auto fill = [](std::string& address, const std::string& standIn) {
        if (address.empty()) address = standIn;
    };
    fill(settings.gameServer, served.gameServer);
    fill(settings.timeService, served.timeService);
    fill(settings.announcementHost, served.announcementHost);
    return services;
}

/// While every outside service is a stand-in on loopback, the game can reach them with no network.
bool AllServedLocally(const foundation::Settings& given) {
    return given.gameServer.empty() && given.timeService.empty() && given.announcementHost.empty() &&
           given.complianceService.empty();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseOptions(argc, argv, error);
    if (!options) return Fail(error);
    if (options->help) {
        std::cout << kUsage;
        return 0;
    }
    if (options->version) {
        std::cout << "lifeledger " << LL_VERSION << '\n';
        return 0;
    }
    auto settings = options->settingsFile.empty() ? std::optional(foundation::Settings{})
                                                  : foundation::ReadSettingsFile(options->settingsFile, error);
    if (!settings) return Fail(error);
    const bool servedLocally = AllServedLocally(*settings);

    // The data folder is made, checked and locked before anything in it is opened.
    const auto dataDir =
        options->dataDir.empty() ? engine::DefaultDataDir() : std::filesystem::absolute(options->dataDir);
    if (dataDir.empty()) return Fail("no data folder: set HOME or XDG_DATA_HOME, or give --data-dir");
    const auto lock = engine::DataFolderLock::Acquire(dataDir, error);
    if (!lock) return Fail(error, 3);
    // The log opens before the store, so that what opening the store finds is in the log file too.
    engine::LogToFile((dataDir / "lifeledger.log").string());
    auto prefs = engine::OpenPreferenceStore(dataDir, error);
    if (!prefs) return Fail(error, 3);

    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("lifeledger"));
    // Taken from here on, so that a signal during the start quits as cleanly as one in play: it is
    // handled once the loop runs, and the window is open by then.
    window::GameWindow* liveWindow = nullptr;
    window::QuitOnSignals([&liveWindow] {
        if (liveWindow) {
            liveWindow->Quit();
        } else {
            QCoreApplication::exit(0);
        }
    });
    window::InstallMessageHandler();
    if (!window::LoadFonts()) return Fail("the type face LXGW WenKai is not installed (fonts-lxgw-wenkai)", 1);

    const auto content = window::ContentDir();
    QQuickWindow* shown = nullptr;
    engine::Runtime::Config config;
    config.ports.files = std::make_unique<engine::DiskFiles>(content, dataDir);
    config.ports.prefs = std::move(prefs);
    config.ports.sound = engine::MakeMixerSound();
    config.ports.http = engine::MakeCurlHttp();
    config.ports.tcp = engine::MakeSocketTcp();
    config.ports.reachability =
        servedLocally ? engine::MakeLoopbackReachability() : engine::MakeInterfaceReachability();
    config.ports.capture = window::MakeWindowCapture([&shown] { return shown; });
    config.ports.urls = engine::MakeDesktopUrlOpener();
    config.ports.awake = window::MakeDesktopScreenAwake();
    const auto standIns = StartStandIns(*settings, dataDir);
    auto runtime = std::make_unique<engine::Runtime>(std::move(config));
    // Videos, analytics, the share sheet and, unless the settings name one, the compliance service are
    // served by local stand-ins.
    standins::InstallPlatformStandIns(*runtime, *settings);
    try {
        core::Boot(*runtime, *settings);
    } catch (const std::exception& failure) {
        // A missing, empty or damaged content folder: say which file and why, as for any table.
        engine::Log().error("cannot boot on the content in {}: {}", content.string(), failure.what());
        return Fail("the game's content in " + content.string() + " is missing or damaged: " + failure.what(), 1);
    }
    runtime->Frame();

    auto gameWindow = std::make_unique<window::GameWindow>(*runtime, content);
    if (!gameWindow->Open()) return Fail("the window's views could not be loaded from " + content.string(), 1);
    shown = &gameWindow->View();
    liveWindow = gameWindow.get();
    app::WatchStartup(*shown, *runtime);
    // Queued, and `exit` rather than `quit`: a quit asked for before the loop runs, or one a window
    // could turn down, would leave the game running after a signal.
    QObject::connect(
        gameWindow.get(), &window::GameWindow::quitDone, &application, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);

    const int status = QGuiApplication::exec();
    gameWindow->Quit();
    liveWindow = nullptr;
    gameWindow.reset();
    runtime.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
