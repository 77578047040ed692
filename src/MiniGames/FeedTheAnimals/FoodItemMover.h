#pragma once
#include <memory>

#include "Services/DragAndDrop/DragAndDropService.h"
#include "UI/Drag/DragBlock.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace app::feed_animals {

class Animal;
class FoodItem;

// Drags one fridge item at a time and moves items back to their slot or to an animal. Drag starts nothing
// while blocked; otherwise it blocks, and the drop unblocks it before OnDropped is raised. The item still
// held when the scene goes is let go of the drag service.
class FoodItemMover : public engine::Component {
public:
    using ConstructInject = engine::Deps<DragAndDropService>;
    static constexpr float MoveToStartDuration = 0.32f;
    static constexpr float MoveToAnimalDuration = 0.4f;

    void Construct(DragAndDropService& dragService);

    bool Block() const { return block_ && block_->IsBlocked(); }
    void SetBlock(bool block);

    void Drag(FoodItem& item);
    engine::Task<> MoveToStart(FoodItem& item);
    engine::Task<> MoveToAnimal(FoodItem& item, Animal& animal);

    engine::Event<FoodItem&> OnDropped;

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<DragBlock> block_;
};

}  // namespace app::feed_animals
