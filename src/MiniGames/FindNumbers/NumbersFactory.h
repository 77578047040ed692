#pragma once
#include "MiniGames/FindNumbers/NumberLevels.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace app {

class NumberShape;

// Makes the panel's outlines under shapesParent.
class NumbersFactory : public engine::Component {
public:
    engine::GameObject* shapesParent = nullptr;

    // Throws std::logic_error without a template or a parent.
    NumberShape& Create(const NumberLevels::ShapeTemplate& shapeTemplate);

    engine::Event<NumberShape&> OnCreate;
};

}  // namespace app
