// The HTTP services a game whose settings name none gets on a free loopback port: the time service, and
// the announcement host's version and notice files. The notice says plainly that it is this machine's.
#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace standins {

/// Paths of the announcement host's two files.
inline constexpr const char* kVersionPath = "/version.json";
inline constexpr const char* kNoticePath = "/notice.json";

class HttpServices {
public:
    /// `appVersion` is what the version file names: the running build's own, so no update is announced.
    explicit HttpServices(std::string appVersion);
    /// Stops at once; a request in progress is cut off.
    ~HttpServices();
    HttpServices(const HttpServices&) = delete;
    HttpServices& operator=(const HttpServices&) = delete;

    /// 0 when no port could be had.
    int Port() const { return m_port; }

    /// The time service's reply to the current moment: {"now": milliseconds since 1970 UTC}.
    static std::string TimeReply();
    /// The version file: {"version": "x.y.z"}.
    static std::string VersionFile(const std::string& appVersion);
    /// The notice file, with its byte-order mark.
    static std::string NoticeFile();

private:
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace standins
