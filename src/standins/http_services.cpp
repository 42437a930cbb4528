#include "standins/http_services.h"

#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "standins/loopback_server.h"

namespace standins {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kJson = "application/json; charset=utf-8";

/// The notice that the stand-in announcement host serves: what it is, so that nobody waits for news.
constexpr const char* kNoticeTitle = "本机告示";
constexpr const char* kNoticeContent =
    "这张告示是本机自己贴的，不是远方来信。此处没有连上外头的掌柜：时辰按本机的钟算，"
    "榜上只记这台机器上打过的名次。若要连外头的服务，请在设置里填上它们的地址。";
constexpr const char* kNoticeDate = "本机";

}  // namespace

std::string HttpServices::TimeReply() {
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return Json{{"now", now}}.dump();
}

std::string HttpServices::VersionFile(const std::string& appVersion) { return Json{{"version", appVersion}}.dump(); }

std::string HttpServices::NoticeFile() {
    const Json notice{{"title", kNoticeTitle},
                      {"content", kNoticeContent},
                      {"titleUpdate", kNoticeTitle},
                      {"updateContent", kNoticeContent},
                      {"date", kNoticeDate}};
    return "\xEF\xBB\xBF" + Json{{"notice", Json::array({notice})}, {"activity", Json::array()}}.dump();
}

HttpServices::HttpServices(std::string appVersion) : m_server(std::make_unique<httplib::Server>()) {
    m_server->Get("/game/", [](const httplib::Request& request, httplib::Response& response) {
        const auto asked = Json::parse(request.get_param_value("request"), nullptr, false);
        if (!asked.is_object() || asked.value("key", "") != "server_time") {
            response.status = 400;
            return;
        }
        response.set_content(TimeReply(), kJson);
    });
    m_server->Get(kVersionPath,
                  [version = std::move(appVersion)](const httplib::Request&, httplib::Response& response) {
                      response.set_content(VersionFile(version), kJson);
                  });
    m_server->Get(kNoticePath, [](const httplib::Request&, httplib::Response& response) {
        response.set_content(NoticeFile(), kJson);
    });
    LimitLoopbackServer(*m_server);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        engine::Log().warn("stand-in services: cannot listen on a loopback port");
        m_port = 0;
        return;
    }
    m_thread = std::thread([server = m_server.get()] { server->listen_after_bind(); });
}

HttpServices::~HttpServices() {
    if (!m_thread.joinable()) return;
    m_server->stop();
    m_thread.join();
}

}  // namespace standins
