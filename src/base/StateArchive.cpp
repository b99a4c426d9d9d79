// One walk over a fight's state that measures it, saves it, restores it or digests it.
#include "base/StateArchive.h"

namespace {

// The largest std::size_t is never below a table's size, so closeSection ignores it.
constexpr std::size_t NO_SECTION = static_cast<std::size_t>(-1);

} // namespace

StateArchive::StateArchive(Mode walkMode, std::uint8_t* out, const std::uint8_t* in, std::size_t bytes,
                           const LinkBook* book)
    : mode(walkMode), output(out), input(in), size(bytes), links(book)
{
}

// Buffers and link book stay null: in this mode field and link hand values to the digest and
// return before reaching copy or linkPlace.
StateArchive::StateArchive(StateDigest& target)
    : mode(Mode::DIGEST), digest(&target)
{
}

StateArchive
StateArchive::measuring(Sections* table)
{
    StateArchive archive(Mode::MEASURE, nullptr, nullptr, 0, nullptr);
    archive.sections = table;
    return archive;
}

StateArchive
StateArchive::saving(std::uint8_t* bytes, std::size_t size, const LinkBook& links)
{
    return StateArchive(Mode::SAVE, bytes, nullptr, size, &links);
}

StateArchive
StateArchive::restoring(const std::uint8_t* bytes, std::size_t size, const LinkBook& links)
{
    return StateArchive(Mode::RESTORE, nullptr, bytes, size, &links);
}

void
StateArchive::linkPlace(void*& place)
{
    // A measure has no link book, so it keeps this placeholder and only counts its four bytes.
    std::int32_t number = LinkBook::NO_LINK;
    if (mode == Mode::SAVE) {
        number = links->numberOf(place);
        // One unknown place marks the whole save as failed, yet the walk goes on and the offset
        // still advances.
        failed = failed || number == LinkBook::UNKNOWN_PLACE;
    }
    copy(&number, sizeof number);
    // After any failure, later links keep the address they had instead of following a number that
    // was never read.
    if (mode == Mode::RESTORE && !failed) {
        place = links->placeOf(number);
    }
}

std::size_t
StateArchive::openSection(const void* object)
{
    if (sections == nullptr) {
        return NO_SECTION;
    }
    // An index is returned because a later push_back may move the entries. Until closed, a section
    // is empty, its end equal to its begin.
    sections->push_back({object, offset, offset});
    return sections->size() - 1;
}

void
StateArchive::closeSection(std::size_t section)
{
    if (sections != nullptr && section < sections->size()) {
        (*sections)[section].end = offset;
    }
}
