#include "standins/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace standins {
namespace {

/// The server's threads, taking a connection only while one of them is free: the accepting thread
/// waits here instead of queueing connections without end, each holding a handle.
class BoundedThreads final : public httplib::TaskQueue {
public:
    BoundedThreads() : m_pool(kMaxConnections) {}

    void enqueue(std::function<void()> serve) override {
        {
            std::unique_lock lock(m_mutex);
            m_freed.wait(lock, [this] { return m_busy < kMaxConnections; });
            ++m_busy;
        }
        m_pool.enqueue([this, serve = std::move(serve)] {
            struct Done {
                BoundedThreads& threads;
                ~Done() { threads.Release(); }
            } done{*this};
            serve();
        });
    }

    void shutdown() override { m_pool.shutdown(); }

private:
    void Release() {
        {
            std::lock_guard lock(m_mutex);
            --m_busy;
        }
        m_freed.notify_one();
    }

    httplib::ThreadPool m_pool;
    std::mutex m_mutex;
    std::condition_variable m_freed;
    std::size_t m_busy = 0;
};

/// Seconds a client on this machine may take to send its request or read the reply.
constexpr int kTimeoutSeconds = 2;

}  // namespace

void LimitLoopbackServer(httplib::Server& server) {
    server.set_payload_max_length(kMaxRequestBodyBytes);
    server.set_keep_alive_max_count(1);
    server.set_read_timeout(kTimeoutSeconds, 0);
    server.set_write_timeout(kTimeoutSeconds, 0);
    server.new_task_queue = [] { return new BoundedThreads(); };
}

}  // namespace standins
