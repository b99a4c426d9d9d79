// The wire format: every message reads back as written, and every kind of broken
// packet is refused for the reason it is broken.
#include "net/Protocol.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using protocol::Message;
using protocol::MessageType;
using protocol::ReadError;

// Builds messages, turns them into bytes and reads them back, then damages good packets one way at
// a time to see which ReadError comes out. The small builders fill a Message, bytesOf() encodes
// it, and same() compares what was read with what was written. cut(), with() and plus() work on
// copies of good bytes, so one packet can serve many broken cases. The remaining tests cover the
// writer's own refusals and the text shown when two machines differ.
std::vector<std::uint8_t>
bytesOf(const Message& message)
{
    std::vector<std::uint8_t> bytes(protocol::MAX_PACKET_BYTES);
    // write() returns the number of bytes used, and 0 when it refuses, so a refused message comes
    // back as an empty vector.
    bytes.resize(protocol::write(message, bytes.data(), bytes.size()));
    return bytes;
}

Message
hello(MessageType type)
{
    Message message;
    message.type = type;
    message.hello.gameVersion = "1.4.2";
    // Eight different bytes, so a lost or swapped byte changes the value read back.
    message.hello.rulesDigest = 0x0123456789ABCDEFull;
    // Only a HELLO_REPLY carries this; same() ignores it for a plain HELLO.
    message.accepted = true;
    return message;
}

Message
input(int count)
{
    Message message;
    message.type = MessageType::INPUT;
    // These frame numbers are above 65535, so they would not survive a field of two bytes.
    message.input.senderFrame = 70000;
    message.input.received = 69990;
    message.input.firstFrame = 69995;
    message.input.count = static_cast<std::uint8_t>(count);
    for (int i = 0; i < count; ++i) {
        // Spreads the controls over the frames so that neighbours differ: frame 1 is 37, frame 6
        // is 222, and frame 7 is 259, which wraps to 3.
        message.input.frames[static_cast<std::size_t>(i)] = protocol::unpack(static_cast<std::uint8_t>(i * 37));
    }
    return message;
}

Message
start()
{
    Message message;
    message.type = MessageType::START_FIGHT;
    // Ship 11 and sector 5 are the highest values allowed, as the broken cases below refuse 12 and
    // 6.
    message.start = {0xDEADBEEFu, {{11, 0}}, 5, 1024, 768, 3};
    return message;
}

Message
digests(int count)
{
    Message message;
    message.type = MessageType::DIGESTS;
    message.digests.firstFrame = 1234;
    message.digests.count = static_cast<std::uint8_t>(count);
    for (int i = 0; i < count; ++i) {
        // Each digest is the one before it shifted by one bit, so digests read in the wrong order
        // do not compare equal.
        message.digests.digests[static_cast<std::size_t>(i)] = 0xF00Dull << i;
    }
    return message;
}

// Fills the fields of all the small messages at once, so one builder serves many types. Each type
// sends only its own field, and the rest never reach the wire.
Message
simple(MessageType type)
{
    Message message;
    message.type = type;
    message.ship = 7;
    message.sector = 5;
    message.computerSeat = true;
    message.frame = 4321;
    message.areaWidth = 1440;
    message.areaHeight = 900;
    return message;
}

