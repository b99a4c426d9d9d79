// Messages to packets and back, with every field of a received packet checked.
#include "net/Protocol.h"

#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "net/WireReader.h"
#include "net/WireWriter.h"

namespace protocol {

namespace {

// The bits of a seat's frame byte.
// A frame's byte: the six controls, then P and leave.
constexpr std::uint8_t PAUSE_BIT = 1u << CONTROL_BITS;
// With six controls, pause is 64 and leave is 128, which fills the byte. A seventh control would
// push leave to 256, and that becomes 0 in a uint8_t.
constexpr std::uint8_t LEAVE_BIT = 1u << (CONTROL_BITS + 1);
constexpr char FIRST_PRINTABLE = ' ';
constexpr char LAST_PRINTABLE = '~';

bool
isFlag(std::uint8_t value)
{
    return value <= 1;
}

// Accepts plain ASCII from space to tilde. Bytes above 127 fail whether char is signed (they are
// negative) or not (they lie past the tilde). An empty text passes, so hasValidFields() tests for
// that itself.
bool
isPrintable(const std::string& text)
{
    for (char c : text) {
        if (c < FIRST_PRINTABLE || c > LAST_PRINTABLE) {
            return false;
        }
    }
    return true;
}

bool
isAreaSide(int side)
{
    return side >= MIN_AREA_SIDE && side <= MAX_AREA_SIDE;
}

// Tells whether count frames from first on all lie below FRAME_LIMIT. It subtracts because first +
// count could wrap round in 32 bits, and the first test keeps the subtraction from going below
// zero. Were the limit 1000, first 998 would pass with count 2 and fail with count 3.
bool
isFrameRange(std::uint32_t first, std::uint32_t count)
{
    return first < FRAME_LIMIT && count <= FRAME_LIMIT - first;
}

// What both reading and writing insist on, beyond the layout.
bool
hasValidFields(const Message& message)
{
    switch (message.type) {
    case MessageType::HELLO:
    case MessageType::HELLO_REPLY:
        return !message.hello.gameVersion.empty() && message.hello.gameVersion.size() <= MAX_VERSION_CHARS
               && isPrintable(message.hello.gameVersion);
    case MessageType::SHIP_CURSOR:
    case MessageType::SHIP_CONFIRMED:
        return content::isShipIndex(message.ship);
    case MessageType::SECTOR_CHOSEN:
    case MessageType::SECTOR_POINTED:
        return content::isSectorIndex(message.sector);
    case MessageType::PLAY_AREA:
        return isAreaSide(message.areaWidth) && isAreaSide(message.areaHeight);
    case MessageType::START_FIGHT: {
        const StartFight& start = message.start;
        // The seed has no check, since any 32-bit value will do.
        return content::isShipIndex(start.ships[players::SLOT_ONE]) && content::isShipIndex(start.ships[players::SLOT_TWO])
               && content::isSectorIndex(start.sector) && isAreaSide(start.areaWidth) && isAreaSide(start.areaHeight)
               && start.inputDelay <= MAX_INPUT_DELAY;
    }
    case MessageType::INPUT: {
        const InputBatch& input = message.input;
        // received is a count of frames, so it may equal FRAME_LIMIT, while senderFrame is a frame
        // number and must stay below it. A count of 0 is allowed: the packet still carries the
        // other two numbers.
        return input.count <= MAX_INPUT_FRAMES && input.senderFrame < FRAME_LIMIT && input.received <= FRAME_LIMIT
               && isFrameRange(input.firstFrame, input.count);
    }
    case MessageType::DIGESTS:
        // A batch without digests would say nothing, so unlike INPUT it needs at least one.
        return message.digests.count >= 1 && message.digests.count <= MAX_DIGESTS
               && isFrameRange(message.digests.firstFrame, message.digests.count);
    case MessageType::LEAVE:
        return message.frame < FRAME_LIMIT;
    case MessageType::COMPUTER_SEAT:
    case MessageType::KEEP_ALIVE:
        return true;
    }
    // There is no default case above, so a type without a case of its own ends here and is
    // refused.
    return false;
}

// The length goes into one byte before the text. write() has already had hasValidFields() hold it
// to MAX_VERSION_CHARS, the same bound that readHello() applies.
void
writeHello(WireWriter& out, const Hello& hello)
{
    out.u16(hello.protocolVersion);
    out.u8(static_cast<std::uint8_t>(hello.gameVersion.size()));
    for (char c : hello.gameVersion) {
        out.u8(static_cast<std::uint8_t>(c));
    }
    out.u64(hello.rulesDigest);
}

// False for a version text too long to hold; the rest is checked by hasValidFields.
bool
readHello(WireReader& in, Hello& hello)
{
    hello.protocolVersion = in.u16();
    const std::uint8_t length = in.u8();
    // Must come before the copy: the length is the sender's word, and text has room for
    // MAX_VERSION_CHARS only.
    if (length > MAX_VERSION_CHARS) {
        return false;
    }
    char text[MAX_VERSION_CHARS];
    in.bytes(reinterpret_cast<std::uint8_t*>(text), length);
    // text starts out uninitialised, so its characters are used only if the reader says they came.
    // Otherwise the version stays empty, and read() looks at the same flag before it judges the
    // fields.
    hello.gameVersion.assign(text, in.isOk() ? length : 0);
    hello.rulesDigest = in.u64();
    return true;
}

// Reads the fields after the type byte; false for a count too large to hold.
bool
readBody(WireReader& in, Message& out)
{
    switch (out.type) {
    case MessageType::HELLO:
        return readHello(in, out.hello);
    case MessageType::HELLO_REPLY: {
        // The raw byte is kept for isFlag(), since a bool could not tell 2 from a proper 0. A 2
        // gives BAD_FIELD, and the hello behind it is not read.
        const std::uint8_t accepted = in.u8();
        out.accepted = accepted == 1;
        return isFlag(accepted) && readHello(in, out.hello);
    }
    case MessageType::SHIP_CURSOR:
    case MessageType::SHIP_CONFIRMED:
        // Taken as it comes; hasValidFields() checks the index once the whole packet has been
        // read.
        out.ship = in.u8();
        return true;
    case MessageType::COMPUTER_SEAT: {
        const std::uint8_t on = in.u8();
        out.computerSeat = on == 1;
        return isFlag(on);
    }
    case MessageType::SECTOR_CHOSEN:
    case MessageType::SECTOR_POINTED:
        out.sector = in.u8();
        return true;
    case MessageType::PLAY_AREA:
        out.areaWidth = in.u16();
        out.areaHeight = in.u16();
        return true;
    case MessageType::START_FIGHT:
        // The order and widths have to match writeBody(). Here they make 4 + 1 + 1 + 1 + 2 + 2 + 1
        // = 12 bytes after the type byte.
        out.start.seed = in.u32();
        out.start.ships[players::SLOT_ONE] = in.u8();
        out.start.ships[players::SLOT_TWO] = in.u8();
        out.start.sector = in.u8();
        out.start.areaWidth = in.u16();
        out.start.areaHeight = in.u16();
        out.start.inputDelay = in.u8();
        return true;
    case MessageType::INPUT:
        out.input.senderFrame = in.u32();
        out.input.received = in.u32();
        out.input.firstFrame = in.u32();
        out.input.count = in.u8();
        // Checked here and not left to hasValidFields(), because the loop below fills an array of
        // fixed size.
        if (out.input.count > MAX_INPUT_FRAMES) {
            return false;
        }
        for (int i = 0; i < out.input.count; ++i) {
            out.input.frames[static_cast<std::size_t>(i)] = unpack(in.u8());
        }
        return true;
    case MessageType::DIGESTS:
        out.digests.firstFrame = in.u32();
        out.digests.count = in.u8();
        // The same early check as for INPUT; a count of 0 gets through here and is refused by
        // hasValidFields().
        if (out.digests.count > MAX_DIGESTS) {
            return false;
        }
        for (int i = 0; i < out.digests.count; ++i) {
            out.digests.digests[static_cast<std::size_t>(i)] = in.u64();
        }
        return true;
    case MessageType::LEAVE:
        out.frame = in.u32();
        return true;
    case MessageType::KEEP_ALIVE:
        return true;
    }
    return false;
}

// The mirror of readBody(): a field added, moved or widened in one must change in the other too.
// Counts are trusted to fit their arrays because write() runs hasValidFields() first.
void
writeBody(WireWriter& out, const Message& message)
{
    switch (message.type) {
    case MessageType::HELLO:
        writeHello(out, message.hello);
        break;
    case MessageType::HELLO_REPLY:
        out.u8(message.accepted ? 1 : 0);
        writeHello(out, message.hello);
        break;
    case MessageType::SHIP_CURSOR:
    case MessageType::SHIP_CONFIRMED:
        out.u8(message.ship);
        break;
    case MessageType::COMPUTER_SEAT:
        out.u8(message.computerSeat ? 1 : 0);
        break;
    case MessageType::SECTOR_CHOSEN:
    case MessageType::SECTOR_POINTED:
        out.u8(message.sector);
        break;
    case MessageType::PLAY_AREA:
        out.u16(message.areaWidth);
        out.u16(message.areaHeight);
        break;
    case MessageType::START_FIGHT:
        out.u32(message.start.seed);
        out.u8(message.start.ships[players::SLOT_ONE]);
        out.u8(message.start.ships[players::SLOT_TWO]);
        out.u8(message.start.sector);
        out.u16(message.start.areaWidth);
        out.u16(message.start.areaHeight);
        out.u8(message.start.inputDelay);
        break;
    case MessageType::INPUT:
        out.u32(message.input.senderFrame);
        out.u32(message.input.received);
        out.u32(message.input.firstFrame);
        out.u8(message.input.count);
        for (int i = 0; i < message.input.count; ++i) {
            out.u8(pack(message.input.frames[static_cast<std::size_t>(i)]));
        }
        break;
    case MessageType::DIGESTS:
        out.u32(message.digests.firstFrame);
        out.u8(message.digests.count);
        for (int i = 0; i < message.digests.count; ++i) {
            out.u64(message.digests.digests[static_cast<std::size_t>(i)]);
        }
        break;
    case MessageType::LEAVE:
        out.u32(message.frame);
        break;
    case MessageType::KEEP_ALIVE:
        break;
    }
}

} // namespace

// The order of the checks decides which error is told. Running out of data comes first, because
// fields read past the end mean nothing. A bad field comes before trailing bytes, because a count
// too large stops readBody() early and leaves bytes over that are not the real trouble.
ReadError
read(const std::uint8_t* data, std::size_t size, Message& out)
{
    if (size == 0) {
        return ReadError::EMPTY;
    }
    if (size > MAX_PACKET_BYTES) {
        return ReadError::OVERSIZED;
    }
    WireReader in(data, size);
    const std::uint8_t type = in.u8();
    if (type < FIRST_TYPE || type > LAST_TYPE) {
        return ReadError::UNKNOWN_TYPE;
    }
    // Only this type's fields are filled in. A Message used again keeps old values in the others,
    // so callers must look at the type first.
    out.type = static_cast<MessageType>(type);
    const bool countsFit = readBody(in, out);
    if (!in.isOk()) {
        return ReadError::TRUNCATED;
    }
    if (!countsFit || !hasValidFields(out)) {
        return ReadError::BAD_FIELD;
    }
    return in.atEnd() ? ReadError::NONE : ReadError::TRAILING_BYTES;
}

std::size_t
write(const Message& message, std::uint8_t* out, std::size_t capacity)
{
    if (!hasValidFields(message)) {
        return 0;
    }
    // Capped at MAX_PACKET_BYTES even when the caller's buffer is larger, as read() would refuse a
    // longer packet as OVERSIZED.
    WireWriter writer(out, capacity < MAX_PACKET_BYTES ? capacity : MAX_PACKET_BYTES);
    writer.u8(static_cast<std::uint8_t>(message.type));
    writeBody(writer, message);
    return writer.size();
}

// The phrases are made to end a sentence, as in the session's log line "after 16 broken packets,
// the last a truncated packet."
const char*
describe(ReadError error)
{
    switch (error) {
    case ReadError::NONE:
        return "no error";
    case ReadError::EMPTY:
        return "an empty packet";
    case ReadError::OVERSIZED:
        return "an oversized packet";
    case ReadError::UNKNOWN_TYPE:
        return "a packet of an unknown type";
    case ReadError::TRUNCATED:
        return "a truncated packet";
    case ReadError::BAD_FIELD:
        return "a packet with a field out of range";
    case ReadError::TRAILING_BYTES:
        return "a packet with bytes after its end";
    }
    return "a broken packet";
}

// Puts the controls in the low bits and the two commands above them. Control bits of 5 with pause
// pressed give 5 + 64 = 69; with leave as well, 197.
std::uint8_t
pack(const SeatFrame& frame)
{
    std::uint8_t bits = static_cast<std::uint8_t>(controlBits(frame.controls));
    bits |= frame.pausePressed ? PAUSE_BIT : 0;
    bits |= frame.leave ? LEAVE_BIT : 0;
    return bits;
}

// Each of the 256 byte values gives a frame, which is why hasValidFields() has no check on the
// frames of an INPUT message.
SeatFrame
unpack(std::uint8_t bits)
{
    SeatFrame frame;
    frame.controls = controlsFromBits(bits);
    frame.pausePressed = (bits & PAUSE_BIT) != 0;
    frame.leave = (bits & LEAVE_BIT) != 0;
    return frame;
}

// Tells only the first difference. The rules digest comes last, so differing game data is named
// only between machines whose two versions agree. Both machines' numbers are shown where they
// would help a player; the digests are not.
std::string
refusal(const Hello& mine, const Hello& theirs)
{
    if (theirs.protocolVersion != mine.protocolVersion) {
        return "The other player's game speaks network version " + std::to_string(theirs.protocolVersion)
               + ", this one speaks " + std::to_string(mine.protocolVersion);
    }
    if (theirs.gameVersion != mine.gameVersion) {
        return "The other player runs version " + theirs.gameVersion + ", this is version " + mine.gameVersion;
    }
    if (theirs.rulesDigest != mine.rulesDigest) {
        return "The other player's game data differs from this one's";
    }
    return "";
}

} // namespace protocol
