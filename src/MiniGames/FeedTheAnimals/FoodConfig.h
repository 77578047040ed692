#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MiniGames/FeedTheAnimals/FoodData.h"

namespace engine {
class Scene;
}

namespace app::feed_animals {

class FoodItem;

// The feeding game's food list, in its authored order, and the template every fridge item is built from
// (a builder of the item's object tree at the scene root, set by the scene). The list is fixed once made, so
// its entries' addresses serve as their identity.
class FoodConfig {
public:
    using ItemTemplate = std::function<FoodItem&(engine::Scene& scene)>;

    FoodConfig() = default;
    explicit FoodConfig(std::vector<FoodData> items, ItemTemplate itemTemplate = nullptr)
        : items_(std::move(items)), itemTemplate_(std::move(itemTemplate)) {}

    const std::vector<FoodData>& Items() const { return items_; }
    const ItemTemplate& FoodItemTemplate() const { return itemTemplate_; }
    void SetFoodItemTemplate(ItemTemplate itemTemplate) { itemTemplate_ = std::move(itemTemplate); }

    // {"items": [{"type": "Pizza", "isEdible": true, "sprite": key, "wrongSprite": key}, ...]}; a malformed
    // file or an unknown type is an error naming it.
    static std::vector<FoodData> Parse(const std::string& jsonText);
    static std::vector<FoodData> LoadFile(const std::filesystem::path& file);

private:
    std::vector<FoodData> items_;
    ItemTemplate itemTemplate_;
};

}  // namespace app::feed_animals
