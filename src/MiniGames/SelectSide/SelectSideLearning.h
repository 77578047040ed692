#pragma once
#include "MiniGames/Blur.h"
#include "MiniGames/IHelpHand.h"
#include "MiniGames/ISoundPlayer.h"
#include "MiniGames/MiniGameLearning.h"
#include "MiniGames/SelectSide/ObjectsForPlacementContainer.h"
#include "engine/core/Vector3.h"

namespace app {

class ObjectForPlacement;

// The side-sorting tutorial: under the overlay, the hand rides on the demonstration object while it flies
// to its first-phase place; then the object is put back, unplaced and hidden, to be offered later like any
// other. Its flag is named by `miniGame`.
class SelectSideLearning : public MiniGameLearning {
public:
    using ConstructInject = engine::Deps<ISaveLoadService, IHelpHand, ObjectsForPlacementContainer, ISoundPlayer>;

    engine::GameObject* helpHandAnchor = nullptr;
    ObjectForPlacement* objectForPlacement = nullptr;
    Blur* blur = nullptr;
    float helpHandShowDuration = 0.5f;
    MiniGameNames miniGame = MiniGameNames::None;

    void Construct(ISaveLoadService& saveLoadService, IHelpHand& helpHandService,
                   ObjectsForPlacementContainer& objectsForPlacementContainer, ISoundPlayer& audioService);

    MiniGameNames GameName() const override { return miniGame; }

protected:
    engine::Task<> DoPlay() override;

private:
    void ShowHelpHand();
    engine::Task<> MoveToStartPosition();

    IHelpHand* helpHandService_ = nullptr;
    ObjectsForPlacementContainer* container_ = nullptr;
    ISoundPlayer* audioService_ = nullptr;
    engine::Vector3 startPosition_{};
    bool detachHelpHand_ = false;
};

}  // namespace app
