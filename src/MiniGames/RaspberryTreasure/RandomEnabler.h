#pragma once
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace app {

// Shows or hides a decoration at random when it is made, heads or tails, so the landscape differs from one
// run to the next. Without a generator the decoration keeps its authored state.
class RandomEnabler : public engine::Component {
public:
    using ConstructInject = engine::Deps<IRandomGenerator>;

    engine::GameObject* target = nullptr;

    void Construct(IRandomGenerator& random) { random_ = &random; }

protected:
    void Awake() override;

private:
    IRandomGenerator* random_ = nullptr;
};

}  // namespace app
