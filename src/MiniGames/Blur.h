#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

// The dimming overlay of a tutorial. Show activates it and fades its sprite in from the current alpha; Hide
// fades it out and deactivates it, also when the fade fails. Put it on a holder object that stays active:
// `overlay` is the object shown and hidden.
class Blur : public engine::Component {
public:
    engine::SpriteRenderer* spriteRenderer = nullptr;
    float hideDuration = 0.3f;

    engine::Task<> Show();
    engine::Task<> Hide();
};

}  // namespace app
