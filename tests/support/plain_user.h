// Running checks in a child process, and as a user whom file permissions bind: root may write anywhere,
// so a test of a folder that may not be written runs as the user nobody when the tests run as root.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace test {

/// Runs `body` in a child process; true when every check in it held.
inline bool InChild(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        body();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Runs `body` in a child process for which a folder without write permission cannot be written: as
/// this user, or as the user nobody when this is root. The folder is handed to that user first. True
/// when every check in the child held.
inline bool AsPlainUser(const std::filesystem::path& dir, const std::function<void()>& body) {
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    if (root) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
            EXPECT_EQ(chown(entry.path().c_str(), kNobody, kNobody), 0);
        EXPECT_EQ(chown(dir.c_str(), kNobody, kNobody), 0);
    }
    return InChild([&] {
        if (root && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
        body();
    });
}

inline void SetWritable(const std::filesystem::path& dir, bool writable) {
    namespace fs = std::filesystem;
    fs::permissions(dir, writable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_exec);
}

/// A folder and its files as on a read-only mount (or writable again once it is remounted).
inline void MountReadOnly(const std::filesystem::path& dir, bool readOnly) {
    namespace fs = std::filesystem;
    if (!readOnly) SetWritable(dir, true);
    for (const auto& entry : fs::directory_iterator(dir)) {
        fs::permissions(entry.path(),
                        readOnly ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write);
    }
    if (readOnly) SetWritable(dir, false);
}

}  // namespace test
