#pragma once
#include "MiniGames/FindNumbers/LevelNumbersType.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace app {

// One tappable digit of a picture. A press on its collider raises OnClick unless it is blocked. It
// remembers where it was placed, so a found digit can come back for the next stage.
class PickedNumber : public engine::Component, public engine::IPointerDownHandler {
public:
    LevelNumbersType _type = LevelNumbersType::Zero;
    bool Block = false;

    engine::Event<PickedNumber&> OnClick;

    LevelNumbersType Type() const { return _type; }
    engine::SpriteRenderer* Renderer() const { return spriteRenderer_; }
    engine::Vector3 StartPosition() const { return startPosition_; }
    const engine::Tween& CurrentTween() const { return currentTween_; }

    void ToStartPosition();
    // A short shake with a red tint; nothing while the previous one still plays.
    void PlayWrong();

    void OnPointerDown(const engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    engine::Vector3 startPosition_{};
    engine::SpriteRenderer* spriteRenderer_ = nullptr;
    engine::Tween currentTween_;
};

}  // namespace app
