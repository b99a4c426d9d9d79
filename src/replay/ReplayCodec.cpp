// Writing and reading the record's file layout.
#include "replay/ReplayCodec.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "base/ErrorLog.h"
#include "base/ToString.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "replay/RunReader.h"

namespace {

using replay::ReplayRecord;

// Opens each record. The array's size of 8 is also how many bytes decode reads back before
// comparing.
constexpr std::array<std::uint8_t, 8> FORMAT_TAG{'V', 'O', 'I', 'D', 'A', 'R', 'C', 0};
// The length goes into one byte, so 255 is the most it can state.
constexpr std::size_t LONGEST_VERSION = 255;
constexpr std::int32_t LARGEST_SIDE_PX = 16384;
constexpr int BITS_PER_BYTE = 8;
constexpr std::uint64_t BYTE_MASK = 0xFF;
constexpr std::uint64_t CHECK_OFFSET = 0xCBF29CE484222325ull;
constexpr std::uint64_t CHECK_PRIME = 0x100000001B3ull;
constexpr std::size_t CHECK_BYTES = 8;

// Appends fields to a vector it only refers to. The vector must outlive the writer, and encode
// reads the same vector afterwards to compute the check value over what was written.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out)
        : bytes(out)
    {
    }
    // Writes the lowest byte first, whatever the machine's own byte order: put(0x0102, 2) appends
    // 0x02, then 0x01. Bits above byteCount bytes are dropped without notice, so a caller must
    // pass a value that fits its field.
    void put(std::uint64_t value, int byteCount)
    {
        for (int i = 0; i < byteCount; ++i) {
            bytes.push_back(static_cast<std::uint8_t>((value >> (BITS_PER_BYTE * i)) & BYTE_MASK));
        }
    }
    void u8(std::uint64_t value) { put(value, 1); }
    void u16(std::uint64_t value) { put(value, 2); }
    void u32(std::uint64_t value) { put(value, 4); }
    void u64(std::uint64_t value) { put(value, 8); }
    void raw(const std::uint8_t* data, std::size_t size) { bytes.insert(bytes.end(), data, data + size); }

private:
    std::vector<std::uint8_t>& bytes;
};

// Reads fields in order; once one runs past the end every later one fails too.
class ByteReader {
public:
    // Position starts at 0 and never passes end, so end - position cannot wrap below zero. The
    // length checks in get and raw rely on that.
    ByteReader(const std::uint8_t* data, std::size_t size)
        : bytes(data)
        , end(size)
    {
    }
    bool get(std::uint64_t& value, int byteCount)
    {
        // Comparing with what is left, rather than adding to position, keeps a huge size from
        // overflowing the sum.
        if (end - position < static_cast<std::size_t>(byteCount)) {
            // Moving to the end leaves nothing for a later field, so a caller may chain several
            // reads and test the outcome once.
            position = end;
            short_ = true;
            return false;
        }
        value = 0;
        for (int i = 0; i < byteCount; ++i) {
            value |= static_cast<std::uint64_t>(bytes[position++]) << (BITS_PER_BYTE * i);
        }
        return true;
    }
    // Reads through a 64-bit value and narrows it to T, so byteCount should not exceed T's size.
    // On failure value keeps what it held before.
    template <typename T>
    bool field(T& value, int byteCount)
    {
        std::uint64_t raw = 0;
        if (!get(raw, byteCount)) {
            return false;
        }
        value = static_cast<T>(raw);
        return true;
    }
    // Replaces out with a copy of the next size bytes. On failure out is left untouched, and
    // nothing is allocated for a length the data cannot back.
    bool raw(std::vector<std::uint8_t>& out, std::size_t size)
    {
        if (end - position < size) {
            position = end;
            short_ = true;
            return false;
        }
        out.assign(bytes + position, bytes + position + size);
        position += size;
        return true;
    }
    bool raw(std::string& out, std::size_t size)
    {
        if (end - position < size) {
            position = end;
            short_ = true;
            return false;
        }
        out.assign(reinterpret_cast<const char*>(bytes + position), size);
        position += size;
        return true;
    }
    std::size_t left() const { return end - position; }
    bool isShort() const { return short_; }

private:
    // Borrowed from the caller, so the data must stay in place while the reader is used.
    const std::uint8_t* bytes;
    std::size_t end;
    std::size_t position = 0;
    bool short_ = false;
};

