// The router's port opening, through miniupnpc.
#include "net/PortOpener.h"

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>

namespace {

// Finds a home router on the local network, asks it to pass one UDP port to this machine, and
// takes that back later. open() drops an earlier opening, searches, asks, and keeps the router and
// port only on success; closeOpening(), which the destructor also runs, uses those two to undo it.
// Until the router has agreed, a failure returns a result that still advises forwarding the port
// by hand.
constexpr const char* PROTOCOL = "UDP";
constexpr const char* DESCRIPTION = "Voidarc online duel";
// Routers drop the opening after this many seconds; 0 keeps it until closed.
constexpr const char* LEASE_SECONDS = "0";
constexpr unsigned char SEARCH_TTL = 2;
constexpr int IGD_CONNECTED = 1;
// Only home routers are asked for: each kind asked for waits out the whole search
// when nothing answers, and routers of the second kind answer for the first too.
constexpr const char* const ROUTER_KINDS[] = {"urn:schemas-upnp-org:device:InternetGatewayDevice:1", nullptr};
constexpr std::size_t ADDRESS_TEXT = 64;

std::string
forwardAdvice(std::uint16_t port)
{
    return "Forward UDP port " + std::to_string(port) + " on your router to this machine";
}

} // namespace

// Defined here so that the header needs nothing of miniupnpc. The empty braces leave null
// pointers, which FreeUPNPUrls() accepts when the search filled in nothing.
struct PortOpener::Router {
    UPNPUrls urls{};
    IGDdatas data{};
};

PortOpener::PortOpener() = default;

// Has to stand below Router: unique_ptr needs the full type to delete it.
PortOpener::~PortOpener()
{
    closeOpening();
}

void
PortOpener::closeOpening()
{
    if (router == nullptr) {
        return;
    }
    if (openedPort != 0) {
        const std::string port = std::to_string(openedPort);
        // Uses the control URL, so it must come before FreeUPNPUrls(). Its result is ignored: the
        // port is forgotten either way.
        UPNP_DeletePortMapping(router->urls.controlURL, router->data.first.servicetype, port.c_str(), PROTOCOL,
                               nullptr);
        openedPort = 0;
    }
    FreeUPNPUrls(&router->urls);
    router.reset();
}

PortOpening
PortOpener::open(std::uint16_t port, const Options& options)
{
    closeOpening();
    PortOpening result;
    result.advice = forwardAdvice(port);

    int error = 0;
    const char* searchFrom = options.searchInterface.empty() ? nullptr : options.searchInterface.c_str();
    UPNPDev* devices = upnpDiscoverDevices(ROUTER_KINDS, options.searchMs, searchFrom, nullptr, UPNP_LOCAL_PORT_ANY, 0,
                                           SEARCH_TTL, &error, 0);
    if (devices == nullptr) {
        return result;
    }
    auto found = std::make_unique<Router>();
    char lanAddress[ADDRESS_TEXT] = {};
    const int igd = UPNP_GetValidIGD(devices, &found->urls, &found->data, lanAddress, sizeof lanAddress);
    freeUPNPDevlist(devices);
    if (igd != IGD_CONNECTED) {
        FreeUPNPUrls(&found->urls);
        return result;
    }
    const std::string portText = std::to_string(port);
    if (UPNP_AddPortMapping(found->urls.controlURL, found->data.first.servicetype, portText.c_str(), portText.c_str(),
                            lanAddress, DESCRIPTION, PROTOCOL, nullptr, LEASE_SECONDS)
        != UPNPCOMMAND_SUCCESS) {
        FreeUPNPUrls(&found->urls);
        return result;
    }
    // Kept only from here on, so a router held by the object is one with an opening to close.
    router = std::move(found);
    openedPort = port;
    result.opened = true;
    char external[ADDRESS_TEXT] = {};
    // Not learning the address does not undo the opening; the advice then names just the port.
    if (UPNP_GetExternalIPAddress(router->urls.controlURL, router->data.first.servicetype, external)
            == UPNPCOMMAND_SUCCESS
        && external[0] != '\0') {
        result.publicAddress = std::string(external) + ":" + portText;
        result.advice = "The other player joins " + result.publicAddress;
    } else {
        result.advice = "The router opened UDP port " + portText + " to this machine";
    }
    return result;
}
