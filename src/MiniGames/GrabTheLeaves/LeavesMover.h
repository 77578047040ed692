#pragma once
#include <vector>

#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace app::grab_the_leaves {

class Leaf;

// Lets leaves fall: each from where it is down to the down line, over and over from its starting height, at
// its own speed (speed give or take randomSpeedOffset), until stopped. A fall dies with its leaf. The speed
// must stay above its random offset (IsValid), or a leaf could stand still or rise.
class LeavesMover : public engine::Component {
public:
    using ConstructInject = engine::Deps<IRandomGenerator>;

    engine::GameObject* downLine = nullptr;
    float speed = 1.6f;
    float randomSpeedOffset = 0.2f;
    engine::Ease ease = engine::Ease::Linear;

    void Construct(IRandomGenerator& random) { random_ = &random; }

    float Speed();
    bool IsValid() const { return speed > randomSpeedOffset; }
    void Move(Leaf& leaf);
    void Stop(Leaf& leaf);
    bool IsMoving(const Leaf& leaf) const;

private:
    struct Fall {
        engine::Ref<Leaf> leaf;
        engine::Sequence sequence;
    };
    void Forget();

    IRandomGenerator* random_ = nullptr;
    std::vector<Fall> moveSequences_;
};

}  // namespace app::grab_the_leaves