// Indexed by replay::Stream, so the order must follow that enum.
const char* const STREAM_NAMES[replay::STREAM_COUNT] = {"frame times", "player 1's controls", "player 2's controls",
                                                        "commands"};

// Checks that a stream's runs cover exactly frames frames with values it may hold.
bool
checkStream(replay::Stream stream, const std::vector<std::uint8_t>& bytes, std::uint32_t frames, std::string& problem)
{
    // Walks the stream as pairs of numbers, a run's length and then its value, adding up the
    // frames covered. An empty stream passes only when frames is 0.
    const std::string name = STREAM_NAMES[stream];
    std::uint64_t covered = 0;
    std::size_t position = 0;
    while (position < bytes.size()) {
        std::uint64_t count = 0;
        std::uint64_t value = 0;
        // A run of no frames is refused along with a number that cannot be read, so each accepted
        // run covers at least one frame.
        if (!replay::RunReader::readNumber(bytes.data(), bytes.size(), position, count) || count == 0
            || !replay::RunReader::readNumber(bytes.data(), bytes.size(), position, value)) {
            problem = "its " + name + " break off after frame " + std::to_string(covered);
            return false;
        }
        if (!replay::isValidValue(stream, value)) {
            problem = "its " + name + " hold an impossible value at frame " + std::to_string(covered);
            return false;
        }
        // Covered never exceeds frames here, so the subtraction cannot wrap, while covered + count
        // could for a huge count. With 100 frames and 90 covered, a run of 15 is refused because
        // only 10 are left.
        if (count > frames - covered) {
            problem = "its " + name + " run past its last frame";
            return false;
        }
        covered += count;
    }
    if (covered != frames) {
        problem = "its " + name + " end at frame " + std::to_string(covered) + " of " + std::to_string(frames);
        return false;
    }
    return true;
}

// Always gives false, so a caller can set the reason and return in one statement.
bool
refuse(std::string& problem, const std::string& why)
{
    problem = why;
    return false;
}

} // namespace

// The order and widths here must match decode field for field. A change to either needs the other
// changed too, and a new FORMAT_VERSION so that records in the old layout are refused by name.
std::vector<std::uint8_t>
ReplayCodec::encode(const ReplayRecord& record)
{
    std::vector<std::uint8_t> bytes;
    ByteWriter out(bytes);
    const replay::ReplayHeader& header = record.header;
    out.raw(FORMAT_TAG.data(), FORMAT_TAG.size());
    out.u16(FORMAT_VERSION);
    // A longer version text is cut to 255 characters, keeping the length byte and the characters
    // that follow in agreement.
    const std::size_t versionLength = std::min(header.gameVersion.size(), LONGEST_VERSION);
    out.u8(versionLength);
    out.raw(reinterpret_cast<const std::uint8_t*>(header.gameVersion.data()), versionLength);
    out.u64(header.dataDigest);
    out.u32(header.seed);
    out.u8(static_cast<std::uint64_t>(header.level));
    for (std::int32_t ship : header.ships) {
        out.u8(static_cast<std::uint64_t>(ship));
    }
    for (PilotKind pilot : header.pilots) {
        out.u8(pilot == PilotKind::COMPUTER ? 1 : 0);
    }
    out.u16(static_cast<std::uint64_t>(header.areaWidth));
    out.u16(static_cast<std::uint64_t>(header.areaHeight));
    // The sign survives the trip through unsigned: a date of -1 is stored as 64 set bits, and
    // decode casts it back.
    out.u64(static_cast<std::uint64_t>(header.date));
    out.u32(record.frameCount);
    for (const std::vector<std::uint8_t>& stream : record.streams) {
        out.u32(stream.size());
        out.raw(stream.data(), stream.size());
    }
    out.u32(record.checkpoints.size());
    for (std::uint64_t digest : record.checkpoints) {
        out.u64(digest);
    }
    out.u64(record.finalDigest);
    // The check value is computed before u64 appends it, so it covers all the bytes ahead of
    // itself and not its own.
    out.u64(checkValue(bytes.data(), bytes.size()));
    return bytes;
}

