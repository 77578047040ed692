#pragma once
#include <cstdint>

#include "Services/Audio/AudioService.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace app {

// One item of a picking game (a berry, a carrot). The first press that finds it neither pressed nor
// blocked marks it pressed, plays the pick sound and raises OnClick; later presses do nothing until Show
// makes it pickable again. Hide fades it out and deactivates it; Show puts it back on its place and fades
// it in, and a Hide still fading is dropped then, so it can no longer switch the shown item off.
class PickedItem : public engine::Component, public engine::IPointerDownHandler {
public:
    using ConstructInject = engine::Deps<AudioService>;

    engine::SpriteRenderer* spriteRenderer = nullptr;
    float hideDuration = 1.0f;
    float showDuration = 1.5f;

    void Construct(AudioService& audioService) { audioService_ = &audioService; }

    bool IsClicked() const { return isClicked_; }
    bool Block() const { return block_; }
    void SetBlock(bool block) { block_ = block; }
    engine::Vector3 StartPosition() const { return startPosition_; }

    void OnPointerDown(const engine::PointerEventData& data) override;
    // The press, whoever makes it (the child or a tutorial).
    virtual void Press();

    engine::Task<> Hide();
    engine::Task<> Show(engine::Sprite sprite);
    void ChangeSprite(engine::Sprite sprite);

    engine::Event<PickedItem&> OnClick;

protected:
    void Awake() override;

    AudioService* audioService_ = nullptr;

private:
    engine::Tween Fade(float alpha, float duration);

    bool isClicked_ = false;
    bool block_ = false;
    engine::Vector3 startPosition_{};
    engine::Tween fade_;
    std::uint32_t fadeGeneration_ = 0;
};

}  // namespace app
