// The places a link between a fight's objects may point to, each named by a number.
#pragma once

#include <cstdint>
#include <vector>

// A link (an explosion riding on a ship, a missile's target, the chain's hold) is an
// address inside another object, which a copy of the fight would break. Every place
// a link may point to is entered once, when the fight is set up; a link is then
// saved as its place's number and restored from it, so it survives a restore, even
// into another fight built from the same choices. Looking up allocates nothing.
class LinkBook final {
public:
    static constexpr std::int32_t NO_LINK = -1;
    static constexpr std::int32_t UNKNOWN_PLACE = -2;

    // Enters a place; one already entered keeps its number. Numbers follow the order
    // of entry, so two fights entering the same places alike number them alike.
    void add(void* place);
    // Readies the lookups once every place is in.
    void finish();
    void clear();

    // The place's number: NO_LINK for null, UNKNOWN_PLACE for a place never entered.
    std::int32_t numberOf(const void* place) const;
    // The place a number names; null for NO_LINK or a number never given.
    void* placeOf(std::int32_t number) const;
    int size() const { return static_cast<int>(places.size()); }

private:
    struct Entry {
        const void* place;
        std::int32_t number;
    };

    std::vector<void*> places;
    // The same places sorted by address, for numberOf.
    std::vector<Entry> byAddress;
};
