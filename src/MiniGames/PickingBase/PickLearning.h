#pragma once
#include "MiniGames/Blur.h"
#include "MiniGames/IHelpHand.h"
#include "MiniGames/MiniGameLearning.h"
#include "MiniGames/PickCarrots/PickCarrotsConfig.h"
#include "Services/Audio/AudioService.h"
#include "engine/di/Deps.h"

namespace app {

class Bucket;
class PickedItem;

// The picking tutorial: under the overlay the hand goes to one item and taps it, the item is picked (a
// carrot is pulled first) and flies into the bucket. It counts like a picked item, except in the
// onboarding's carrot game, where the demonstrated carrot never counts. The items stay pickable meanwhile.
class PickLearning : public MiniGameLearning {
public:
    using ConstructInject = engine::Deps<ISaveLoadService, Bucket, IHelpHand, AudioService, PickCarrotsConfig>;

    PickedItem* item = nullptr;
    engine::GameObject* startHelpHandAnchor = nullptr;
    float moveDuration = 1.0f;
    Blur* blur = nullptr;
    MiniGameNames miniGame = MiniGameNames::PickRaspberries;

    void Construct(ISaveLoadService& saveLoadService, Bucket& bucket, IHelpHand& helpHandService,
                   AudioService& audioService, PickCarrotsConfig& pickCarrotsConfig);

    MiniGameNames GameName() const override { return miniGame; }

protected:
    engine::Task<> DoPlay() override;
    engine::Task<> DisableBlur() override;

private:
    bool DemonstrationCounts() const;

    Bucket* bucket_ = nullptr;
    IHelpHand* helpHandService_ = nullptr;
    AudioService* audioService_ = nullptr;
    PickCarrotsConfig* pickCarrotsConfig_ = nullptr;
};

}  // namespace app
