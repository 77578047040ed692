#pragma once
#include <functional>

#include "MiniGames/Forms/ShapeType.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace app {

class Shape;

// A shape to make: its type, known before the shape exists, and the builder of its object under a parent.
struct ShapeTemplate {
    ShapeType type = ShapeType::Circle;
    std::function<Shape&(engine::GameObject& parent)> make;
};

// Makes the game's shapes under `shapesParent` (where shapes not offered yet wait) and announces each one.
class ShapesFactory : public engine::Component {
public:
    engine::GameObject* shapesParent = nullptr;

    Shape& Create(const ShapeTemplate& shapeTemplate);

    engine::Event<Shape&> OnCreate;
};

}  // namespace app
