#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace app {

// One outline on the side panel: empty until its digit has been found.
class NumberShape : public engine::Component {
public:
    engine::SpriteRenderer* spriteRenderer = nullptr;

    void Setup(engine::Sprite spriteEmpty, engine::Sprite spriteFull);
    void SetFull();
    void SetEmpty();
    bool IsFull() const { return isFull_; }

private:
    engine::Sprite spriteFull_;
    engine::Sprite spriteEmpty_;
    bool isFull_ = false;
};

}  // namespace app
