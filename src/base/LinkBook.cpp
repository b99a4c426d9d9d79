// The places a link between a fight's objects may point to, each named by a number.
#include "base/LinkBook.h"

#include <algorithm>
#include <functional>

namespace {

// Addresses of unrelated objects are ordered through std::less, which is total.
bool
placedBefore(const void* first, const void* second)
{
    return std::less<const void*>()(first, second);
}

} // namespace

void
LinkBook::add(void* place)
{
    // Null takes no number, since numberOf answers NO_LINK for it before any lookup. The scan
    // covers places, not byAddress, which stays out of date until finish runs.
    if (place == nullptr || std::find(places.begin(), places.end(), place) != places.end()) {
        return;
    }
    places.push_back(place);
}

void
LinkBook::finish()
{
    // Rebuilt from scratch, so finish can run again after further adds. Sorting moves only these
    // copies: places entered at addresses 30 then 10 become {10, 1}, {30, 0}, and their numbers
    // still index places.
    byAddress.clear();
    byAddress.reserve(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        byAddress.push_back({places[i], static_cast<std::int32_t>(i)});
    }
    std::sort(byAddress.begin(), byAddress.end(),
              [](const Entry& first, const Entry& second) { return placedBefore(first.place, second.place); });
}

void
LinkBook::clear()
{
    places.clear();
    byAddress.clear();
}

std::int32_t
LinkBook::numberOf(const void* place) const
{
    if (place == nullptr) {
        return NO_LINK;
    }
    // The search yields the first entry not before place, which may be a different address or the
    // end, hence both checks below.
    const auto found = std::lower_bound(byAddress.begin(), byAddress.end(), place,
                                        [](const Entry& entry, const void* sought) {
                                            return placedBefore(entry.place, sought);
                                        });
    return found != byAddress.end() && found->place == place ? found->number : UNKNOWN_PLACE;
}

void*
LinkBook::placeOf(std::int32_t number) const
{
    // The lower bound also turns away NO_LINK and UNKNOWN_PLACE, both negative.
    if (number < 0 || number >= size()) {
        return nullptr;
    }
    return places[static_cast<std::size_t>(number)];
}
