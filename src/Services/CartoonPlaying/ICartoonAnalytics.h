#pragma once
#include "Common/CartoonNames.h"

namespace app {

enum class CartoonActionState { open, done, close };

// What cartoon playing sends to analytics: "interactive_game_action" with "name" = the cartoon's name and
// "state" = the state's name.
class ICartoonAnalytics {
public:
    virtual ~ICartoonAnalytics() = default;
    virtual void SendCartoonScreenAction(CartoonNames cartoon, CartoonActionState state) = 0;
};

}  // namespace app
