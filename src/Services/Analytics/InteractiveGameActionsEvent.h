/*
 * Describes a mini-game's change of state as an analytics event. The constructor fixes both
 * values, and the overrides turn them into the name and parameters when asked.
 */
#pragma once
#include <cstdint>

#include "Common/EnumTable.h"
#include "Common/MiniGameNames.h"
#include "Services/Analytics/AnalyticsEvent.h"

namespace app {

// A mini-game opened, finished, or closed early.
class InteractiveGameActionsEvent final : public AnalyticsEvent {
public:
// One list feeds both the enum and its name table, so a state added here gets its text in the same
// position. The spelling is what gets reported.
#define BERRYLAND_GAME_STATE_VALUES(X) X(open) X(done) X(close)
    enum class StateValues : std::int32_t { BERRYLAND_GAME_STATE_VALUES(BERRYLAND_ENUM_VALUE) };

    static constexpr const char* NameParameter = "name";
    static constexpr const char* StateParameter = "state";

    InteractiveGameActionsEvent(MiniGameNames miniGame, StateValues stateValue) : game_(miniGame), state_(stateValue) {}

    std::string Name() const override { return "interactive_game_action"; }
    std::vector<AnalyticsParameter> Parameters() const override;
    std::string ParametersToString() const override;

private:
    MiniGameNames game_;
    StateValues state_;
};

// Gives the enum its texts from the list above.
template <>
struct EnumNames<InteractiveGameActionsEvent::StateValues> {
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_GAME_STATE_VALUES);
};

}  // namespace app
