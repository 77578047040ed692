#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

// A set of sorting layers, one bit per layer index.
using LayerMask = uint32_t;

// The fixed sorting layers, back to front: a renderer on a later layer always draws over one on an earlier
// layer. Index = position in this list.
class SortingLayers {
public:
    static constexpr int Background = 0;
    static constexpr int Default = 1;
    static constexpr int MiniGame = 2;
    static constexpr int UI = 3;
    static constexpr int Views = 4;
    static constexpr int HelpHand = 5;
    static constexpr int Curtain = 6;
    static constexpr int Count = 7;
    static constexpr LayerMask All = (1u << Count) - 1;

    static constexpr std::array<std::string_view, Count> Names{"Background", "Default",  "MiniGame", "UI",
                                                               "Views",      "HelpHand", "Curtain"};

    // Throws std::invalid_argument naming an unknown layer.
    static int IndexOf(std::string_view name);
    // Throws std::out_of_range for an index outside the list.
    static std::string_view NameOf(int index);
    static LayerMask Mask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
