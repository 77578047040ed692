/*
 * Runs a template's builder and raises OnCreate before returning, so listeners get the shape ahead
 * of the caller; without a shapesParent the factory's own object is the parent.
 */
#include "MiniGames/Forms/ShapesFactory.h"

#include <stdexcept>

#include "MiniGames/Forms/Shape.h"
#include "engine/scene/GameObject.h"

namespace app {

Shape& ShapesFactory::Create(const ShapeTemplate& shapeTemplate) {
    if (!shapeTemplate.make) throw std::invalid_argument("a shape template without a builder");
    Shape& shape = shapeTemplate.make(shapesParent ? *shapesParent : GetGameObject());
    OnCreate.Raise(shape);
    return shape;
}

}  // namespace app
