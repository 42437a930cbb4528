/*
 * Port implementations that need no network, display or disk. Most answer at once with a fixed
 * result, and callbacks are run before the call returns. Two hold state that changes later: the
 * memory store keeps its values, and the HTTP port keeps its requests waiting until Poll fails
 * them.
 */
#include "engine/ports/local.h"

#include <map>
#include <variant>

#include "engine/log.h"

namespace engine {
namespace {

// Each value keeps the type it was set with, and a getter of another type finds nothing. After
// SetInt("a", 5), HasKey("a") is true and GetInt gives 5, but GetString and GetFloat give nullopt;
// nothing is converted.
class MemoryStore final : public PreferenceStore {
public:
    bool HasKey(const std::string& key) const override { return m_values.contains(key); }
    std::optional<std::string> GetString(const std::string& key) const override { return Read<std::string>(key); }
    std::optional<long long> GetInt(const std::string& key) const override { return Read<long long>(key); }
    std::optional<double> GetFloat(const std::string& key) const override { return Read<double>(key); }
    bool SetString(const std::string& key, const std::string& value) override { return Write(key, value); }
    bool SetInt(const std::string& key, long long value) override { return Write(key, value); }
    bool SetFloat(const std::string& key, double value) override { return Write(key, value); }
    // Deleting a key that is not there succeeds too.
    bool DeleteKey(const std::string& key) override {
        m_values.erase(key);
        return true;
    }

private:
    using Stored = std::variant<std::string, long long, double>;
    template <class T>
    std::optional<T> Read(const std::string& key) const {
        const auto found = m_values.find(key);
        if (found == m_values.end()) return std::nullopt;
        // get_if gives null when the variant holds another type, which is how a mismatch turns
        // into nullopt rather than an exception.
        const auto* value = std::get_if<T>(&found->second);
        return value ? std::optional<T>(*value) : std::nullopt;
    }
    bool Write(const std::string& key, Stored value) {
        // Replaces the old value together with its type, so a key set as text can later be set as
        // a number.
        m_values[key] = std::move(value);
        return true;
    }
    std::map<std::string, Stored> m_values;
};

// The error text is filled in at construction, but the request counts as finished only once Fail
// or Cancel sets done.
class FailedRequest final : public HttpRequest {
public:
    explicit FailedRequest(std::string url) { m_reply.error = "offline: " + url; }
    const HttpReply& Reply() const override { return m_reply; }
    void Cancel() override {
        // A request that has finished keeps its error; cancelling it afterwards does not turn
        // "offline" into "cancelled".
        if (m_reply.done) return;
        m_reply.done = true;
        m_reply.error = "cancelled";
    }
    // Leaves the error alone, so a request cancelled before the poll still says "cancelled" after
    // it.
    void Fail() { m_reply.done = true; }

private:
    HttpReply m_reply;
};

// Get and Post return a request that has not failed yet, so a caller goes through the same wait
// for Poll as with a real reply.
class OfflineHttp final : public HttpPort {
public:
    std::shared_ptr<HttpRequest> Get(const std::string& url, double, const Headers&) override { return Queue(url); }
    std::shared_ptr<HttpRequest> Post(const std::string& url, const std::string&, double, const Headers&) override {
        return Queue(url);
    }
    void Poll() override {
        // Fail runs no callback, so m_waiting cannot change under this loop.
        for (auto& request : m_waiting) request->Fail();
        m_waiting.clear();
    }

private:
    std::shared_ptr<HttpRequest> Queue(const std::string& url) {
        auto request = std::make_shared<FailedRequest>(url);
        // The list shares ownership with the caller, so a request the caller has dropped stays
        // valid until the next Poll.
        m_waiting.push_back(request);
        return request;
    }
    std::vector<std::shared_ptr<FailedRequest>> m_waiting;
};

// Closed from the moment it is made: there is no connecting state to wait through, and nothing is
// ever sent or received.
class ClosedConnection final : public TcpConnection {
public:
    State GetState() const override { return State::Closed; }
    bool Send(std::vector<std::uint8_t>) override { return false; }
    std::vector<std::uint8_t> Drain() override { return {}; }
    std::string Error() const override { return "offline"; }
    void Close() override {}
};

class OfflineTcp final : public TcpPort {
public:
    std::unique_ptr<TcpConnection> Connect(const std::string&, int, double) override {
        return std::make_unique<ClosedConnection>();
    }
};

class LocalReachability final : public Reachability {
public:
    Kind Current() const override { return Kind::ViaLocalArea; }
};

// The callback runs inside Capture, so a caller must be ready for the answer before the call
// returns. An empty callback is skipped.
class NoCapture final : public ScreenCapture {
public:
    void Capture(const std::filesystem::path&, std::function<void(bool)> done) override {
        if (done) done(false);
    }
};

class NoUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        Log().info("would open {}", url);
        return false;
    }
};

class LocalScreenAwake final : public ScreenAwake {
public:
    void Keep(bool on) override {
        // Logs changes only, so calling this every frame with the same value stays quiet. A first
        // Keep(false) logs nothing, since the state starts as off.
        if (on != m_on) Log().info("screen kept awake: {}", on);
        m_on = on;
    }

private:
    bool m_on = false;
};

// Grants whatever is asked, an empty list included, and answers inside Request.
class GrantingPermissions final : public Permissions {
public:
    void Request(const std::vector<std::string>&, std::function<void(bool)> done) override {
        if (done) done(true);
    }
};

}  // namespace

// Each call makes a separate object owned by the caller, so two memory stores share no values.
std::unique_ptr<PreferenceStore> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }
std::unique_ptr<HttpPort> MakeOfflineHttp() { return std::make_unique<OfflineHttp>(); }
std::unique_ptr<TcpPort> MakeOfflineTcp() { return std::make_unique<OfflineTcp>(); }
std::unique_ptr<Reachability> MakeLocalReachability() { return std::make_unique<LocalReachability>(); }
std::unique_ptr<ScreenCapture> MakeNoCapture() { return std::make_unique<NoCapture>(); }
std::unique_ptr<UrlOpener> MakeNoUrlOpener() { return std::make_unique<NoUrlOpener>(); }
std::unique_ptr<Permissions> MakeGrantingPermissions() { return std::make_unique<GrantingPermissions>(); }
std::unique_ptr<ScreenAwake> MakeLocalScreenAwake() { return std::make_unique<LocalScreenAwake>(); }

}  // namespace engine
