// Opening a web address in the desktop's browser. The address goes to the opener as one argument of its
// own, never through a shell, and only http and https addresses are opened at all.
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/log.h"
#include "engine/ports/machine.h"

extern char** environ;

namespace engine {
namespace {

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != prefix[i]) return false;
    }
    return true;
}

/// An address with a web scheme, a host and no spaces or control characters.
bool IsWebAddress(const std::string& url) {
    std::size_t rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (url.size() == rest || url[rest] == '/') return false;
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

class DesktopUrlOpener final : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::string program) : m_program(std::move(program)) {}

    ~DesktopUrlOpener() override { Reap(); }

    bool Open(const std::string& url) override {
        Reap();
        if (!IsWebAddress(url)) {
            Log().warn("refused to open \"{}\": only http and https addresses are opened", url);
            return false;
        }
        std::string program = m_program;
        std::string address = url;
        char* argv[] = {program.data(), address.data(), nullptr};
        // The browser it starts gets none of the game's files, the data folder's lock among them, and
        // a session of its own, so that it neither holds the folder nor dies with the game.
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addclosefrom_np(&files, 3);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        pid_t child = 0;
        const int error = posix_spawnp(&child, program.c_str(), &files, &attributes, argv, environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
        if (error != 0) {
            Log().error("cannot open {}: {} did not start: {}", url, m_program, std::strerror(error));
            return false;
        }
        m_children.push_back(child);
        return true;
    }

private:
    /// Collects openers that have finished, so that none is left behind as a zombie; never waits.
    void Reap() {
        std::erase_if(m_children, [](pid_t child) {
            int status = 0;
            return waitpid(child, &status, WNOHANG) != 0;
        });
    }

    std::string m_program;
    std::vector<pid_t> m_children;
};

}  // namespace

std::unique_ptr<UrlOpener> MakeDesktopUrlOpener(std::string program) {
    return std::make_unique<DesktopUrlOpener>(std::move(program));
}

}  // namespace engine
