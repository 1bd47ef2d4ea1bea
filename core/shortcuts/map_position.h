// Walks an ordered map with a POSITION, which is the address of an entry and lasts as long as that entry.
#pragma once

#include "framework/collections.h"

template <class Map>
POSITION PositionOfEntry(const Map& map, typename Map::const_iterator entry) {
    if (entry == map.end()) return nullptr;
    return reinterpret_cast<POSITION>(const_cast<typename Map::value_type*>(&*entry));
}

template <class Map>
POSITION FirstMapPosition(const Map& map) {
    return PositionOfEntry(map, map.begin());
}

// The entry at a position that is not null, which moves on to the next.
template <class Map>
const typename Map::value_type& NextMapEntry(const Map& map, POSITION& position) {
    const auto& entry = *reinterpret_cast<const typename Map::value_type*>(position);
    position = PositionOfEntry(map, map.upper_bound(entry.first));
    return entry;
}
