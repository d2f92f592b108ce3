#include "engine/host/network.h"

#include <ifaddrs.h>
#include <net/if.h>

bool Network::reachable() {
    if (const std::optional<bool> scripted = Instance()->scripted) return *scripted;

    ifaddrs* interfaces = nullptr;
    // A system that will not tell is given the benefit of the doubt.
    if (getifaddrs(&interfaces) != 0) return true;
    bool anyUp = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        anyUp |= (entry->ifa_flags & IFF_UP) != 0;
    }
    freeifaddrs(interfaces);
    return anyUp;
}
