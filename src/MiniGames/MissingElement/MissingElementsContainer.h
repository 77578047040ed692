#pragma once
#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace app {

class Shape;
class ShapesFactory;
struct PictureLevel;

// The shapes of the picture in play, and those of them not offered yet, first in first out.
class MissingElementsContainer : public engine::Component {
public:
    // Makes the level's shapes, hidden, in order; an earlier picture's shapes are only forgotten.
    void Setup(ShapesFactory& factory, const PictureLevel& level);
    bool HasNext() const;
    // Shows the next shape and hands it over; throws std::logic_error when none is left.
    Shape& PopNext();
    // Forgets the queue and destroys the shapes in it, which were never offered.
    void Clear();

    const std::vector<engine::Ref<Shape>>& AllShapes() const { return _allShapes; }

private:
    void DropGone();

    std::vector<engine::Ref<Shape>> _allShapes;
    std::deque<engine::Ref<Shape>> _queue;
};

}  // namespace app
