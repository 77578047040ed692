#pragma once
#include "engine/core/Event.h"

namespace app::catch_food {

class CatchableItem;

// Sorts every catch into a right one (a gift) or a wrong one for whoever listens.
class CatchFoodGameService {
public:
    void ProcessCatch(CatchableItem& item);

    engine::Event<CatchableItem&> OnCorrectCaught;
    engine::Event<CatchableItem&> OnWrongCaught;
};

}  // namespace app::catch_food
