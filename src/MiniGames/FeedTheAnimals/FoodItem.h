#pragma once
#include <cstdint>

#include "MiniGames/FeedTheAnimals/FoodData.h"
#include "UI/Drag/DropLeniency.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace app::feed_animals {

// A fridge item: a food or a thing that is not food. A press on its collider raises OnClick unless it is
// blocked. Its feedback tweens share one slot: a new one kills the running one, and the wrong-drop shake is
// left out while another (the pick-up bounce) runs. Tweens die with the item. `Id` tells items apart for
// as long as the scene lives, also once an item has gone.
class FoodItem : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr int DragSortingOrder = 3;
    static constexpr int RestSortingOrder = 2;
    static constexpr float RestScale = 0.9f;

    engine::SpriteRenderer* spriteRenderer = nullptr;

    // The item's own forgiveness: its first wrong drop is refused, the next one is carried to the animal
    // asking for it.
    DropLeniency& Leniency() { return leniency_; }
    bool WasWrong() const { return leniency_.NextIsForced(); }

    std::uint64_t Id() const { return id_; }
    void SetId(std::uint64_t id) { id_ = id; }
    const FoodData* Data() const { return data_; }
    bool Block() const { return block_; }
    void SetBlock(bool block) { block_ = block; }

    void Setup(const FoodData& data);
    void SetStartPosition(engine::Vector3 p) { startPosition_ = p; }
    engine::Vector3 GetStartPosition() const { return startPosition_; }

    void Bounce();
    engine::Task<> PlayRightAnimation();
    engine::Task<> PlayWrongAnimation();
    engine::Task<> JumpAway();
    void KillTween();
    bool IsTweening() const { return currentTween_.IsActive(); }

    void OnPointerDown(const engine::PointerEventData& data) override;

    engine::Event<FoodItem&> OnClick;

private:
    void ShowSprite(const std::string& key);

    const FoodData* data_ = nullptr;
    std::uint64_t id_ = 0;
    engine::Vector3 startPosition_{};
    engine::Tween currentTween_;
    bool block_ = false;
    DropLeniency leniency_;
};

}  // namespace app::feed_animals
