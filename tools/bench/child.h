// A program started as a child process, its standard output read line by line with the moment each
// line arrived, so that another process's start-up can be timed from outside.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/figures.h"

namespace bench {

class Child {
public:
    struct Line {
        std::string text;
        double ms = 0;  ///< from the start of the child
    };

    /// Starts `program` with `args`. `env` holds NAME=value entries set on top of this process's
    /// environment. With `quiet` the child's standard error is dropped.
    Child(const std::string& program, const std::vector<std::string>& args, const std::vector<std::string>& env,
          bool quiet);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// The next line of output, or none when the child closed its output or `seconds` passed first.
    std::optional<Line> ReadLine(double seconds);
    /// Reads until the line `text`; the milliseconds from the start to it, or none.
    std::optional<double> WaitFor(std::string_view text, double seconds);
    /// Processor time the child has used so far, user and system, in seconds.
    double CpuSeconds() const;
    /// Asks the child to stop (SIGTERM) and waits for it, killing it after `seconds`. Its exit status,
    /// or -1 when it had to be killed or died of a signal.
    int Stop(double seconds);
    /// Waits for the child to end by itself, killing it after `seconds`; its exit status or -1.
    int Wait(double seconds);

private:
    pid_t m_pid = -1;
    int m_out = -1;
    Clock::time_point m_started;
    std::string m_pending;
    bool m_ended = false;
    int m_status = -1;
};

}  // namespace bench
