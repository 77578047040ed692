#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace app {

// The dimming overlay of a tutorial. Show activates it and fades its sprite in from the current alpha; Hide
// fades it out and deactivates it, also when the fade fails. Put it on a holder object that stays active:
// the sprite renderer's object is the one shown and hidden. The newest call wins: it stops the fade before
// it, and a Hide overtaken by a Show leaves the overlay shown.
class Blur : public engine::Component {
public:
    engine::SpriteRenderer* spriteRenderer = nullptr;
    float hideDuration = 0.3f;

    engine::Task<> Show();
    engine::Task<> Hide();

private:
    engine::Tween StartFade(float alpha);

    engine::Tween currentFade_;
    int calls_ = 0;
};

}  // namespace app
