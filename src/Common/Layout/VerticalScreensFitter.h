#pragma once
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace app {

// Stacks full-width screens upwards: screen i is scaled so its sprite spans the camera's visible width and
// placed i visible heights above the first. Acts once, when it is created.
class VerticalScreensFitter : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> screens;
    engine::Ref<engine::Camera> camera;

    void Fit();

protected:
    void Awake() override { Fit(); }
};

}  // namespace app
