#pragma once
#include <vector>

#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app::grab_the_leaves {

// A decorative fish: while it is active it swims from a random lower point to a random upper one and back,
// turned along its way, at `speed` units a second. Its swim ends with it.
class Fish : public engine::Component {
public:
    using ConstructInject = engine::Deps<IRandomGenerator>;

    float speed = 4.0f;
    std::vector<engine::GameObject*> upAnchors;
    std::vector<engine::GameObject*> downAnchors;

    void Construct(IRandomGenerator& random) { random_ = &random; }

protected:
    void Start() override;

private:
    engine::Task<> Swim();

    IRandomGenerator* random_ = nullptr;
    bool inUp_ = false;
};

}  // namespace app::grab_the_leaves
