#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace app {

// Where question objects are made: the transform the cartoon scene named last, held weakly so it reads as
// none once that scene has gone. Project-wide; main thread.
class InteractiveAnchorContainer {
public:
    void SetAnchor(engine::Transform& anchor) { anchor_ = &anchor.GetGameObject(); }
    engine::Transform* GetAnchor() const {
        engine::GameObject* object = anchor_.Get();
        return object ? &object->GetTransform() : nullptr;
    }

private:
    engine::Ref<engine::GameObject> anchor_;
};

}  // namespace app
