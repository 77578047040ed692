/*
 * Builds the clip enumeration and its name table from one list, so a clip's value is the index of
 * its name. The question asset's "clip" texts are parsed through this table, so a renamed clip
 * must be renamed in the asset as well as in its file name.
 */
#pragma once
#include <cstdint>

#include "Common/EnumNames.h"
#include "Common/EnumTable.h"

namespace app {

// The cartoon clips. A value's name is the stem of its file name (`<name>_<LANG>.mp4`), so the names are
// spelled as the files are. Values run from 0 without gaps.
#define BERRYLAND_CLIP_NAMES(X)                                                                                   \
    X(None) X(Onboarding1) X(Onboarding2) X(Onboarding3)                                                    \
    X(Fribi_1) X(Fribi_2) X(Fribi_3) X(Fribi_4) X(Fribi_5)                                                  \
    X(Pomsy_1) X(Pomsy_2) X(Pomsy_3) X(Pomsy_4)                                                             \
    X(Interactive_WhoEatsRaspberries_1) X(Interactive_WhoEatsRaspberries_2)                                 \
    X(Interactive_WhoEatsRaspberries_3)                                                                     \
    X(Interactive_WhereDoesTheBeeLive_1) X(Interactive_WhereDoesTheBeeLive_2)                               \
    X(Interactive_WhereDoesTheBeeLive_3)                                                                    \
    X(Interactive_AnimalThatCanJump_1) X(Interactive_AnimalThatCanJump_2) X(Interactive_AnimalThatCanJump_3) \
    X(Interactive_SelectWhatBunniesEat_1) X(Interactive_SelectWhatBunniesEat_2)                             \
    X(Interactive_SelectWhatBunniesEat_3)                                                                   \
    X(Interactive_SelectTheBestLocationForTheBunny_1) X(Interactive_SelectTheBestLocationForTheBunny_2)     \
    X(Interactive_SelectTheBestLocationForTheBunny_3)

// Values follow the list: None is 0, Fribi_1 is 4, Pomsy_1 is 9, and the fifteen answer clips take
// 13 to 27, three in a row for each question.
enum class ClipNames : std::int32_t { BERRYLAND_CLIP_NAMES(BERRYLAND_ENUM_VALUE) };

template <>
struct EnumNames<ClipNames> {
    // Made from the same list as the enumerators, so a reordering moves both together.
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_CLIP_NAMES);
};

}  // namespace app
