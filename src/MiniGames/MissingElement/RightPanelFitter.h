#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Transform;
}

namespace app {

// The panel at the side of a picture game: an ordered list of places, each holding at most one waiting item
// as its child. A place counts as taken while it has a child that is not being destroyed, so a place cleared
// in this frame can be filled again at once.
class RightPanelFitter : public engine::Component {
public:
    std::vector<engine::GameObject*> anchors;
    float placementScale = 1.0f;

    // Into the first free place, at its origin, at placementScale; false when every place is taken.
    bool PlaceShape(engine::Transform& shape);
    // Into the place at `index`, at its origin; false when there is no such place.
    bool PlaceItem(engine::Transform& item, int index);
    // The first place that holds an item, or none.
    engine::Transform* TryGetAnchor() const;
    // The place at `index`, or none past the list.
    engine::Transform* TryGetAnchor(int index) const;
    // Destroys every item in every place, last child first.
    void Clear();

    static bool IsTaken(const engine::Transform& anchor);
};

}  // namespace app
