/*
 * Checks how the game judges whether a network is there and how it hands web addresses to the
 * desktop. Reachability is tried on interface lists built by hand, then on the machine's real
 * list. The opener tests use a shell script as the launcher, which records its arguments in a
 * temporary folder; a test calls Open and then waits for that record, since the script runs as a
 * separate process.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/ports/machine.h"
#include "support/temp_dir.h"

namespace {

using Kind = engine::Reachability::Kind;

TEST(Reachability, NeedsAnInterfaceBesideLoopbackThatIsUpWithAnAddress) {
    sockaddr_in inet{};
    inet.sin_family = AF_INET;
    sockaddr_in6 inet6{};
    inet6.sin6_family = AF_INET6;
    sockaddr packet{};
    packet.sa_family = AF_PACKET;
    const unsigned up = IFF_UP | IFF_RUNNING;
    struct Case {
        unsigned flags;
        sockaddr* address;
        Kind expected;
    };
    const Case cases[] = {
        {up | IFF_LOOPBACK, reinterpret_cast<sockaddr*>(&inet), Kind::NotReachable},
        {IFF_UP, reinterpret_cast<sockaddr*>(&inet), Kind::NotReachable},  // cable out
        {0, reinterpret_cast<sockaddr*>(&inet), Kind::NotReachable},
        {up, &packet, Kind::NotReachable},  // no address yet
        {up, nullptr, Kind::NotReachable},
        {up, reinterpret_cast<sockaddr*>(&inet), Kind::ViaLocalArea},
        {up, reinterpret_cast<sockaddr*>(&inet6), Kind::ViaLocalArea},
    };
    char loName[] = "lo", ethName[] = "eth0";
    for (const auto& c : cases) {
        // Each list starts with a loopback that is up and has an address, so ViaLocalArea can come
        // only from the second entry. Zero initialisation leaves that entry's ifa_next null, which
        // ends the list.
        ifaddrs loopback{};
        loopback.ifa_name = loName;
        loopback.ifa_flags = up | IFF_LOOPBACK;
        loopback.ifa_addr = reinterpret_cast<sockaddr*>(&inet);
        ifaddrs other{};
        other.ifa_name = ethName;
        other.ifa_flags = c.flags;
        other.ifa_addr = c.address;
        loopback.ifa_next = &other;
        EXPECT_EQ(engine::ReachabilityOf(&loopback), c.expected) << c.flags;
    }
    EXPECT_EQ(engine::ReachabilityOf(nullptr), Kind::NotReachable);
    // The real list can be read on any machine, whatever it holds.
    const Kind here = engine::MakeInterfaceReachability()->Current();
    EXPECT_TRUE(here == Kind::NotReachable || here == Kind::ViaLocalArea);
}

/// An opener that writes down its arguments, one a line, as a browser launcher would receive them.
class UrlOpenerTest : public ::testing::Test {
protected:
    // The script writes to out.tmp and renames it at the end, so a reader that sees out sees all
    // of it. The stream is a temporary, closed before chmod, as Linux will not run a file still
    // open for writing.
    UrlOpenerTest() {
        script = dir.Path() / "opener";
        const std::string out = (dir.Path() / "out").string();
        // It also says whether a file the game had open reached it.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << out << ".tmp\"\n"
                              << "[ -n \"$LL_OPEN_FD\" ] && [ -e /proc/$$/fd/$LL_OPEN_FD ] && echo leaked >> \"" << out
                              << ".tmp\"\nmv \"" << out << ".tmp\" \"" << out << "\"\n";
        chmod(script.c_str(), 0755);
    }
    // Polls for about five seconds, 500 times 10 ms, and gives an empty string if nothing came.
    // Removing the file lets the next Open in the same test be waited for afresh.
    std::string WaitForOutput() {
        const auto out = dir.Path() / "out";
        for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(out);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::filesystem::remove(out);
        return text;
    }
    test::TempDir dir;
    std::filesystem::path script;
};

TEST_F(UrlOpenerTest, PassesTheAddressAsOneArgumentWithNoShell) {
    auto opener = engine::MakeDesktopUrlOpener(script.string());
    // Opened without O_CLOEXEC, so a child would inherit it unless the opener prevents that. The
    // variable tells the script which descriptor to look for; if it is found, an extra line makes
    // the comparison below fail.
    const int inherited = open(script.c_str(), O_RDONLY);
    setenv("LL_OPEN_FD", std::to_string(inherited).c_str(), 1);
    // A shell that expanded this would create the file owned. The 1 expected first in the output
    // is the argument count.
    const std::string tricky =
        "https://example.com/a?b=1&c=$(touch${IFS}" + (dir.Path() / "owned").string() + ");echo'\"`id`";
    ASSERT_TRUE(opener->Open(tricky));
    EXPECT_EQ(WaitForOutput(), "1\n" + tricky + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "owned"));
    ASSERT_TRUE(opener->Open("HTTP://Example.com"));
    EXPECT_EQ(WaitForOutput(), "1\nHTTP://Example.com\n");
    unsetenv("LL_OPEN_FD");
    close(inherited);
}

TEST_F(UrlOpenerTest, RefusesAnythingButAWebAddress) {
    auto opener = engine::MakeDesktopUrlOpener(script.string());
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "https://", "http:///etc/passwd",
          "https://a b", "https://a\nb", "-https://example.com", "mailto:a@example.com", "example.com"}) {
        EXPECT_FALSE(opener->Open(url)) << url;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out"));
    // A launcher that does not exist makes Open return false, even for a good address.
    EXPECT_FALSE(engine::MakeDesktopUrlOpener((dir.Path() / "missing").string())->Open("https://example.com"));
}

}  // namespace
