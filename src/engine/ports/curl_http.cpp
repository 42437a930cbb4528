// HTTP through libcurl's multi interface. Poll moves every transfer on without waiting; names are
// resolved on curl's own threads, so no frame waits on the network.
#include <curl/curl.h>

#include <array>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/log.h"
#include "engine/ports/machine.h"

namespace engine {
namespace {

class CurlRequest final : public HttpRequest {
public:
    explicit CurlRequest(std::string url) : m_url(std::move(url)) {}
    ~CurlRequest() override {
        if (m_easy) curl_easy_cleanup(m_easy);
        curl_slist_free_all(m_headers);
    }

    const HttpReply& Reply() const override { return m_reply; }

    // The transfer is not torn down here: curl may be waiting on a name, and removing it then would
    // wait too. It stops at its next step, and the port forgets it.
    void Cancel() override {
        if (m_reply.done) return;
        m_cancelled = true;
        m_reply = {};
        m_reply.done = true;
        m_reply.error = "cancelled";
    }

    /// Sets up the transfer; false (with the reply failed) when curl refuses an option.
    bool Prepare(const std::string* postBody, double timeoutSeconds, const HttpPort::Headers& headers) {
        m_easy = curl_easy_init();
        if (!m_easy) return Refuse("cannot start a transfer");
        m_errorText[0] = '\0';
        const long timeout = timeoutSeconds > 0 ? std::max(1L, static_cast<long>(timeoutSeconds * 1000)) : 0;
        bool set = Set(CURLOPT_ERRORBUFFER, m_errorText.data()) && Set(CURLOPT_URL, m_url.c_str()) &&
                   Set(CURLOPT_PROTOCOLS_STR, "http,https") && Set(CURLOPT_NOSIGNAL, 1L) &&
                   Set(CURLOPT_SSL_VERIFYPEER, 1L) && Set(CURLOPT_SSL_VERIFYHOST, 2L) &&
                   Set(CURLOPT_TIMEOUT_MS, timeout) && Set(CURLOPT_CONNECTTIMEOUT_MS, timeout) &&
                   Set(CURLOPT_WRITEFUNCTION, &CurlRequest::OnData) && Set(CURLOPT_WRITEDATA, this) &&
                   Set(CURLOPT_NOPROGRESS, 0L) && Set(CURLOPT_XFERINFOFUNCTION, &CurlRequest::OnProgress) &&
                   Set(CURLOPT_XFERINFODATA, this) &&
                   Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxHttpReplyBytes));
        if (postBody) {
            set = set && Set(CURLOPT_POST, 1L) &&
                  Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size())) &&
                  Set(CURLOPT_COPYPOSTFIELDS, postBody->data());
            // Without this curl asks a large body to wait for a "100 Continue" that few servers send.
            m_headers = curl_slist_append(m_headers, "Expect:");
        }
        for (const auto& [name, value] : headers) {
            m_headers = curl_slist_append(m_headers, (name + ": " + value).c_str());
        }
        if (m_headers) set = set && Set(CURLOPT_HTTPHEADER, m_headers);
        return set || Refuse(m_errorText[0] ? m_errorText.data() : "the request was refused");
    }

    CURL* Easy() const { return m_easy; }

    /// The transfer ended; fills the reply unless it was cancelled.
    void Finish(CURLcode code) {
        if (m_cancelled) return;
        m_reply.done = true;
        if (code == CURLE_OK) {
            m_reply.ok = true;
            curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &m_reply.status);
        } else {
            m_reply.body.clear();
            m_reply.error = m_tooLong || code == CURLE_FILESIZE_EXCEEDED ? TooLong()
                            : m_errorText[0]                             ? std::string(m_errorText.data())
                                                                         : curl_easy_strerror(code);
        }
    }

    bool Refuse(const std::string& why) {
        m_reply.done = true;
        m_reply.error = why + ": " + m_url;
        return false;
    }

private:
    template <class T>
    bool Set(CURLoption option, T value) {
        return curl_easy_setopt(m_easy, option, value) == CURLE_OK;
    }

    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self) {
        auto* request = static_cast<CurlRequest*>(self);
        // Any count other than the one given stops the transfer.
        if (request->m_cancelled) return 0;
        auto& body = request->m_reply.body;
        if (size * count > kMaxHttpReplyBytes - body.size()) {
            // A reply with no declared length is cut off here; a declared one already was.
            request->m_tooLong = true;
            return 0;
        }
        body.append(data, size * count);
        return size * count;
    }

    std::string TooLong() const {
        return "the reply is longer than " + std::to_string(kMaxHttpReplyBytes) + " bytes: " + m_url;
    }

    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<CurlRequest*>(self)->m_cancelled ? 1 : 0;
    }

    std::string m_url;
    CURL* m_easy = nullptr;
    curl_slist* m_headers = nullptr;
    std::array<char, CURL_ERROR_SIZE> m_errorText{};
    HttpReply m_reply;
    bool m_cancelled = false;
    bool m_tooLong = false;
};

class CurlHttp final : public HttpPort {
public:
    CurlHttp() {
        static std::once_flag once;
        std::call_once(once, [] {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
            if ((info->features & CURL_VERSION_ASYNCHDNS) == 0) {
                Log().error("this libcurl resolves names synchronously; a slow name server will stall frames");
            }
        });
        m_multi = curl_multi_init();
    }

    ~CurlHttp() override {
        for (auto& [easy, request] : m_running) {
            curl_multi_remove_handle(m_multi, easy);
            request->Cancel();
        }
        m_running.clear();
        curl_multi_cleanup(m_multi);
    }

    std::shared_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds, const Headers& headers) override {
        return Start(url, nullptr, timeoutSeconds, headers);
    }

    std::shared_ptr<HttpRequest> Post(const std::string& url, const std::string& body, double timeoutSeconds,
                                      const Headers& headers) override {
        return Start(url, &body, timeoutSeconds, headers);
    }

    void Poll() override {
        if (m_running.empty()) return;
        int stillRunning = 0;
        if (const CURLMcode code = curl_multi_perform(m_multi, &stillRunning); code != CURLM_OK) {
            Log().error("HTTP: {}", curl_multi_strerror(code));
        }
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            const auto found = m_running.find(easy);
            curl_multi_remove_handle(m_multi, easy);
            if (found == m_running.end()) continue;
            found->second->Finish(result);
            m_running.erase(found);
        }
    }

private:
    std::shared_ptr<HttpRequest> Start(const std::string& url, const std::string* body, double timeoutSeconds,
                                       const Headers& headers) {
        auto request = std::make_shared<CurlRequest>(url);
        if (!request->Prepare(body, timeoutSeconds, headers)) {
            Log().warn("HTTP: {}", request->Reply().error);
            return request;
        }
        if (const CURLMcode code = curl_multi_add_handle(m_multi, request->Easy()); code != CURLM_OK) {
            request->Refuse(curl_multi_strerror(code));
            return request;
        }
        m_running.emplace(request->Easy(), request);
        return request;
    }

    CURLM* m_multi = nullptr;
    /// Transfers in progress; each request stays alive until curl is done with it, cancelled or not.
    std::unordered_map<CURL*, std::shared_ptr<CurlRequest>> m_running;
};

}  // namespace

std::unique_ptr<HttpPort> MakeCurlHttp() { return std::make_unique<CurlHttp>(); }

}  // namespace engine
