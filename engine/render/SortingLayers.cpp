/*
 * Turns layer names into indices and bit masks by a linear search of the fixed list.
 */
#include "engine/render/SortingLayers.h"

#include <stdexcept>
#include <string>

namespace engine {

int SortingLayers::IndexOf(std::string_view name) {
    for (int i = 0; i < Count; ++i) {
        if (Names[i] == name) return i;
    }
    throw std::invalid_argument("Unknown sorting layer '" + std::string(name) + "'");
}

std::string_view SortingLayers::NameOf(int index) {
    if (index < 0 || index >= Count) throw std::out_of_range("Sorting layer index " + std::to_string(index));
    return Names[index];
}

LayerMask SortingLayers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    // An unknown name throws out of IndexOf, so no partial mask is returned. {"Default", "UI"}
    // gives 1<<1 | 1<<3 = 10.
    for (auto n : names) mask |= 1u << IndexOf(n);
    return mask;
}

}  // namespace engine
