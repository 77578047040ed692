/*
 * Raises exactly one of two events for a catch, chosen by the item's IsCorrect.
 */
#include "MiniGames/CatchFood/CatchFoodGameService.h"

#include "MiniGames/CatchFood/CatchableItem.h"

namespace app::catch_food {

void CatchFoodGameService::ProcessCatch(CatchableItem& item) {
    if (item.IsCorrect()) OnCorrectCaught.Raise(item);
    else OnWrongCaught.Raise(item);
}

}  // namespace app::catch_food
