// Reading the other machine's address as typed on the join screen or given on the
// command line.
#include "net/NetAddress.h"

#include <gtest/gtest.h>

namespace {

// Feeds one table of address texts to both parsers and compares each answer with its row.
// parseTyped() takes only dotted numbers, while parse() also takes host names; both fill in a
// NetAddress passed by the caller and return whether the text was good. The last test checks the
// character filter separately.
struct Case {
    const char* text;
    bool typed;
    bool commandLine;
    const char* host;
    std::uint16_t port;
};

const Case CASES[] = {
    {"192.168.1.20", true, true, "192.168.1.20", NetAddress::DEFAULT_PORT},
    {"10.0.0.1:5000", true, true, "10.0.0.1", 5000},
    {"255.255.255.255:65535", true, true, "255.255.255.255", 65535},
    {"127.0.0.1:1", true, true, "127.0.0.1", 1},
    {"localhost:6000", false, true, "localhost", 6000},
    {"duel-box.example.org", false, true, "duel-box.example.org", NetAddress::DEFAULT_PORT},
    {"", false, false, "", 0},
    {":5000", false, false, "", 0},
    {"10.0.0.1:", false, false, "", 0},
    {"10.0.0.1:0", false, false, "", 0},
    {"10.0.0.1:65536", false, false, "", 0},
    {"10.0.0.1:123456", false, false, "", 0},
    {"10.0.0.1:50:00", false, false, "", 0},
    {"10.0.0.256", false, false, "", 0},
    {"10.0.0", false, false, "", 0},
    {"10.0.0.1.5", false, false, "", 0},
    {"10..0.1", false, false, "", 0},
    {"0010.0.0.1", false, false, "", 0},
    {"-bad.example", false, false, "", 0},
    {"a b", false, false, "", 0},
    {"host;rm", false, false, "", 0},
};

TEST(NetAddress, TypedAddressesAreNumbersAndTheCommandLineTakesNames)
{
    for (const Case& one : CASES) {
        SCOPED_TRACE(one.text);
        // Starting values no row expects, so a parser that writes before refusing gives itself
        // away.
        NetAddress typed{"untouched", 7};
        EXPECT_EQ(NetAddress::parseTyped(one.text, typed), one.typed);
        NetAddress given{"untouched", 7};
        ASSERT_EQ(NetAddress::parse(one.text, given), one.commandLine);
        if (one.commandLine) {
            EXPECT_EQ(given.host, one.host);
            EXPECT_EQ(given.port, one.port);
        } else {
            EXPECT_EQ(given.host, "untouched");
            EXPECT_EQ(typed.host, "untouched");
        }
    }
}

TEST(NetAddress, TheJoinScreenTakesDigitsDotsAndTheColonOnly)
{
    // Covers ASCII except the terminating zero, and stops at 127 because larger values may turn
    // negative as a char.
    for (int c = 1; c < 128; ++c) {
        const bool wanted = (c >= '0' && c <= '9') || c == '.' || c == ':';
        EXPECT_EQ(NetAddress::isTypedCharacter(static_cast<char>(c)), wanted) << c;
    }
}

} // namespace
