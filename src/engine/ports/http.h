// HTTP GET and POST with time-outs. Requests run in the background and are polled once a frame, so no
// frame waits on the network, name resolution included.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

struct HttpReply {
    bool done = false;
    /// True when a reply came (whatever its status); false for a time-out, a refused connection or a bad
    /// certificate, with `error` saying which.
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

class HttpRequest {
public:
    virtual ~HttpRequest() = default;
    virtual const HttpReply& Reply() const = 0;
    bool Done() const { return Reply().done; }
    /// Drops the request; no reply will come. A request not yet done is done at once, not ok, with the
    /// error "cancelled"; one that is done keeps its reply.
    virtual void Cancel() = 0;
};

class HttpPort {
public:
    virtual ~HttpPort() = default;
    using Headers = std::map<std::string, std::string>;
    virtual std::shared_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds,
                                             const Headers& headers = {}) = 0;
    virtual std::shared_ptr<HttpRequest> Post(const std::string& url, const std::string& body, double timeoutSeconds,
                                              const Headers& headers = {}) = 0;
    /// Advances every request; called once a frame.
    virtual void Poll() = 0;
};

}  // namespace engine
