#include "engine/log.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

TEST(LogTest, OutsideTextIsCutToABoundedLineAtAWholeCharacter) {
    test::TempDir dir;
    const auto kept = spdlog::default_logger();
    const auto file = dir.Path() / "lifeledger.log";
    engine::LogToFile(file.string());
    // A server's reply of 30 KB, in characters of three bytes, and a short line after it.
    std::string reply;
    while (reply.size() < 30 * 1024) reply += "榜";
    engine::Log().warn("收到无法识别的消息，已丢弃：{}", reply);
    engine::Log().info("short and whole");
    engine::Log().flush();
    spdlog::set_default_logger(kept);

    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    // A message keeps 1 KB; the time, the level and the note of what was cut come beside it.
    EXPECT_LT(lines[0].size(), 1024u + 100) << lines[0];
    EXPECT_NE(lines[0].find("收到无法识别的消息"), std::string::npos);
    const auto note = lines[0].find(" …(");
    ASSERT_NE(note, std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].substr(note - 3, 3), "榜") << "no character is split";
    EXPECT_NE(lines[0].find("bytes more)"), std::string::npos);
    EXPECT_NE(lines[1].find("short and whole"), std::string::npos);
}

// What the player is told goes to the log as a warning or an error: it must be in the file even when the
// game is killed right after, before anything flushes the log.
TEST(LogTest, WarningsAndErrorsAreInTheFileBeforeAKill) {
    test::TempDir dir;
    const auto file = dir.Path() / "lifeledger.log";
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::LogToFile(file.string());
        engine::Log().warn("存档提示：账本写不进去了");
        engine::Log().error("preference store: cannot write");
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("存档提示：账本写不进去了"), std::string::npos) << text;
    EXPECT_NE(text.find("preference store: cannot write"), std::string::npos) << text;
}

TEST(LogTest, StandardErrorAloneCutsLinesTooWhenTheFileCannotBeOpened) {
    test::TempDir dir;
    const auto kept = spdlog::default_logger();
    spdlog::set_default_logger(spdlog::stderr_color_mt("log-test-stderr"));
    // A folder where the file should be: the file cannot be made.
    engine::LogToFile(dir.Path().string());
    testing::internal::CaptureStderr();
    engine::Log().warn("收到无法识别的消息，已丢弃：{}", std::string(30 * 1024, 'x'));
    engine::Log().flush();
    const std::string said = testing::internal::GetCapturedStderr();
    spdlog::set_default_logger(kept);
    spdlog::drop("log-test-stderr");
    EXPECT_LT(said.size(), 1024u + 100) << said.substr(0, 200);
    EXPECT_NE(said.find("bytes more)"), std::string::npos);
}

}  // namespace
