#pragma once
#include "MiniGames/Forms/ShapeType.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"

namespace app {

class Shape;

// One place of the sorter's picture: the area that counts (`collider`), the type it takes and where a placed
// shape sits (`shapeAnchor`, the groove's own object when none is set).
class Groove : public engine::Component {
public:
    engine::Collider2D* collider = nullptr;
    ShapeType shapeType = ShapeType::Circle;
    engine::GameObject* shapeAnchor = nullptr;

    ShapeType GetShapeType() const { return shapeType; }
    engine::GameObject& ShapeAnchor() { return shapeAnchor ? *shapeAnchor : GetGameObject(); }
    bool IsFilled() const { return isFilled_; }

    // Whether the shape's position lies in or on the area (and, with the type check, the shape is of this
    // groove's type).
    bool IsInside(const Shape& shape, bool checkShapeType = true) const;
    // Takes the shape where it is now.
    void PutShape(Shape& shape);

private:
    bool isFilled_ = false;
};

}  // namespace app
