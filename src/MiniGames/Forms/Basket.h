#pragma once
#include <vector>

#include "MiniGames/Forms/ShapeType.h"
#include "MiniGames/ISoundPlayer.h"
#include "MiniGames/TriggerAnimator.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app {

class Groove;
class Shape;

// The shape sorter's picture with its grooves. PutRight sets an accepted shape into the first groove of its
// type (throws std::logic_error when there is none) with the success sound and "Right<Type>"; PutWrong plays
// the refusal sound, "Wrong<Type>" of the groove the shape lies on (none when it lies on none) and the
// shape's wobble.
class Basket : public engine::Component {
public:
    using ConstructInject = engine::Deps<ISoundPlayer>;

    TriggerAnimator* animator = nullptr;
    std::vector<Groove*> grooves;

    void Construct(ISoundPlayer& audioService) { audioService_ = &audioService; }

    // The first groove that takes this type; null when none does.
    Groove* GrooveOf(ShapeType type) const;
    void PutRight(Shape& shape);
    void PutWrong(Shape& shape);

    int CountShapesInside() const { return countShapesInside_; }
    void SetCountShapesInside(int count) { countShapesInside_ = count; }

private:
    ISoundPlayer* audioService_ = nullptr;
    int countShapesInside_ = 0;
};

}  // namespace app
