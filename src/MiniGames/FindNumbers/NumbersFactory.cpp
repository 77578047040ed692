/*
 * Runs the template under shapesParent and announces the new outline through OnCreate.
 * NumberShapesContainer::Setup passes the sprites only after Create returns, so OnCreate is raised
 * before they are set.
 */
#include "MiniGames/FindNumbers/NumbersFactory.h"

#include <stdexcept>

#include "MiniGames/FindNumbers/NumberShape.h"
#include "engine/scene/GameObject.h"

namespace app {

NumberShape& NumbersFactory::Create(const NumberLevels::ShapeTemplate& shapeTemplate) {
    if (!shapeTemplate || !shapesParent) throw std::logic_error("NumbersFactory needs a template and a parent");
    NumberShape& shape = shapeTemplate(*shapesParent);
    OnCreate.Raise(shape);
    return shape;
}

}  // namespace app
