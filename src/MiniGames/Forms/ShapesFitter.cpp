/*
 * Finds a free waiting place by looking at each anchor's children in list order, with no record of
 * its own to keep up to date.
 */
#include "MiniGames/Forms/ShapesFitter.h"

#include <stdexcept>

#include "MiniGames/Forms/Shape.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

void ShapesFitter::FitShape(Shape& shape) {
    for (engine::GameObject* anchor : anchors) {
        auto& t = anchor->GetTransform();
        bool taken = false;
        // A child already being destroyed does not count, so its place can be used again at once.
        for (auto* child : t.Children()) taken |= !child->GetGameObject().IsDestroying();
        if (taken) continue;
        shape.GetTransform().SetParent(&t, false);
        shape.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        return;
    }
    throw std::runtime_error("every waiting place holds a shape");
}

}  // namespace app
