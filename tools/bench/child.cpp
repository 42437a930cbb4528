/*
 * Spawns a program with its standard output on a pipe and times what it prints against the moment
 * before the spawn. ReadLine cuts the byte stream into lines through m_pending, and WaitFor is
 * built on it. Wait reaps the child and records the end in m_ended, which Stop and the destructor
 * check before they send a signal.
 */
#include "bench/child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace bench {
namespace {

/// The environment as it is, with each NAME=value of `extra` set or replaced.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
    std::vector<std::string> entries;
    const auto name = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        bool replaced = false;
        for (const auto& wanted : extra) replaced = replaced || name(wanted) == name(text);
        if (!replaced) entries.push_back(std::move(text));
    }
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

// The pointers lead into the strings' own buffers, so `texts` must stay alive and unchanged until
// the spawn is done. The closing null ends the list, as posix_spawn requires.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Child::Child(const std::string& program, const std::vector<std::string>& args, const std::vector<std::string>& env,
             bool quiet) {
    int pipe[2];
    // Both pipe ends close themselves when the child's program starts; the copy that dup2 puts on
    // standard output does not carry that flag and stays open.
    if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe: " + std::string(std::strerror(errno)));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    auto envp = Environment(env);
    auto argPointers = Pointers(argv);
    auto envPointers = Pointers(envp);
    m_started = Clock::now();
    const int error = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argPointers.data(), envPointers.data());
    // The parent's copy of the write end has to go as well, or reading would never meet the end of
    // output after the child exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    // posix_spawn returns its error number. The destructor does not run for a constructor that
    // throws, so the read end is closed here.
    if (error != 0) {
        ::close(pipe[0]);
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
    }
    m_out = pipe[0];
}

Child::~Child() {
    if (!m_ended) {
        ::kill(m_pid, SIGKILL);
        Wait(5);
    }
    if (m_out >= 0) ::close(m_out);
}

std::optional<Child::Line> Child::ReadLine(double seconds) {
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    for (;;) {
        // Lines already buffered come out before the deadline is looked at, so even a wait of zero
        // seconds can return one.
        if (const auto end = m_pending.find('\n'); end != std::string::npos) {
            Line line{m_pending.substr(0, end), MsSince(m_started)};
            m_pending.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || m_out < 0) return std::nullopt;
        pollfd ready{m_out, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, and the deadline check above decides
        // whether to go on.
        if (::poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(m_out, buffer, sizeof buffer);
        if (got <= 0) {
            ::close(m_out);
            m_out = -1;
            return std::nullopt;
        }
        // A read may stop in the middle of a line: "first_" waits here until "frame\n" arrives,
        // and both come out as one line.
        m_pending.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<double> Child::WaitFor(std::string_view text, double seconds) {
    const auto start = Clock::now();
    // The limit covers the whole search: of 10 seconds, 4 spent on other lines leave 6 for the
    // next read. Lines passed over are gone.
    while (const auto line = ReadLine(seconds - MsSince(start) / 1000.0))
        if (line->text == text) return line->ms;
    return std::nullopt;
}

double Child::CpuSeconds() const {
    std::ifstream file("/proc/" + std::to_string(m_pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name in brackets may hold spaces: fields are counted after its closing bracket.
    const auto close = stat.rfind(')');
    // An unreadable file gives an empty text and so 0; ask before the child is reaped, since its
    // entry in /proc goes then.
    if (close == std::string::npos) return 0;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    // utime and stime are the 14th and 15th fields; the 3rd (the state) is the first after the name.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14) user = std::stoull(field);
        if (index == 15) system = std::stoull(field);
    }
    // Both counts are in clock ticks: at 100 ticks a second, 150 user and 50 system make 2.0
    // seconds.
    return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

int Child::Wait(double seconds) {
    const auto start = Clock::now();
    // A child already reaped is not waited for again; later calls return the stored status.
    while (!m_ended) {
        int status = 0;
        const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid) {
            m_ended = true;
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        if (MsSince(start) > seconds * 1000) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
            m_ended = true;
            m_status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return m_status;
}

int Child::Stop(double seconds) {
    // Once reaped, the process number may belong to another process, so no signal is sent.
    if (!m_ended) ::kill(m_pid, SIGTERM);
    return Wait(seconds);
}

}  // namespace bench
