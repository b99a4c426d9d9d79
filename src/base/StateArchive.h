// One walk over a fight's state that measures it, saves it, restores it or digests it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "base/LinkBook.h"
#include "base/StateDigest.h"

// Every class that holds rules state lists its fields once, in one
//   void serialize(StateArchive& io)
// that hands each field to the archive; what the archive does with them depends on
// how it was made:
// - measuring counts the bytes a save takes and, given a section table, notes where
//   each object's bytes lie;
// - saving copies the fields into a caller's buffer, restoring copies them back;
// - digesting feeds them into a StateDigest, in the order the recorded fight
//   digests were made with.
// Links are handed as links and saved as the numbers of their places in a LinkBook.
// Values the recorded digests never held (they were added later) go through
// savedOnly: saved and restored, but left out of the digest, so the recorded
// digests stay what they were. Nothing allocates but measuring into a section table.
class StateArchive final {
public:
    enum class Mode { MEASURE, SAVE, RESTORE, DIGEST };

    // Where one object's bytes lie in a save, and the object.
    struct Section {
        const void* object;
        std::size_t begin;
        std::size_t end;
    };
    using Sections = std::vector<Section>;

    static StateArchive measuring(Sections* sections = nullptr);
    static StateArchive saving(std::uint8_t* bytes, std::size_t size, const LinkBook& links);
    static StateArchive restoring(const std::uint8_t* bytes, std::size_t size, const LinkBook& links);
    explicit StateArchive(StateDigest& digest);

    // A plain value: arithmetic or an enumeration.
    template <typename Value>
    void field(Value& value)
    {
        static_assert(std::is_arithmetic_v<Value> || std::is_enum_v<Value>, "fields are plain values");
        if (mode == Mode::DIGEST) {
            if constexpr (std::is_enum_v<Value>) {
                digest->add(static_cast<std::int32_t>(value));
            } else {
                digest->add(value);
            }
            return;
        }
        copy(&value, sizeof value);
    }
    // A value the recorded digests leave out.
    template <typename Value>
    void savedOnly(Value& value)
    {
        if (mode != Mode::DIGEST) {
            field(value);
        }
    }
    // A pointer into another object, whose place was entered in the link book. The
    // digest only sees whether it is set.
    template <typename Target>
    void link(Target*& target)
    {
        if (mode == Mode::DIGEST) {
            digest->addLink(target);
            return;
        }
        void* place = target;
        linkPlace(place);
        if (mode == Mode::RESTORE) {
            target = static_cast<Target*>(place);
        }
    }
    // A link the recorded digests leave out.
    template <typename Target>
    void savedOnlyLink(Target*& target)
    {
        if (mode != Mode::DIGEST) {
            link(target);
        }
    }

    // Brackets one object's fields, so that a measure notes its section.
    std::size_t openSection(const void* object);
    void closeSection(std::size_t section);

    Mode getMode() const { return mode; }
    bool isRestoring() const { return mode == Mode::RESTORE; }
    // Bytes walked so far: after a measure, the size of a save.
    std::size_t getOffset() const { return offset; }
    // A save or restore ran past the buffer, or a link named no known place.
    bool hasFailed() const { return failed; }

private:
    StateArchive(Mode walkMode, std::uint8_t* out, const std::uint8_t* in, std::size_t bytes, const LinkBook* book);

    void copy(void* value, std::size_t bytes)
    {
        if (offset + bytes > size && mode != Mode::MEASURE) {
            failed = true;
        } else if (mode == Mode::SAVE) {
            std::memcpy(output + offset, value, bytes);
        } else if (mode == Mode::RESTORE) {
            std::memcpy(value, input + offset, bytes);
        }
        offset += bytes;
    }
    void linkPlace(void*& place);

    Mode mode;
    std::uint8_t* output = nullptr;
    const std::uint8_t* input = nullptr;
    std::size_t size = 0;
    std::size_t offset = 0;
    const LinkBook* links = nullptr;
    StateDigest* digest = nullptr;
    Sections* sections = nullptr;
    bool failed = false;
};
