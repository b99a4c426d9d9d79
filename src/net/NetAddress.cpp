// Reading the other machine's address from what a person typed.
#include "net/NetAddress.h"

namespace {

// Checks an address as text and splits it into host and port, without looking the host up. Both
// parsers go through split and differ only in the host check they hand it. Results are written
// after the last check has passed, so a failed parse leaves the caller's value as it was.
constexpr int IPV4_PARTS = 4;
constexpr int MAX_PART = 255;
constexpr int MAX_PART_DIGITS = 3;
constexpr long MAX_PORT = 65535;
constexpr std::size_t MAX_PORT_DIGITS = 5;
// The longest host name the name system allows.
constexpr std::size_t MAX_HOST_CHARS = 253;

bool
isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool
isDottedQuad(const std::string& text)
{
    int parts = 0;
    std::size_t at = 0;
    while (parts < IPV4_PARTS) {
        int value = 0;
        int digits = 0;
        // Reads at most one digit too many: 1234 is refused for its length, and value stays far
        // from overflowing.
        while (at < text.size() && isDigit(text[at]) && digits < MAX_PART_DIGITS + 1) {
            value = value * 10 + (text[at] - '0');
            ++digits;
            ++at;
        }
        if (digits == 0 || digits > MAX_PART_DIGITS || value > MAX_PART) {
            return false;
        }
        ++parts;
        // Only the first three parts need a dot after them, so "1.2.3.4." stops at its last dot
        // and fails the length test at the end.
        if (parts < IPV4_PARTS) {
            if (at >= text.size() || text[at] != '.') {
                return false;
            }
            ++at;
        }
    }
    return at == text.size();
}

bool
isHostName(const std::string& text)
{
    if (text.empty() || text.size() > MAX_HOST_CHARS || text.front() == '-' || text.front() == '.') {
        return false;
    }
    bool hasLetter = false;
    for (char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !isDigit(c) && c != '.' && c != '-') {
            return false;
        }
        hasLetter = hasLetter || letter;
    }
    // Numbers and dots alone are an address, and were not a good one.
    return hasLetter;
}

// Splits "HOST[:PORT]", checking the host with isHost.
template <typename HostCheck>
bool
split(const std::string& text, NetAddress& out, HostCheck isHost)
{
    const std::size_t colon = text.find(':');
    // With no colon, substr takes the whole text. With two, the second lands in the port text,
    // where parsePort refuses it.
    const std::string host = text.substr(0, colon);
    std::uint16_t port = NetAddress::DEFAULT_PORT;
    if (colon != std::string::npos && !NetAddress::parsePort(text.substr(colon + 1), port)) {
        return false;
    }
    if (!isHost(host)) {
        return false;
    }
    out.host = host;
    out.port = port;
    return true;
}

} // namespace

bool
NetAddress::isTypedCharacter(char c)
{
    return isDigit(c) || c == '.' || c == ':';
}

bool
NetAddress::parseTyped(const std::string& text, NetAddress& out)
{
    return split(text, out, isDottedQuad);
}

bool
NetAddress::parse(const std::string& text, NetAddress& out)
{
    return split(text, out, [](const std::string& host) { return isDottedQuad(host) || isHostName(host); });
}

bool
NetAddress::parsePort(const std::string& text, std::uint16_t& out)
{
    // Five digits keep value below 100000, which a long holds. Leading zeros count as digits:
    // 00080 gives port 80, while 000080 is refused.
    if (text.empty() || text.size() > MAX_PORT_DIGITS) {
        return false;
    }
    long value = 0;
    for (char c : text) {
        if (!isDigit(c)) {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > MAX_PORT) {
        return false;
    }
    out = static_cast<std::uint16_t>(value);
    return true;
}

std::string
NetAddress::toString() const
{
    return host + ":" + std::to_string(port);
}
