// Asks the home router, by UPnP, to pass the host's UDP port through to this machine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct PortOpening {
    bool opened = false;
    // The router's public address, for the other player to join; empty when unknown.
    std::string publicAddress;
    // What the host's screen says: the address to give, or the port to forward.
    std::string advice;
};

// Holds the router's opening until it is destroyed, which closes it again.
class PortOpener final {
public:
    // How long to listen for a router's answer; with none, open() gives up after this.
    static constexpr int DEFAULT_SEARCH_MS = 1000;

    struct Options {
        int searchMs = DEFAULT_SEARCH_MS;
        // The address of the network interface to search from; empty for the usual one.
        std::string searchInterface;
    };

    PortOpener();
    ~PortOpener();
    PortOpener(const PortOpener&) = delete;
    PortOpener& operator=(const PortOpener&) = delete;

    // Tries once; never fails harder than saying which port to forward.
    PortOpening open(std::uint16_t port, const Options& options);

private:
    void closeOpening();

    struct Router;
    std::unique_ptr<Router> router;
    std::uint16_t openedPort = 0;
};
