#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/SceneCatalog.h"

namespace app::feed_animals {

class FoodItem;

// The feeding scene: the kitchen backdrop, the open fridge on the left with its four slots, the bear in the
// middle and the squirrel on the right, each with its cloud (clear until the game fades it in), drop area
// and mouth, the item factory and container, the mover, the tutorial with its overlay, the close button and
// the curtain. Fridge items are built at the scene root and named "Food<n>".
class FeedTheAnimalsScene {
public:
    static constexpr engine::Vector3 FridgePosition{-6.3f, -0.7f, 0.0f};
    static constexpr engine::Vector3 BearPosition{0.4f, -1.3f, 0.0f};
    static constexpr engine::Vector3 SquirrelPosition{6.3f, -1.9f, 0.0f};

    static engine::SceneDefinition Definition();
    static void Build(engine::Scene& scene);
    // The fridge items' template: a picture on the MiniGame layer, a press area and the item.
    static FoodItem& BuildFoodItem(engine::Scene& scene, int number);
};

}  // namespace app::feed_animals
