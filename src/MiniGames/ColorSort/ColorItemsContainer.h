#pragma once
#include "MiniGames/ColorSort/ColorItemsFactory.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app::color_sort {

// The scene's way to make items; it forwards to its factory.
class ColorItemsContainer : public engine::Component {
public:
    using ConstructInject = engine::Deps<ColorItemsFactory>;

    void Construct(ColorItemsFactory& factory) { factory_ = &factory; }
    ColorItemsFactory& Factory() const { return *factory_; }
    ColorItem& Create(const ColorItemTemplate& itemTemplate) { return factory_->Create(itemTemplate); }

private:
    ColorItemsFactory* factory_ = nullptr;
};

}  // namespace app::color_sort
