#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace app {

// Gives target the local scale of baseObject, once, when it starts.
class ScaleSynchronizer : public engine::Component {
public:
    engine::Ref<engine::GameObject> baseObject;
    engine::Ref<engine::GameObject> target;

protected:
    void Start() override;
};

}  // namespace app
