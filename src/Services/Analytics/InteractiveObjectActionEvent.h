/*
 * Carries one tap on the map as an analytics event: which object, and on which screen. Both values
 * are set at construction and read when the parameters are built.
 */
#pragma once
#include <cstdint>

#include "Common/EnumTable.h"
#include "Services/Analytics/AnalyticsEvent.h"

namespace app {

// A tap on a map object, with the index of the map screen shown at the time.
class InteractiveObjectActionEvent final : public AnalyticsEvent {
public:
// The enum and its names grow from this one list, which keeps them in step. Renaming an entry also
// changes the "name" value sent.
#define BERRYLAND_MAP_OBJECT_VALUES(X)                                                                        \
    X(play_fribo) X(play_pomsy) X(raspberry_bush) X(squirrel_frog_wolf) X(tree) X(flowers) X(book)            \
    X(beaver_hedgehog_squirrel) X(frog) X(bunny) X(carrot_basket) X(family_bunnies) X(vegetable_garden)
    enum class Values : std::int32_t { BERRYLAND_MAP_OBJECT_VALUES(BERRYLAND_ENUM_VALUE) };

    static constexpr const char* NameParameter = "name";
    static constexpr const char* ScreenNumberParameter = "screen_number";

    // The screen comes first, then the object; the index is stored as given, with no range check.
    InteractiveObjectActionEvent(int screenNumber, Values nameValue) : screenNumber_(screenNumber), value_(nameValue) {}

    std::string Name() const override { return "interactive_object_action"; }
    std::vector<AnalyticsParameter> Parameters() const override;
    std::string ParametersToString() const override;

private:
    int screenNumber_;
    Values value_;
};

template <>
struct EnumNames<InteractiveObjectActionEvent::Values> {
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_MAP_OBJECT_VALUES);
};

}  // namespace app
