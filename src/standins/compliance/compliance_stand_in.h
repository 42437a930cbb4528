// The compliance service of this build: its four endpoints on a free loopback port, speaking the real
// envelope with a key pair made when it is first asked for one. It opens the envelope, reads the birthday from the
// number and answers that the identity matches: it verifies nobody, and it stores and logs nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace standins {

class ComplianceStandIn {
public:
    /// `now` gives Unix seconds; it is called on the server's own thread.
    explicit ComplianceStandIn(std::function<std::int64_t()> now = nullptr);
    ~ComplianceStandIn();
    ComplianceStandIn(const ComplianceStandIn&) = delete;
    ComplianceStandIn& operator=(const ComplianceStandIn&) = delete;

    /// "http://127.0.0.1:<port>", or "" when no port could be opened.
    const std::string& Address() const { return m_address; }
    /// The public key it hands out, as PEM text. The pair is made on first use: a player who passed the
    /// real-name check long ago never waits for it.
    const std::string& PublicKeyPem() const;

    /// The answer to an identity body (a JSON text), as the endpoint gives it.
    std::string AnswerIdentity(const std::string& body) const;
    /// The holidays of a year as the endpoint lists them.
    static std::string HolidaysOf(int year);

private:
    struct Keys;
    /// Made once, by whichever thread asks first.
    const Keys& MadeKeys() const;

    std::unique_ptr<Keys> m_keys;
    mutable std::once_flag m_keysMade;
    std::function<std::int64_t()> m_now;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::string m_address;
};

}  // namespace standins