// Goes from the cheapest test to the most detailed: tag, format version, check value, header,
// streams, digests. Record is filled along the way, so after a refusal it may be partly written
// and must not be used.
bool
ReplayCodec::decode(const std::uint8_t* data, std::size_t size, ReplayRecord& record, std::string& problem)
{
    ByteReader in(data, size);
    std::vector<std::uint8_t> tag;
    if (!in.raw(tag, FORMAT_TAG.size()) || !std::equal(tag.begin(), tag.end(), FORMAT_TAG.begin())) {
        return refuse(problem, "it is not a Voidarc replay");
    }
    std::uint16_t version = 0;
    if (!in.field(version, 2)) {
        return refuse(problem, "it is truncated");
    }
    // Tested before the check value, so a record of another format is reported as such and not as
    // damaged.
    if (version != FORMAT_VERSION) {
        return refuse(problem, "it was written in replay format " + toString(static_cast<int>(version))
                                   + " and this game reads format " + toString(static_cast<int>(FORMAT_VERSION)));
    }
    // The last 8 bytes are read by a second reader, leaving the main one at the header. The sum
    // covers size - 8 bytes, just as encode computed it.
    if (size < CHECK_BYTES || checkValue(data, size - CHECK_BYTES) != [&] {
            ByteReader tail(data + size - CHECK_BYTES, CHECK_BYTES);
            std::uint64_t stored = 0;
            tail.get(stored, CHECK_BYTES);
            return stored;
        }()) {
        return refuse(problem, "it is truncated or damaged (its check value does not match)");
    }

    replay::ReplayHeader& header = record.header;
    std::uint8_t versionLength = 0;
    std::uint8_t level = 0;
    std::array<std::uint8_t, players::COUNT> ships{};
    std::array<std::uint8_t, players::COUNT> pilots{};
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint64_t date = 0;
    // The chain stops at the first failed read, and ok carries the result through the loops below,
    // so one test covers the whole header.
    bool ok = in.field(versionLength, 1) && in.raw(header.gameVersion, versionLength) && in.field(header.dataDigest, 8)
              && in.field(header.seed, 4) && in.field(level, 1);
    for (std::uint8_t& ship : ships) {
        ok = ok && in.field(ship, 1);
    }
    for (std::uint8_t& pilot : pilots) {
        ok = ok && in.field(pilot, 1);
    }
    ok = ok && in.field(width, 2) && in.field(height, 2) && in.field(date, 8) && in.field(record.frameCount, 4);
    if (!ok) {
        return refuse(problem, "it is truncated");
    }
    // Range checks come before the values reach record, since baseName later looks up ships and
    // sector by these numbers.
    if (!content::isSectorIndex(level)) {
        return refuse(problem, "it names sector " + toString(static_cast<int>(level)) + ", which this game lacks");
    }
    for (std::size_t slot = 0; slot < ships.size(); ++slot) {
        if (!content::isShipIndex(ships[slot])) {
            return refuse(problem, "it names ship " + toString(static_cast<int>(ships[slot])) + ", which this game lacks");
        }
        if (pilots[slot] > 1) {
            return refuse(problem, "it names an unknown pilot");
        }
        header.ships[slot] = ships[slot];
        header.pilots[slot] = pilots[slot] == 1 ? PilotKind::COMPUTER : PilotKind::PERSON;
    }
    if (width < 1 || width > LARGEST_SIDE_PX || height < 1 || height > LARGEST_SIDE_PX) {
        return refuse(problem, "its play area of " + toString(static_cast<int>(width)) + " x "
                                   + toString(static_cast<int>(height)) + " cannot be opened");
    }
    // MAX_FRAMES is 3600 * 64 = 230400. Bounding the count here also bounds the checkpoints
    // accepted further down.
    if (record.frameCount > replay::MAX_FRAMES) {
        return refuse(problem, "it holds " + std::to_string(record.frameCount) + " frames, more than a match records");
    }
    header.level = level;
    header.areaWidth = width;
    header.areaHeight = height;
    header.date = static_cast<std::int64_t>(date);

    for (int stream = 0; stream < replay::STREAM_COUNT; ++stream) {
        std::uint32_t length = 0;
        if (!in.field(length, 4) || length > in.left() || !in.raw(record.streams[static_cast<std::size_t>(stream)], length)) {
            return refuse(problem, "it is truncated");
        }
        // The runs are proved to cover frameCount frames here, which ReplayCursor relies on when
        // it takes one value per stream for each frame.
        if (!checkStream(static_cast<replay::Stream>(stream), record.streams[static_cast<std::size_t>(stream)],
                         record.frameCount, problem)) {
            problem = "it is damaged: " + problem;
            return false;
        }
    }
    std::uint32_t checkpoints = 0;
    if (!in.field(checkpoints, 4)) {
        return refuse(problem, "it is truncated");
    }
    // The 2 stands for the final digest and the check value. A record of 150 frames may hold at
    // most 150 / 60 = 2 checkpoints, and with 2 exactly (2 + 2) * 8 = 32 bytes must be left. Extra
    // bytes are refused as well as missing ones.
    if (checkpoints > record.frameCount / replay::CHECKPOINT_FRAMES
        || in.left() != (static_cast<std::size_t>(checkpoints) + 2) * CHECK_BYTES) {
        return refuse(problem, "it is damaged: its digests do not fit its frames");
    }
    record.checkpoints.resize(checkpoints);
    for (std::uint64_t& digest : record.checkpoints) {
        // The results need no test, because the exact number of bytes left was settled above.
        in.field(digest, 8);
    }
    in.field(record.finalDigest, 8);
    return true;
}

