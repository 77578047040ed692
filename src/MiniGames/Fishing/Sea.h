#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app::fishing {

class Fish;
class FishFactory;

// The fish now swimming, in creation order. Setup fills the sea to MaxFishCount, one fish every
// spawnInterval, with the close button hidden meanwhile; the filling ends with the sea. A tap on any of its
// fish is forwarded as OnFishClicked.
class Sea : public engine::Component {
public:
    using ConstructInject = engine::Deps<FishFactory>;

    int MaxFishCount = 2;
    float spawnInterval = 1.2f;
    engine::GameObject* closeButton = nullptr;

    void Construct(FishFactory& fishFactory) { fishFactory_ = &fishFactory; }

    const std::vector<Fish*>& Fishes() const { return fishes_; }
    engine::Task<> Setup();
    Fish& CreateNewFish();
    void KillFish(Fish& fish);

    engine::Event<Fish&> OnFishClicked;
    engine::Event<> OnGameStarted;

private:
    FishFactory* fishFactory_ = nullptr;
    std::vector<Fish*> fishes_;
    std::vector<engine::Subscription> taps_;
};

}  // namespace app::fishing
