// Where the other machine is: a host and a UDP port, as typed or given on the command line.
#pragma once

#include <cstdint>
#include <string>

struct NetAddress {
    // The port a host listens on unless told otherwise.
    static constexpr std::uint16_t DEFAULT_PORT = 47017;

    std::string host;
    std::uint16_t port = DEFAULT_PORT;

    // Whether the join screen takes this key into the address: digits, dots and the colon.
    static bool isTypedCharacter(char c);
    // An address as a player types it: four numbers 0 to 255 joined by dots, and
    // optionally a colon and a port. False (out untouched) for anything else.
    static bool parseTyped(const std::string& text, NetAddress& out);
    // As parseTyped, or a host name (letters, digits, dots and hyphens), for the
    // command line.
    static bool parse(const std::string& text, NetAddress& out);
    // A port from 1 to 65535 in plain digits.
    static bool parsePort(const std::string& text, std::uint16_t& out);

    std::string toString() const;
};
