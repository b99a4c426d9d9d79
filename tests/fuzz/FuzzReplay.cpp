// Fuzzes the replay reader: any bytes are read without a crash, both as they come and
// with their check value made right (so the fuzzer reaches past it); a record that is
// read hands out exactly its frames, and written again it reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzPlatform.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayCursor.h"
#include "replay/ReplayRecord.h"

namespace {

constexpr std::size_t CHECK_BYTES = 8;
constexpr int BITS_PER_BYTE = 8;

void
readRecord(const std::uint8_t* data, std::size_t size)
{
    replay::ReplayRecord record;
    std::string problem;
    if (!ReplayCodec::decode(data, size, record, problem)) {
        if (problem.empty()) {
            std::abort();
        }
        return;
    }
    ReplayCursor frames(record);
    float frameMs = 0.0f;
    FightInput input;
    std::uint32_t handedOut = 0;
    while (frames.nextFrame(frameMs, input)) {
        ++handedOut;
    }
    if (handedOut != record.frameCount) {
        std::abort();
    }
    const std::vector<std::uint8_t> again = ReplayCodec::encode(record);
    replay::ReplayRecord reread;
    if (!ReplayCodec::decode(again.data(), again.size(), reread, problem) || reread.streams != record.streams
        || reread.checkpoints != record.checkpoints || reread.finalDigest != record.finalDigest
        || reread.header.seed != record.header.seed) {
        std::abort();
    }
}

} // namespace

extern "C" int
LLVMFuzzerInitialize(int*, char***)
{
    fuzzplatform::quietErrorLog();
    return 0;
}

extern "C" int
LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    readRecord(data, size);
    if (size >= CHECK_BYTES) {
        std::vector<std::uint8_t> sealed(data, data + size);
        const std::uint64_t check = ReplayCodec::checkValue(sealed.data(), size - CHECK_BYTES);
        for (std::size_t i = 0; i < CHECK_BYTES; ++i) {
            sealed[size - CHECK_BYTES + i] = static_cast<std::uint8_t>(check >> (BITS_PER_BYTE * i));
        }
        readRecord(sealed.data(), sealed.size());
    }
    return 0;
}
