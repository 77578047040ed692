#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

// The cartoon clips. A value's name is the stem of its file name (`<name>_<LANG>.mp4`), so the names are
// spelled as the files are. Values run from 0 without gaps.
#define APP_CLIP_NAMES(X)                                                                                   \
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

#define APP_ENUM_VALUE(name) name,
#define APP_ENUM_NAME(name) #name,
#define APP_ENUM_ONE(name) +1

enum class ClipNames : std::int32_t { APP_CLIP_NAMES(APP_ENUM_VALUE) };

inline constexpr std::array<std::string_view, 0 APP_CLIP_NAMES(APP_ENUM_ONE)> ClipNamesTable{APP_CLIP_NAMES(APP_ENUM_NAME)};

#undef APP_ENUM_ONE
#undef APP_ENUM_NAME
#undef APP_ENUM_VALUE

// The value's name; empty for a value outside the enumeration.
std::string_view ToString(ClipNames clip);
// The value of exactly this name, if any.
std::optional<ClipNames> ParseClipNames(std::string_view name);

}  // namespace app
