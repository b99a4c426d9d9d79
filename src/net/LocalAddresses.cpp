// The interfaces' addresses, read from the system's list.
#include "net/LocalAddresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>

namespace net {

// Walks the system's list of interface entries once and turns each IPv4 address that passes the
// filter into dotted text, in list order and without repeats.
std::vector<std::string>
localAddresses()
{
    std::vector<std::string> found;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return found;
    }
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // An entry may come without an address, so the null test has to precede the look at its
        // family.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET || (entry->ifa_flags & IFF_UP) == 0
            || (entry->ifa_flags & IFF_LOOPBACK) != 0) {
            continue;
        }
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr
            && std::find(found.begin(), found.end(), text) == found.end()) {
            found.emplace_back(text);
        }
    }
    // The list is this function's to free once getifaddrs succeeds; found holds its own copies of
    // the text.
    freeifaddrs(list);
    return found;
}

} // namespace net
