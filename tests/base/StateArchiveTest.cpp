// One field walk that saves, restores and digests: values and links round trip,
// the digest leaves out what is saved only, and a short buffer is refused.
#include "base/StateArchive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/LinkBook.h"
#include "base/StateDigest.h"

namespace {

enum class Phase { IDLE, CHARGING, FIRING };

// A little object with a field of each kind, and a link into an array of targets.
struct Walked {
    float position = 0.0f;
    std::int32_t count = 0;
    bool active = false;
    Phase phase = Phase::IDLE;
    float later = 0.0f;
    float* target = nullptr;

    // The same walk measures, saves, restores and digests, so the order of these calls is the
    // order of the saved bytes. Saving and restoring stay in step because neither has a field list
    // of its own.
    void serialize(StateArchive& io)
    {
        io.field(position);
        io.field(count);
        io.field(active);
        io.field(phase);
        // Takes part in saving and restoring but leaves the digest unchanged.
        io.savedOnly(later);
        io.link(target);
    }
};

// The parameter is not const because serialize also restores, and so needs fields it can write to.
std::uint64_t
digestOf(Walked& walked)
{
    StateDigest digest;
    StateArchive io(digest);
    walked.serialize(io);
    return digest.value();
}

// A buffer as large as a save of walked.
std::vector<std::uint8_t>
roomFor(Walked& walked)
{
    // A measuring archive needs no buffer or book; its offset after the walk is the number of
    // bytes a save takes.
    StateArchive measure = StateArchive::measuring();
    walked.serialize(measure);
    return std::vector<std::uint8_t>(measure.getOffset());
}

class StateArchiveTest : public testing::Test {
protected:
    // The book is given the addresses of the fixture's own array, which stays put for the whole
    // test. Entering ends with finish before any archive uses the book.
    StateArchiveTest()
    {
        for (float& place : places) {
            book.add(&place);
        }
        book.finish();
    }

    float places[3] = {};
    LinkBook book;
};

TEST_F(StateArchiveTest, ASavedWalkRestoresEveryFieldAndLinkInPlace)
{
    // Each value differs from the default in Walked, so a field that the restore skipped would
    // show up below.
    Walked saved{12.5f, 7, true, Phase::FIRING, 3.0f, &places[2]};
    std::vector<std::uint8_t> bytes = roomFor(saved);
    StateArchive save = StateArchive::saving(bytes.data(), bytes.size(), book);
    saved.serialize(save);
    ASSERT_FALSE(save.hasFailed());

    Walked restored;
    // Uses the same book as the save, so the link leads back to the same element of places.
    StateArchive restore = StateArchive::restoring(bytes.data(), bytes.size(), book);
    restored.serialize(restore);
    EXPECT_FALSE(restore.hasFailed());
    EXPECT_EQ(restored.position, saved.position);
    EXPECT_EQ(restored.count, saved.count);
    EXPECT_EQ(restored.active, saved.active);
    EXPECT_EQ(restored.phase, saved.phase);
    EXPECT_EQ(restored.later, saved.later);
    EXPECT_EQ(restored.target, &places[2]);
}

TEST_F(StateArchiveTest, TheDigestSeesEveryFieldButWhatIsSavedOnlyAndALinksPlace)
{
    Walked base{1.0f, 2, false, Phase::CHARGING, 5.0f, &places[0]};
    const std::uint64_t digest = digestOf(base);
    struct Change {
        const char* what;
        // A plain function pointer, which a lambda converts to only if it captures nothing; that
        // is why the array is passed in as an argument.
        void (*apply)(Walked& walked, float* places);
        bool shows;
    };
    const Change changes[] = {
        {"position", [](Walked& w, float*) { w.position = 1.5f; }, true},
        {"count", [](Walked& w, float*) { w.count = 3; }, true},
        {"phase", [](Walked& w, float*) { w.phase = Phase::FIRING; }, true},
        {"link cleared", [](Walked& w, float*) { w.target = nullptr; }, true},
        {"saved only", [](Walked& w, float*) { w.later = 9.0f; }, false},
        {"link moved", [](Walked& w, float* p) { w.target = &p[1]; }, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Walked changed = base;
        change.apply(changed, places);
        // A cleared link changes the digest but a link moved from places[0] to places[1] does not:
        // what counts is whether there is a link, not where it leads.
        EXPECT_EQ(digestOf(changed) != digest, change.shows);
    }
}

TEST_F(StateArchiveTest, AShortBufferOrALinkToAPlaceNeverEnteredFailsTheSave)
{
    Walked walked{1.0f, 2, true, Phase::IDLE, 0.0f, &places[1]};
    // Three bytes cannot hold even the first field, a four-byte float. The walk itself checks
    // nothing, so the failure is read from the archive afterwards.
    std::vector<std::uint8_t> shortBuffer(3);
    StateArchive save = StateArchive::saving(shortBuffer.data(), shortBuffer.size(), book);
    walked.serialize(save);
    EXPECT_TRUE(save.hasFailed());

    float elsewhere = 0.0f;
    walked.target = &elsewhere;
    // This buffer is sized by a measuring walk, so lack of room is ruled out and the link to a
    // place outside the book is what fails the save.
    std::vector<std::uint8_t> bytes = roomFor(walked);
    StateArchive unknown = StateArchive::saving(bytes.data(), bytes.size(), book);
    walked.serialize(unknown);
    EXPECT_TRUE(unknown.hasFailed());
}

TEST(LinkBook, PlacesAreNumberedInTheOrderEnteredOnceEach)
{
    int first = 0;
    int second = 0;
    LinkBook book;
    book.add(&second);
    book.add(&first);
    // Entering second again keeps its number 0, and the null entry takes no number, so four calls
    // leave a size of 2.
    book.add(&second);
    book.add(nullptr);
    book.finish();
    EXPECT_EQ(book.size(), 2);
    EXPECT_EQ(book.numberOf(&second), 0);
    EXPECT_EQ(book.numberOf(&first), 1);
    EXPECT_EQ(book.placeOf(1), &first);
    int never = 0;
    EXPECT_EQ(book.numberOf(&never), LinkBook::UNKNOWN_PLACE);
    EXPECT_EQ(book.numberOf(nullptr), LinkBook::NO_LINK);
    EXPECT_EQ(book.placeOf(LinkBook::NO_LINK), nullptr);
    // With two places the valid numbers are 0 and 1, so 2 is the first one past the end and gives
    // null.
    EXPECT_EQ(book.placeOf(2), nullptr);
}

} // namespace
