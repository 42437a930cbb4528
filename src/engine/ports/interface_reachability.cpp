// Whether the network may be reached: some interface other than loopback is up and has an address.
// It says nothing of whether a given server answers; the callers find that out by asking it.
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "engine/log.h"
#include "engine/ports/machine.h"

namespace engine {
namespace {

class InterfaceReachability final : public Reachability {
public:
    Kind Current() const override {
        ifaddrs* interfaces = nullptr;
        if (getifaddrs(&interfaces) != 0) {
            Log().warn("cannot list the network interfaces; taking the network as unreachable");
            return Kind::NotReachable;
        }
        const Kind kind = ReachabilityOf(interfaces);
        freeifaddrs(interfaces);
        return kind;
    }
};

class LoopbackReachability final : public Reachability {
public:
    Kind Current() const override { return Kind::ViaLocalArea; }
};

}  // namespace

Reachability::Kind ReachabilityOf(const ifaddrs* interfaces) {
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr) continue;
        const int family = entry->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = entry->ifa_flags;
        if ((flags & IFF_LOOPBACK) != 0 || (flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0) continue;
        return Reachability::Kind::ViaLocalArea;
    }
    return Reachability::Kind::NotReachable;
}

std::unique_ptr<Reachability> MakeInterfaceReachability() { return std::make_unique<InterfaceReachability>(); }

std::unique_ptr<Reachability> MakeLoopbackReachability() { return std::make_unique<LoopbackReachability>(); }

}  // namespace engine
