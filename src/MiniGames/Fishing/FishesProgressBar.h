#pragma once
#include <vector>

#include "Services/Audio/AudioService.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app::fishing {

class Fish;
class FishIcon;

// The bar of caught fish. AddFish flies a caught fish, upright and sized to the icon, into the first empty
// icon over moveDuration; on arrival the bar sounds and the icon shows that fish. The flight ends with the
// fish. Filled when every icon holds a fish.
class FishesProgressBar : public engine::Component {
public:
    using ConstructInject = engine::Deps<AudioService>;

    std::vector<FishIcon*> fishIcons;
    float moveDuration = 2.0f;
    engine::GameObject* gameplayAnchor = nullptr;

    void Construct(AudioService& audioService) { audioService_ = &audioService; }

    bool IsFilled() const;
    int FilledCount() const;
    void Clear();
    engine::Task<> AddFish(Fish& fish);

private:
    AudioService* audioService_ = nullptr;
};

}  // namespace app::fishing