// Compares only what the given type carries. A field by field check of the whole Message would
// fail, because simple() also sets values that are not sent and the reader cannot restore them. A
// new message type needs its own case here, or it ends at the final false.
bool
same(const Message& a, const Message& b)
{
    if (a.type != b.type) {
        return false;
    }
    switch (a.type) {
    case MessageType::HELLO_REPLY:
        if (a.accepted != b.accepted) {
            return false;
        }
        // A reply is a hello with an answer in front, so the hello fields still have to be
        // compared.
        [[fallthrough]];
    case MessageType::HELLO:
        return a.hello.protocolVersion == b.hello.protocolVersion && a.hello.gameVersion == b.hello.gameVersion
               && a.hello.rulesDigest == b.hello.rulesDigest;
    case MessageType::SHIP_CURSOR:
    case MessageType::SHIP_CONFIRMED:
        return a.ship == b.ship;
    case MessageType::COMPUTER_SEAT:
        return a.computerSeat == b.computerSeat;
    case MessageType::SECTOR_CHOSEN:
    case MessageType::SECTOR_POINTED:
        return a.sector == b.sector;
    case MessageType::PLAY_AREA:
        return a.areaWidth == b.areaWidth && a.areaHeight == b.areaHeight;
    case MessageType::START_FIGHT:
        return a.start.seed == b.start.seed && a.start.ships == b.start.ships && a.start.sector == b.start.sector
               && a.start.areaWidth == b.start.areaWidth && a.start.areaHeight == b.start.areaHeight
               && a.start.inputDelay == b.start.inputDelay;
    case MessageType::INPUT:
        if (a.input.senderFrame != b.input.senderFrame || a.input.received != b.input.received
            || a.input.firstFrame != b.input.firstFrame || a.input.count != b.input.count) {
            return false;
        }
        // The counts are known to be equal here, so one bound serves both messages.
        for (int i = 0; i < a.input.count; ++i) {
            if (a.input.frames[static_cast<std::size_t>(i)] != b.input.frames[static_cast<std::size_t>(i)]) {
                return false;
            }
        }
        return true;
    case MessageType::DIGESTS:
        // The count is compared before the digests, so std::equal runs only when both hold the
        // same number of them.
        return a.digests.firstFrame == b.digests.firstFrame && a.digests.count == b.digests.count
               && std::equal(a.digests.digests.begin(), a.digests.digests.begin() + a.digests.count,
                             b.digests.digests.begin());
    case MessageType::LEAVE:
        return a.frame == b.frame;
    case MessageType::KEEP_ALIVE:
        return true;
    }
    return false;
}

TEST(Protocol, EveryMessageReadsBackAsWritten)
{
    const Message messages[] = {
        hello(MessageType::HELLO), hello(MessageType::HELLO_REPLY), simple(MessageType::SHIP_CURSOR),
        simple(MessageType::SHIP_CONFIRMED), simple(MessageType::COMPUTER_SEAT), simple(MessageType::SECTOR_CHOSEN),
        start(), input(0), input(protocol::MAX_INPUT_FRAMES), digests(1), digests(protocol::MAX_DIGESTS),
        simple(MessageType::LEAVE), simple(MessageType::KEEP_ALIVE), simple(MessageType::SECTOR_POINTED),
        simple(MessageType::PLAY_AREA),
    };
    for (const Message& message : messages) {
        SCOPED_TRACE(static_cast<int>(message.type));
        const std::vector<std::uint8_t> bytes = bytesOf(message);
        ASSERT_FALSE(bytes.empty());
        EXPECT_LE(bytes.size(), protocol::MAX_PACKET_BYTES);
        // New for each message, so nothing read earlier can make a later comparison pass.
        Message read;
        ASSERT_EQ(protocol::read(bytes.data(), bytes.size(), read), ReadError::NONE);
        EXPECT_TRUE(same(message, read));
    }
}

TEST(Protocol, FieldsGoLittleEndianWithNoPadding)
{
    Message leave = simple(MessageType::LEAVE);
    leave.frame = 0x00C0FFEEu;
    // The lowest byte goes first: 0x00C0FFEE becomes EE, FF, C0, 00 after the type byte, five
    // bytes in all.
    EXPECT_EQ(bytesOf(leave), (std::vector<std::uint8_t>{static_cast<std::uint8_t>(MessageType::LEAVE), 0xEE, 0xFF,
                                                          0xC0, 0x00}));
    // A frame's six controls and two commands fill one byte.
    EXPECT_EQ(bytesOf(input(protocol::MAX_INPUT_FRAMES)).size(), 1u + 4 + 4 + 4 + 1 + protocol::MAX_INPUT_FRAMES);
}

TEST(Protocol, EveryByteOfASeatsFrameMeansOneFrame)
{
    for (int bits = 0; bits < 256; ++bits) {
        // Getting all 256 values back means that no two bytes unpack to the same frame and no bit
        // is dropped.
        EXPECT_EQ(protocol::pack(protocol::unpack(static_cast<std::uint8_t>(bits))), bits);
    }
    protocol::SeatFrame frame;
    frame.controls.special = true;
    frame.pausePressed = true;
    EXPECT_EQ(protocol::unpack(protocol::pack(frame)), frame);
}

// Takes a good packet and breaks it.
struct Breakage {
    const char* name;
    std::vector<std::uint8_t> bytes;
    ReadError expected;
};

