#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace app::feed_animals {

class FoodItem;

// The fridge's slots, in order. A fitted item becomes the slot's child at its centre and resting scale,
// which is also where it returns after a wrong drop.
class FoodItemsFitter : public engine::Component {
public:
    std::vector<engine::GameObject*> points;

    // Item i goes to slot i; items beyond the slots stay where they were made.
    void FitItems(const std::vector<FoodItem*>& items);
    // The first slot no other item of `active` sits in; nothing when every slot is taken.
    void FitItem(FoodItem& item, const std::vector<FoodItem*>& active);

private:
    static void Place(FoodItem& item, engine::GameObject& point);
};

}  // namespace app::feed_animals
