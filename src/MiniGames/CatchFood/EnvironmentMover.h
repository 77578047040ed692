#pragma once
#include <functional>
#include <vector>

#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/di/Deps.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace app::fishing {
class Fish;
}

namespace app::catch_food {

class BubbleMover;

// The swimmers behind the game: in the sea one more fish swims in every spawnInterval seconds, each with
// another of the fish pictures in random order, until MaxFishCount swim; in space a single UFO. The
// templates make their swimmer under the given parent in the scene, so it is injected from the scene's
// container (its swim area among others). Once the UFO has come no more fish swim in; the waits end with
// the mover.
class EnvironmentMover : public engine::Component {
public:
    using ConstructInject = engine::Deps<IRandomGenerator>;
    using SwimmerTemplate = std::function<fishing::Fish&(engine::GameObject& parent)>;

    int MaxFishCount = 3;
    float spawnInterval = 2.0f;
    engine::GameObject* elementsParent = nullptr;
    SwimmerTemplate fishTemplate, ufoTemplate;
    std::vector<engine::Sprite> fishSprites;
    std::vector<BubbleMover*> bubbleMovers;

    void Construct(IRandomGenerator& random) { random_ = &random; }

    engine::Task<> Setup();
    void RespawnUfoOnly();
    void CreateUfo();
    void CreateFish(const engine::Sprite& fishSprite);
    void DestroyElements();
    const std::vector<engine::Ref<fishing::Fish>>& Elements() const { return elements_; }

protected:
    void Start() override;

private:
    IRandomGenerator* random_ = nullptr;
    bool ufoShown_ = false;
    std::vector<engine::Ref<fishing::Fish>> elements_;
};

}  // namespace app::catch_food
