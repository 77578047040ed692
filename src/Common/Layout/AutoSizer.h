#pragma once
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace app {

// Scales its object uniformly so that a picture of the base width spans the camera's visible width. The base
// width is the sprite renderer's sprite width, else the image's, else baseWidht; the camera is the one set,
// else the main camera at start. Acts once, when it starts.
class AutoSizer : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Image> image;
    float baseWidht = 13.66f;

    // The width the scale is computed for, in world units.
    float BaseWidth() const;

protected:
    void Start() override;
};

}  // namespace app