std::vector<std::uint8_t>
cut(std::vector<std::uint8_t> bytes, std::size_t drop)
{
    // The drop must not be larger than the packet: the subtraction is unsigned and would wrap to a
    // huge size.
    bytes.resize(bytes.size() - drop);
    return bytes;
}

std::vector<std::uint8_t>
with(std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value)
{
    // at() throws on an offset outside the packet, so a wrong offset in the table fails loudly
    // instead of writing past the end.
    bytes.at(at) = value;
    return bytes;
}

std::vector<std::uint8_t>
plus(std::vector<std::uint8_t> bytes, std::size_t extra)
{
    bytes.resize(bytes.size() + extra, 0);
    return bytes;
}

TEST(Protocol, BrokenPacketsAreRefusedForWhatIsWrong)
{
    // 17 bytes: type, two for the protocol version, the length, five characters and eight for the
    // digest. Cutting 1 therefore ends inside the digest, and cutting 10 leaves three of the five
    // characters.
    const std::vector<std::uint8_t> helloBytes = bytesOf(hello(MessageType::HELLO));
    // The answer sits right after the type, at byte 1, where only 0 and 1 have a meaning.
    const std::vector<std::uint8_t> replyBytes = bytesOf(hello(MessageType::HELLO_REPLY));
    // 14 bytes of header and three frames. A count of 4 asks for a byte that is not there, and a
    // count of 2 leaves one over. Byte 12 is the highest byte of the first frame's number, so 0x40
    // there lifts it above a thousand million.
    const std::vector<std::uint8_t> inputBytes = bytesOf(input(3));
    // 13 bytes, the last being the input delay, so cutting 1 removes just that. Writing 1 and 0 to
    // bytes 8 and 9 makes the width 1.
    const std::vector<std::uint8_t> startBytes = bytesOf(start());
    // 22 bytes: type, four for the first frame, the count and two digests of eight. The case that
    // counts none also cuts those 16 bytes, so the length agrees with the count and only the zero
    // itself is wrong.
    const std::vector<std::uint8_t> digestBytes = bytesOf(digests(2));
    // Offsets: a hello's version length is byte 3; an input's count byte 13; a start's
    // first ship byte 5, its sector 7, its width 8 and 9, its delay 12; a digest
    // batch's count byte 5.
    const Breakage cases[] = {
        {"empty", {}, ReadError::EMPTY},
        {"oversized", std::vector<std::uint8_t>(protocol::MAX_PACKET_BYTES + 1, 8), ReadError::OVERSIZED},
        {"type 0", {0}, ReadError::UNKNOWN_TYPE},
        {"type past the last", {protocol::LAST_TYPE + 1}, ReadError::UNKNOWN_TYPE},
        {"hello cut in its digest", cut(helloBytes, 1), ReadError::TRUNCATED},
        {"hello cut in its version", cut(helloBytes, 10), ReadError::TRUNCATED},
        {"hello with an empty version", with(helloBytes, 3, 0), ReadError::BAD_FIELD},
        {"hello with a version longer than allowed", with(helloBytes, 3, protocol::MAX_VERSION_CHARS + 1),
         ReadError::BAD_FIELD},
        {"hello with an unprintable version", with(helloBytes, 4, 7), ReadError::BAD_FIELD},
        {"hello with trailing bytes", plus(helloBytes, 1), ReadError::TRAILING_BYTES},
        {"reply neither yes nor no", with(replyBytes, 1, 2), ReadError::BAD_FIELD},
        {"ship out of range", {static_cast<std::uint8_t>(MessageType::SHIP_CURSOR), 12}, ReadError::BAD_FIELD},
        {"ship missing", {static_cast<std::uint8_t>(MessageType::SHIP_CONFIRMED)}, ReadError::TRUNCATED},
        {"computer seat neither on nor off", {static_cast<std::uint8_t>(MessageType::COMPUTER_SEAT), 2},
         ReadError::BAD_FIELD},
        {"sector out of range", {static_cast<std::uint8_t>(MessageType::SECTOR_CHOSEN), 6}, ReadError::BAD_FIELD},
        {"start with a ship out of range", with(startBytes, 5, 200), ReadError::BAD_FIELD},
        {"start with a sector out of range", with(startBytes, 7, 6), ReadError::BAD_FIELD},
        {"start with a tiny area", with(with(startBytes, 8, 1), 9, 0), ReadError::BAD_FIELD},
        {"start with a huge input delay", with(startBytes, 12, protocol::MAX_INPUT_DELAY + 1), ReadError::BAD_FIELD},
        {"start cut", cut(startBytes, 1), ReadError::TRUNCATED},
        {"input with more frames than it holds", with(inputBytes, 13, 4), ReadError::TRUNCATED},
        {"input with fewer frames than it holds", with(inputBytes, 13, 2), ReadError::TRAILING_BYTES},
        {"input past the frame limit", with(inputBytes, 12, 0x40), ReadError::BAD_FIELD},
        {"input counting past the most a packet carries", with(inputBytes, 13, protocol::MAX_INPUT_FRAMES + 1),
         ReadError::BAD_FIELD},
        {"digests counting none", with(cut(digestBytes, 16), 5, 0), ReadError::BAD_FIELD},
        {"digests counting too many", with(digestBytes, 5, protocol::MAX_DIGESTS + 1), ReadError::BAD_FIELD},
        {"digests cut", cut(digestBytes, 3), ReadError::TRUNCATED},
        {"pointed sector out of range", {static_cast<std::uint8_t>(MessageType::SECTOR_POINTED), 6},
         ReadError::BAD_FIELD},
        {"play area too wide", {static_cast<std::uint8_t>(MessageType::PLAY_AREA), 0x01, 0x40, 0x00, 0x03},
         ReadError::BAD_FIELD},
        {"play area cut", {static_cast<std::uint8_t>(MessageType::PLAY_AREA), 0x00, 0x04}, ReadError::TRUNCATED},
        {"keep-alive with a body", {static_cast<std::uint8_t>(MessageType::KEEP_ALIVE), 0}, ReadError::TRAILING_BYTES},
    };
    for (const Breakage& one : cases) {
        SCOPED_TRACE(one.name);
        Message read;
        // For the empty case data() may be null, so the reader has to look at the size before it
        // touches the bytes.
        EXPECT_EQ(protocol::read(one.bytes.data(), one.bytes.size(), read), one.expected);
    }
}

