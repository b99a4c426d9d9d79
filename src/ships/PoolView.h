// A ship's typed, non-owning view of one of its weapon pools.
#pragma once

#include <vector>

// The ship base owns every pool weapon (and reaches them as plain weapons for the
// registry and the hit rules); a ship class keeps one of these per pool to reach
// its entries as what they are: a tracker's hit mark, a split mine's second form.
// Filled once when the ship loads; nothing is added during play.
template <typename WeaponType>
class PoolView {
public:
    int size() const { return static_cast<int>(entries.size()); }
    bool empty() const { return entries.empty(); }
    WeaponType& operator[](int i) const { return *entries[static_cast<std::size_t>(i)]; }
    typename std::vector<WeaponType*>::const_iterator begin() const { return entries.begin(); }
    typename std::vector<WeaponType*>::const_iterator end() const { return entries.end(); }

    // The first entry not in play, or null when every entry flies.
    WeaponType* firstIdle() const
    {
        for (WeaponType* weapon : entries) {
            if (!weapon->isActive()) {
                return weapon;
            }
        }
        return nullptr;
    }

    // Entries still in play.
    int activeCount() const
    {
        int count = 0;
        for (WeaponType* weapon : entries) {
            count += weapon->isActive() ? 1 : 0;
        }
        return count;
    }

    void clear() { entries.clear(); }
    void reserve(int count) { entries.reserve(static_cast<std::size_t>(count > 0 ? count : 0)); }
    void add(WeaponType* weapon) { entries.push_back(weapon); }

private:
    std::vector<WeaponType*> entries;
};
