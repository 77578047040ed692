#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace app {

// Keeps its object where `target` is, after every frame's moves. The map's views anchor rides with the map
// camera this way without being under it: a view opened over the map while a cartoon's camera (which took
// the map camera's place) is on must not go off with the map's camera.
class CameraFollower : public engine::Component {
public:
    engine::Transform* target = nullptr;

protected:
    void LateUpdate() override {
        if (target) GetTransform().SetPosition(target->Position());
    }
};

}  // namespace app
