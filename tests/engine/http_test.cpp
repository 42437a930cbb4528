/*
 * Drives the engine's curl HTTP port over real loopback sockets, with no outside network. The
 * peers are an httplib server on its own thread, a listener that never answers and a port that has
 * just been closed. A request is started on the port and moves forward as the test calls Poll,
 * mostly through Wait, until it is done. Refusals, timeouts, cut-off replies and cancellation all
 * end as a finished reply with ok false, not as an exception.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/ports/machine.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

/// A socket on a free loopback port that listens but never accepts: a server that never answers.
class SilentListener {
public:
    // Only listening is needed for a client to connect: the kernel completes the handshake from
    // the backlog, and the client then waits for an answer that never comes.
    SilentListener() {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in the address is still zero, which asks the kernel for a free one; getsockname
        // below reads back which it chose.
        bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_fd, 8);
        socklen_t size = sizeof address;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
    }
    // Closing gives the port up. ClosedPort relies on this: its temporary listener is destroyed
    // once the number has been read.
    ~SilentListener() { close(m_fd); }
    int Port() const { return m_port; }

private:
    int m_fd;
    int m_port;
};

/// A port that was free a moment ago and that nothing listens on now.
int ClosedPort() { return SilentListener().Port(); }

/// The test server, on its own thread.
class LocalServer {
public:
    // Takes a ready-made server so that a test can pass an SSLServer, which derives from Server
    // and gets the same routes.
    explicit LocalServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : m_server(std::move(server)) {
        m_server->Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            // A missing header reads as an empty string, so the greeting then ends after its
            // space.
            response.set_content("你好 " + request.get_header_value("X-Player"), "text/plain; charset=utf-8");
        });
        m_server->Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
        });
        m_server->Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("{\"error\":\"server fell over\"}", "application/json");
        });
        m_server->Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Waits up to 300 times 10 ms, about 3 seconds, in short naps, so that a stopping
            // server is not held up for the whole time.
            for (int i = 0; i < 300 && !m_stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            response.set_content("late", "text/plain");
        });
        // A server that keeps sending, with no length, and one that declares a body past the cap.
        m_server->Get("/flood", [this](const httplib::Request&, httplib::Response& response) {
            // The provider is called again until it returns false. It never marks the body as
            // finished, so the stream ends only when a write fails or the server stops.
            response.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                const std::string block(64 * 1024, 'f');
                return !m_stopping && sink.write(block.data(), block.size());
            });
        });
        m_server->Get("/huge", [](const httplib::Request&, httplib::Response& response) {
            // One byte past the cap with a declared length, while "/full" below sends exactly the
            // cap and must succeed.
            response.set_content(std::string(engine::kMaxHttpReplyBytes + 1, 'h'), "text/plain");
        });
        m_server->Get("/full", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(engine::kMaxHttpReplyBytes, 'e'), "text/plain");
        });
        // One request a connection, so that stopping never waits on a connection kept alive.
        m_server->set_keep_alive_max_count(1);
        // Binding happens before the thread starts, so the port is already known to Url. The wait
        // below then keeps the constructor from returning until the server is running.
        m_port = m_server->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        while (!m_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        // The flag goes first so that "/slow" and "/flood" can leave their handlers; stop then
        // ends the listening loop, and join waits for it. Joining without the stop would hang.
        m_stopping = true;
        m_server->stop();
        m_thread.join();
    }
    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
    }
    int Port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_server;
    // Atomic because the test's thread sets it while handlers on the server's threads read it.
    std::atomic<bool> m_stopping = false;
    int m_port = 0;
    std::thread m_thread;
};

class HttpTest : public ::testing::Test {
protected:
    /// Polls as the frame loop would until the request is done; the longest single poll is kept.
    engine::HttpReply Wait(const std::shared_ptr<engine::HttpRequest>& request, double seconds = 5) {
        // This deadline is the test's own guard, apart from the request's timeout. When it passes,
        // the reply is returned as it stands, which is why tests check done as well.
        const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        while (!request->Done() && Clock::now() < deadline) {
            const auto start = Clock::now();
            http->Poll();
            // Only Poll is timed, not the nap after it, so the figure is the longest time a single
            // frame would have been held.
            longestPoll = std::max(longestPoll, std::chrono::duration<double>(Clock::now() - start).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return request->Reply();
    }
    std::unique_ptr<engine::HttpPort> http = engine::MakeCurlHttp();
    double longestPoll = 0;
};

TEST_F(HttpTest, GetAndPostCarryBodiesAndHeaders) {
    LocalServer server;
    auto get = http->Get(server.Url("/hello"), 5, {{"X-Player", "沈"}});
    auto post =
        http->Post(server.Url("/echo"), "{\"uid\":\"a1\"}", 5, {{"Content-Type", "application/x-www-form-urlencoded"}});
    // Large enough that the body has to cross the socket in many pieces, both ways.
    const std::string large(300000, 'z');
    auto big = http->Post(server.Url("/echo"), large, 5, {{"Content-Type", "application/json"}});
    // All three requests were started before this first wait, so they overlap on one port, and the
    // later waits may find theirs already finished.
    const auto got = Wait(get);
    EXPECT_TRUE(got.ok) << got.error;
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "你好 沈");
    EXPECT_EQ(Wait(post).body, "application/x-www-form-urlencoded|{\"uid\":\"a1\"}");
    EXPECT_EQ(Wait(big).body, "application/json|" + large);

    // A name goes through the resolver, and a second request reuses the port.
    auto named = http->Get("http://localhost:" + std::to_string(server.Port()) + "/hello", 5);
    EXPECT_EQ(Wait(named).body, "你好 ");
}

TEST_F(HttpTest, RepliesPastTheCapAreCutOffAndFail) {
    LocalServer server;
    for (const char* path : {"/flood", "/huge"}) {
        const auto reply = Wait(http->Get(server.Url(path), 10), 10);
        EXPECT_TRUE(reply.done) << path;
        EXPECT_FALSE(reply.ok) << path;
        // What arrived before the cut is dropped, so a caller cannot mistake part of a reply for
        // the whole.
        EXPECT_TRUE(reply.body.empty()) << path;
        // The number is 4 times 1024 times 1024 written out, so this text must change together
        // with kMaxHttpReplyBytes.
        EXPECT_NE(reply.error.find("the reply is longer than 4194304 bytes"), std::string::npos)
            << path << ": " << reply.error;
    }
    const auto full = Wait(http->Get(server.Url("/full"), 10), 10);
    EXPECT_TRUE(full.ok) << full.error;
    EXPECT_EQ(full.body.size(), engine::kMaxHttpReplyBytes);
}

TEST_F(HttpTest, AnErrorStatusIsAReply) {
    LocalServer server;
    const auto reply = Wait(http->Get(server.Url("/broken"), 5));
    EXPECT_TRUE(reply.done);
    // Here ok means that a reply arrived, not that the server was content; callers must look at
    // status for that.
    EXPECT_TRUE(reply.ok) << reply.error;
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, "{\"error\":\"server fell over\"}");
}

TEST_F(HttpTest, FailuresSayWhy) {
    const auto refused = Wait(http->Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", 5));
    EXPECT_TRUE(refused.done);
    EXPECT_FALSE(refused.ok);
    // Leaving out the first letter matches both "Connect" and "connect".
    EXPECT_NE(refused.error.find("onnect"), std::string::npos) << refused.error;

    SilentListener silent;
    const auto start = Clock::now();
    // The connection itself succeeds, so the 0.3 seconds run out while waiting for the reply.
    auto request = http->Get("http://127.0.0.1:" + std::to_string(silent.Port()) + "/", 0.3);
    const auto timedOut = Wait(request);
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_TRUE(timedOut.done);
    EXPECT_FALSE(timedOut.ok);
    EXPECT_NE(timedOut.error.find("timed out"), std::string::npos) << timedOut.error;
    // The lower bound shows that the request did wait, with a little slack under 0.3. The upper
    // one lies well below the 5 seconds after which Wait would give up by itself.
    EXPECT_GT(took, 0.25);
    EXPECT_LT(took, 2.0);
    // However long the server keeps us waiting, no single frame does.
    EXPECT_LT(longestPoll, 0.05);

    // Two schemes other than HTTP and a text that is no URL: each must still finish with a reason
    // instead of staying pending.
    for (const char* url : {"ftp://127.0.0.1/", "file:///etc/passwd", "not a url"}) {
        const auto reply = Wait(http->Get(url, 1));
        EXPECT_TRUE(reply.done) << url;
        EXPECT_FALSE(reply.ok) << url;
        EXPECT_FALSE(reply.error.empty()) << url;
    }
}

// A certificate that nobody vouches for, made for the test.
void WriteSelfSignedCertificate(const std::filesystem::path& certFile, const std::filesystem::path& keyFile) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    // X.509 counts versions from zero, so 2 means version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago until an hour from now, so the dates give no ground for refusal.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name and the certificate is signed with its own key, which
    // makes it self-signed.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    FILE* out = std::fopen(certFile.c_str(), "w");
    PEM_write_X509(out, cert);
    std::fclose(out);
    out = std::fopen(keyFile.c_str(), "w");
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(cert);
    EVP_PKEY_free(key);
}

TEST_F(HttpTest, ACertificateNobodyVouchesForIsRefused) {
    test::TempDir dir;
    WriteSelfSignedCertificate(dir.Path() / "cert.pem", dir.Path() / "key.pem");
    // The directory is declared before the server and so outlives it; the path strings last until
    // the end of this statement.
    LocalServer server(
        std::make_unique<httplib::SSLServer>((dir.Path() / "cert.pem").c_str(), (dir.Path() / "key.pem").c_str()));
    const auto reply = Wait(http->Get(server.Url("/hello", "https"), 5));
    EXPECT_TRUE(reply.done);
    EXPECT_FALSE(reply.ok);
    // The handshake fails before any request is answered, so not even the greeting may show up.
    EXPECT_EQ(reply.body, "");
    EXPECT_NE(reply.error.find("certificate"), std::string::npos) << reply.error;
}

TEST_F(HttpTest, ACancelledRequestGetsNoReply) {
    LocalServer server;
    auto slow = http->Get(server.Url("/slow"), 5);
    auto other = http->Get(server.Url("/hello"), 5);
    // A few polls set both requests going without waiting for either, so the cancellation meets
    // one under way.
    for (int i = 0; i < 10; ++i) http->Poll();
    slow->Cancel();
    // Cancelling takes effect at once, with no further Poll.
    EXPECT_TRUE(slow->Done());
    EXPECT_FALSE(slow->Reply().ok);
    EXPECT_EQ(slow->Reply().error, "cancelled");
    EXPECT_TRUE(Wait(other).ok);
    // Later polls must not replace the cancelled reply with anything the server still sends.
    for (int i = 0; i < 20; ++i) http->Poll();
    EXPECT_EQ(slow->Reply().body, "");
    EXPECT_FALSE(slow->Reply().ok);
}

TEST_F(HttpTest, ARequestMayOutliveItsPort) {
    LocalServer server;
    auto slow = http->Get(server.Url("/slow"), 5);
    for (int i = 0; i < 5; ++i) http->Poll();
    // Destroys the port with a request under way. The test still shares ownership of the request,
    // which must then count as finished and failed rather than wait for ever.
    http.reset();
    EXPECT_TRUE(slow->Done());
    EXPECT_FALSE(slow->Reply().ok);
    // With the port gone, Cancel must work without reaching back into it.
    slow->Cancel();
}

}  // namespace