TEST(Protocol, NothingTheReaderWouldRefuseIsWritten)
{
    Message longVersion = hello(MessageType::HELLO);
    // One character more than the reader allows, so the length alone is at fault.
    longVersion.hello.gameVersion.assign(protocol::MAX_VERSION_CHARS + 1, '1');
    Message badShip = start();
    badShip.start.ships[1] = 12;
    // A batch of none is refused, unlike an input with no frames, which is a valid message.
    Message noDigests = digests(0);
    Message tooMany = input(0);
    // Only the count is raised by hand. Asking input() for that many would have the builder itself
    // store more frames than a packet carries.
    tooMany.input.count = protocol::MAX_INPUT_FRAMES + 1;
    std::uint8_t bytes[protocol::MAX_PACKET_BYTES];
    for (const Message& message : {longVersion, badShip, noDigests, tooMany}) {
        EXPECT_EQ(protocol::write(message, bytes, sizeof bytes), 0u);
    }
    // Nor what does not fit the room given.
    EXPECT_EQ(protocol::write(input(protocol::MAX_INPUT_FRAMES), bytes, 20), 0u);
}

TEST(Protocol, ARefusalNamesWhatDiffers)
{
    const protocol::Hello mine{protocol::VERSION, "1.4.2", 77};
    struct Case {
        protocol::Hello theirs;
        const char* expected;
    };
    // An empty text means the two agree. The last row differs in all three fields and names only
    // the network version, as the others mean little when the machines speak differently. Its 3
    // and 2 are written out, so the text has to change along with protocol::VERSION.
    const Case cases[] = {
        {{protocol::VERSION, "1.4.2", 77}, ""},
        {{protocol::VERSION, "1.5.0", 77}, "The other player runs version 1.5.0, this is version 1.4.2"},
        {{protocol::VERSION, "1.4.2", 78}, "The other player's game data differs from this one's"},
        {{protocol::VERSION + 1, "2.0.0", 78}, "The other player's game speaks network version 3, this one speaks 2"},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(protocol::refusal(mine, one.theirs), one.expected);
    }
}

} // namespace
