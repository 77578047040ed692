#pragma once
#include <memory>
#include <optional>

#include "MiniGames/ColorSort/ColorType.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "UI/Drag/DragBlock.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app::color_sort {

class Character;
class ColorItem;

// Drags one item at a time with the finger and moves items back or onto a character, where the shared
// effect plays. Drag starts nothing while blocked; otherwise it blocks, and the drop unblocks it before
// OnDropped is raised, so the game blocks again while it handles the drop. A newer effect takes over the
// effect object from an older one. The item still held when the scene goes is let go of the drag service.
class ColorItemMover : public engine::Component {
public:
    using ConstructInject = engine::Deps<DragAndDropService>;
    static constexpr float MoveToStartDuration = 0.32f;
    static constexpr float MoveToCharacterDuration = 0.2f;
    static constexpr double EffectDuration = 0.6;

    engine::SkeletonAnimation* skeletonAnimation = nullptr;

    void Construct(DragAndDropService& dragService);

    bool Block() const { return block_ && block_->IsBlocked(); }
    void SetBlock(bool block);

    void Drag(ColorItem& item);
    engine::Task<> MoveToStart(ColorItem& item);
    engine::Task<> MoveToCharacter(ColorItem& item, Character& character);
    engine::Task<> PlayCharacterAnimation(ColorItem& item, Character& character);
    // The effect's scale for the item's category.
    static float EffectScale(ColorType type);

    engine::Event<ColorItem&> OnDropped;

protected:
    void OnDestroy() override;

private:
    engine::Task<> RunEffect(engine::Vector3 at, float scale, engine::CancellationToken token);

    std::unique_ptr<DragBlock> block_;
    engine::Vector3 startPosition_{};
    std::unique_ptr<engine::CancellationTokenSource> animationCts_;
};

}  // namespace app::color_sort
