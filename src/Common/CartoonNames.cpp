/*
 * Turns cartoons into names and back by their position in CartoonNamesTable; a value outside the
 * table gives an empty view, and an unknown name gives nullopt.
 */
#include "Common/CartoonNames.h"

namespace app {

std::string_view ToString(CartoonNames cartoon) {
    auto i = static_cast<std::int64_t>(cartoon);
    return i >= 0 && i < static_cast<std::int64_t>(CartoonNamesTable.size())
               ? CartoonNamesTable[static_cast<size_t>(i)]
               : std::string_view{};
}

std::optional<CartoonNames> ParseCartoonNames(std::string_view name) {
    for (size_t i = 0; i < CartoonNamesTable.size(); ++i) {
        if (CartoonNamesTable[i] == name) return static_cast<CartoonNames>(i);
    }
    return std::nullopt;
}

}  // namespace app