// Mixes in each byte by exclusive or, then multiplies, so a byte's place matters as well as its
// value. The product wraps at 64 bits by the rules of unsigned arithmetic. No bytes at all give
// CHECK_OFFSET.
std::uint64_t
ReplayCodec::checkValue(const std::uint8_t* data, std::size_t size)
{
    std::uint64_t value = CHECK_OFFSET;
    for (std::size_t i = 0; i < size; ++i) {
        value = (value ^ data[i]) * CHECK_PRIME;
    }
    return value;
}

bool
ReplayCodec::readFile(const std::string& file, ReplayRecord& record, std::string& problem)
{
    // Builds the full sentence once, so that the log and the caller's problem carry the same text.
    const auto refuseFile = [&](const std::string& why) {
        problem = "The replay " + file + " is refused: " + why + ".";
        logError("ERROR: " + problem);
        return false;
    };
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return refuseFile("it cannot be opened");
    }
    std::vector<std::uint8_t> bytes;
    char chunk[4096];
    // The last read usually comes up short and fails, but gcount still tells how many bytes
    // arrived. A file of 5000 bytes gives 4096, then 904, and the next read gives 0 and ends the
    // loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
        // Tested after each chunk, so an oversized file is dropped at most one chunk past the
        // limit.
        if (bytes.size() > LARGEST_FILE_BYTES) {
            return refuseFile("it is too large to be a replay");
        }
    }
    std::string why;
    if (!decode(bytes.data(), bytes.size(), record, why)) {
        return refuseFile(why);
    }
    return true;
}
