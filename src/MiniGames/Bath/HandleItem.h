#pragma once
#include <utility>
#include <vector>

#include "MiniGames/Bath/HandleItemVariant.h"
#include "MiniGames/Bath/IBathTool.h"
#include "MiniGames/Bath/PunchAnimationConfig.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace app::bath {

// The one tool the child drags in every phase: at rest a tray of three variants of the current tool (for
// the shower only the middle one), the middle one highlighted after each re-skin. A press anywhere in the
// scene outside `canvas`'s elements, in a frame the pointer went down, while the tool is shown and not
// blocked, picks the variant under the pointer (or keeps the last one) and raises OnToolPressed; the
// glide home raises OnToolReleased, and only its end unblocks the tool (also while the tool is hidden).
class HandleItem final : public engine::Component, public IBathTool {
public:
    using SpriteSet = std::vector<std::pair<BathHandleItemType, std::vector<engine::Sprite>>>;
    using BackSprites = std::vector<std::pair<BathHandleItemType, engine::Sprite>>;

    engine::Camera* cameraMain = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::SpriteRenderer* itemMain = nullptr;
    engine::SpriteRenderer* renderBg = nullptr;
    engine::Sprite backCircleSprite;
    engine::Sprite backCapsuleSprite;
    engine::Sprite washHandleSprite;
    std::vector<HandleItemVariant> zoneVariants;
    SpriteSet handleSprites;
    BackSprites handleBackSprites;
    float maxReturnTime = 0.6f;
    float minReturnTime = 0.25f;
    PunchAnimationConfig punchAnimationConfig;

    static constexpr float DistanceThreshold = 5.0f;

    engine::Event<IBathTool&, HandleItemZone>& OnToolPressed() override { return onToolPressed_; }
    engine::Event<>& OnToolReleased() override { return onToolReleased_; }
    bool Block() const override { return block_; }
    void SetBlock(bool block) override { block_ = block; }
    engine::Vector3 Position() const override;
    HandleItemZone CurrentZone() const override { return currentZone_; }
    BathHandleItemType CurrentHandleType() const { return _currentHandleType; }

    void SetupVisual(BathHandleItemType item) override;
    void DoPunch() override;
    void StopPunchAnimation();
    void SetShown(bool shown) override;
    void StartMoving();
    void SetMainItemVisibility(bool enable);
    void SetUIItemsState(bool enable);
    void SetBackgroundVisualState(bool state);
    void ReturnToStartPosition();
    float CalculatedReturnTime() const;
    HandleItemZone GetClickedZone() const;
    bool IsPointerOverUIElement() const;
    engine::Vector3 StartPosition() const { return _startPosition; }

protected:
    void Awake() override;
    void Update() override;

private:
    const std::vector<engine::Sprite>* SpritesOf(BathHandleItemType item) const;

    engine::Event<IBathTool&, HandleItemZone> onToolPressed_;
    engine::Event<> onToolReleased_;
    engine::Tween _pulseSequence;
    engine::Tween returnTween_;
    bool pulseStarted_ = false;
    engine::Vector3 _startPosition{};
    engine::Vector3 _originalScale{1, 1, 1};
    HandleItemZone currentZone_ = HandleItemZone::Zone2;
    BathHandleItemType _currentHandleType = BathHandleItemType::Wash;
    bool block_ = false;
};

}  // namespace app::bath
