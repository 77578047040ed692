#pragma once
#include <stdexcept>
#include <utility>
#include <vector>

#include "Services/ActivitySelecting/IRandomGenerator.h"

namespace app {

// Random picks and reorderings of lists, drawn from the app's shared generator so a seed replays them.
class ListExtensions {
public:
    // The element at a uniformly drawn index; throws std::out_of_range on an empty list.
    template <typename T>
    static const T& GetRandomItem(const std::vector<T>& list, IRandomGenerator& random) {
        if (list.empty()) throw std::out_of_range("GetRandomItem on an empty list");
        return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
    }

    // Reorders the list in place, every order equally likely, and returns the same list.
    template <typename T>
    static std::vector<T>& Shuffle(std::vector<T>& list, IRandomGenerator& random) {
        for (size_t i = list.size(); i > 1; --i) {
            auto j = static_cast<size_t>(random.Range(0, static_cast<int>(i)));
            std::swap(list[i - 1], list[j]);
        }
        return list;
    }

    // Throws std::out_of_range when either index is outside the list.
    template <typename T>
    static void Swap(std::vector<T>& list, size_t indexA, size_t indexB) {
        std::swap(list.at(indexA), list.at(indexB));
    }
};

}  // namespace app
