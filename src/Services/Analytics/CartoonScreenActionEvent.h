/*
 * Describes a change in a cartoon's viewing as a cartoon and a state, both fixed at construction.
 */
#pragma once
#include <cstdint>

#include "Common/CartoonNames.h"
#include "Common/EnumTable.h"
#include "Services/Analytics/AnalyticsEvent.h"

namespace app {

// A cartoon opened, watched to its end, or closed.
class CartoonScreenActionEvent final : public AnalyticsEvent {
public:
// One list feeds both the enum and its name table, so a state added here gets its text too. The
// lower-case spelling is what gets reported: open is sent as "open".
#define BERRYLAND_CARTOON_STATE_VALUES(X) X(open) X(done) X(close)
    enum class StateValues : std::int32_t { BERRYLAND_CARTOON_STATE_VALUES(BERRYLAND_ENUM_VALUE) };

    static constexpr const char* NameParameter = "name";
    static constexpr const char* StateParameter = "state";

    CartoonScreenActionEvent(CartoonNames cartoonNames, StateValues stateValue)
        : cartoon_(cartoonNames), state_(stateValue) {}

    std::string Name() const override { return "interactive_game_action"; }
    std::vector<AnalyticsParameter> Parameters() const override;
    std::string ParametersToString() const override;

private:
    CartoonNames cartoon_;
    StateValues state_;
};

// Stands after the class because it names the nested enum, and at namespace scope because it
// specializes EnumNames.
template <>
struct EnumNames<CartoonScreenActionEvent::StateValues> {
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_CARTOON_STATE_VALUES);
};

}  // namespace app
