/*
 * Turns clips into names and back by their position in ClipNamesTable, matching names exactly.
 */
#include "Common/ClipNames.h"

namespace app {

// The signed 64-bit index keeps a negative value negative, so the range check stops it before the
// cast to size_t.
std::string_view ToString(ClipNames clip) {
    auto i = static_cast<std::int64_t>(clip);
    return i >= 0 && i < static_cast<std::int64_t>(ClipNamesTable.size()) ? ClipNamesTable[static_cast<size_t>(i)]
                                                                           : std::string_view{};
}

std::optional<ClipNames> ParseClipNames(std::string_view name) {
    for (size_t i = 0; i < ClipNamesTable.size(); ++i) {
        if (ClipNamesTable[i] == name) return static_cast<ClipNames>(i);
    }
    return std::nullopt;
}

}  // namespace app
