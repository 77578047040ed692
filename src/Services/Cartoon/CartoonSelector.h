#pragma once
#include "Cartoons/CartoonNames.h"

namespace app {

// The cartoon the Cartoon scene plays.
class CartoonSelector {
public:
    CartoonNames SelectedCartoon() const { return selected_; }
    void SetSelectedCartoon(CartoonNames cartoon) { selected_ = cartoon; }

private:
    CartoonNames selected_ = CartoonNames::FriboFull;
};

}  // namespace app
