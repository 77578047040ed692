#pragma once
#include <functional>

#include "MiniGames/ColorSort/ColorSortLevelConfig.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace app::color_sort {

class ColorItem;

// Makes items from their templates under `parent` with the scene's item builder, and announces each.
class ColorItemsFactory : public engine::Component {
public:
    // Builds an item's object tree under `parent` and returns its ColorItem.
    using Builder = std::function<ColorItem&(const ColorItemTemplate&, engine::GameObject& parent)>;

    engine::GameObject* parent = nullptr;
    Builder builder;

    ColorItem& Create(const ColorItemTemplate& itemTemplate);

    engine::Event<ColorItem&> OnCreate;
};

}  // namespace app::color_sort
