/*
 * Setup makes all shapes of a level up front and hides them, and PopNext then releases them one by
 * one from the front of the queue. Both lists hold references that can turn empty once a shape is
 * destroyed, so the queue is read with a check for that.
 */
#include "MiniGames/MissingElement/MissingElementsContainer.h"

#include <stdexcept>

#include "MiniGames/Forms/Shape.h"
#include "MiniGames/Forms/ShapesFactory.h"
#include "MiniGames/MissingElement/PictureLevel.h"
#include "engine/scene/GameObject.h"

namespace app {

void MissingElementsContainer::Setup(ShapesFactory& factory, const PictureLevel& level) {
    _allShapes.clear();
    _queue.clear();
    for (const auto& shapeTemplate : level.Shapes) {
        Shape& shape = factory.Create(shapeTemplate);
        shape.GetGameObject().SetActive(false);
        _allShapes.emplace_back(shape);
        _queue.emplace_back(shape);
    }
}

void MissingElementsContainer::DropGone() {
    while (!_queue.empty() && !_queue.front()) _queue.pop_front();
}

// Skips destroyed shapes without removing them, as it is const; true means PopNext will find one.
bool MissingElementsContainer::HasNext() const {
    for (const auto& s : _queue) {
        if (s) return true;
    }
    return false;
}

Shape& MissingElementsContainer::PopNext() {
    DropGone();
    if (_queue.empty()) throw std::logic_error("No shape is left to offer");
    // Not null, because DropGone has just removed the empty references at the front.
    Shape* shape = _queue.front().Get();
    _queue.pop_front();
    shape->GetGameObject().SetActive(true);
    return *shape;
}

void MissingElementsContainer::Clear() {
    for (auto& s : _queue) {
        if (auto* shape = s.Get()) shape->GetGameObject().Destroy();
    }
    _queue.clear();
    _allShapes.clear();
}

}  // namespace app
