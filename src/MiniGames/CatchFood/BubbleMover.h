#pragma once
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace app::catch_food {

// A bubble of the sea: after a random start delay (on real time) it rises to topPoint's height over about
// `duration` seconds, swaying sideways, then starts again from the bottom at a new random size.
class BubbleMover : public engine::Component {
public:
    using ConstructInject = engine::Deps<IRandomGenerator>;

    engine::GameObject* topPoint = nullptr;
    float duration = 4.0f;
    float randomXOffset = 0.5f;
    float startDelayMax = 2.0f;
    float scaleRandom = 0.3f;

    void Construct(IRandomGenerator& random) { random_ = &random; }

protected:
    void Start() override;

private:
    void Rise();

    IRandomGenerator* random_ = nullptr;
    engine::Vector3 startPos_{};
};

}  // namespace app::catch_food
