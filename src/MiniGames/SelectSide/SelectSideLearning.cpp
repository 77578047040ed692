/*
 * Plays the tutorial as a scripted drag: the demonstration object is shown blocked, flies through
 * PutOnLocation and is reset to where it began. The hand's sequence runs beside DoPlay, which does
 * not await it; the two meet in detachHelpHand_, which DoPlay sets last.
 */
#include "MiniGames/SelectSide/SelectSideLearning.h"

#include "MiniGames/SelectSide/ObjectForPlacement.h"
#include "MiniGames/SelectSide/ObjectsForPlacementContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"

namespace app {

void SelectSideLearning::Construct(ISaveLoadService& saveLoadService, IHelpHand& helpHandService,
                                   ObjectsForPlacementContainer& objectsForPlacementContainer,
                                   ISoundPlayer& audioService) {
    MiniGameLearning::Construct(saveLoadService);
    helpHandService_ = &helpHandService;
    container_ = &objectsForPlacementContainer;
    audioService_ = &audioService;
}

engine::Task<> SelectSideLearning::DoPlay() {
    auto& obj = *objectForPlacement;
    obj.GetGameObject().SetActive(true);
    // A press during the pause would otherwise raise OnMouseDown and start a real drag.
    obj.SetBlock(true);
    if (blur) blur->Show().Forget();
    ShowHelpHand();
    startPosition_ = obj.GetTransform().Position();
    co_await engine::Delay(helpHandShowDuration, DestroyToken());
    audioService_->Play("tap", SoundSource::MiniGame, 1.0f);
    obj.StartMoving();
    // The object needs a place in the first phase's map, or GetLocationFor throws
    // std::out_of_range.
    co_await obj.PutOnLocation(container_->GetLocationFor(obj, 0), 9.0f, true);
    if (blur) blur->Hide().Forget();
    co_await MoveToStartPosition();
    detachHelpHand_ = true;
}

void SelectSideLearning::ShowHelpHand() {
    HelpHandSequence sequence(helpHandAnchor ? helpHandAnchor->GetTransform().Position() : engine::Vector3{});
    sequence.Show(helpHandShowDuration)
        .AttachTo(objectForPlacement->GetGameObject(), [this] { return detachHelpHand_; }, {0.0f, 0.0f, -2.0f});
    helpHandService_->PlaySequence(std::move(sequence), DestroyToken()).Forget();
}

engine::Task<> SelectSideLearning::MoveToStartPosition() {
    auto& obj = *objectForPlacement;
    obj.GetTransform().SetPosition(startPosition_);
    // PutOnLocation leaves the object blocked; without this, presses on it would be ignored when
    // it is offered in the game.
    obj.SetBlock(false);
    obj.Clear();
    obj.GetGameObject().SetActive(false);
    co_return;
}

}  // namespace app
