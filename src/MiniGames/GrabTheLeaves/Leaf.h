#pragma once
#include "Services/Audio/AudioService.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace app::grab_the_leaves {

// One falling leaf. Its first press that finds it unblocked plays the tap sound and raises OnClick; every
// later press is ignored.
class Leaf : public engine::Component, public engine::IPointerDownHandler {
public:
    using ConstructInject = engine::Deps<AudioService>;

    void Construct(AudioService& audioService) { audioService_ = &audioService; }

    bool IsClicked() const { return isClicked_; }
    bool Block() const { return block_; }
    void SetBlock(bool block) { block_ = block; }

    void OnPointerDown(const engine::PointerEventData& data) override;
    // The press, whoever makes it (the child or the tutorial).
    void Press();

    engine::Event<Leaf&> OnClick;

private:
    AudioService* audioService_ = nullptr;
    bool isClicked_ = false;
    bool block_ = false;
};

}  // namespace app::grab_the_leaves
