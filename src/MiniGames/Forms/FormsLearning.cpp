/*
 * Runs the overlay, the hand and the shape's flight side by side, and tells the hand to let go
 * through helpHandDetach_, which its sequence reads by callback.
 */
#include "MiniGames/Forms/FormsLearning.h"

#include <stdexcept>

#include "MiniGames/Forms/Basket.h"
#include "MiniGames/Forms/Groove.h"
#include "MiniGames/Forms/Shape.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TransformTweens.h"

namespace app {

engine::Task<> FormsLearning::DoPlay() {
    if (!shape) co_return;
    Groove* groove = basket_->GrooveOf(shape->Type());
    if (!groove) throw std::logic_error("the demonstration shape has no groove");
    shape->GetGameObject().SetActive(true);
    if (blur) blur->Show().Forget();

    helpHandDetach_ = false;
    HelpHandSequence sequence(shape->GetTransform().Position());
    sequence.Show(helpHandShowDuration)
        .AttachTo(shape->GetGameObject(), [this] { return helpHandDetach_; }, {0.0f, 0.0f, -1.0f});
    helpHandService_->PlaySequence(std::move(sequence), DestroyToken()).Forget();

    co_await engine::Delay(helpHandShowDuration, DestroyToken());
    engine::Vector3 target = groove->ShapeAnchor().GetTransform().Position();
    // The flight ends at this object's own depth, not at the groove's.
    target.z = GetTransform().Position().z;
    auto move = engine::MoveTo(shape->GetTransform(), target, moveDuration);
    move.SetLink(shape->GetGameObject());
    co_await move.Await(DestroyToken());
    basket_->PutRight(*shape);

    helpHandDetach_ = true;
    if (blur) blur->Hide().Forget();
    // One frame lets the sequence see the flag before the object it is attached to is destroyed.
    co_await engine::NextFrame(DestroyToken());
    shape->GetGameObject().Destroy();
    shape = nullptr;
    // PutRight has counted the demonstration shape; without the reset the game would finish one
    // shape early.
    basket_->SetCountShapesInside(0);
}

}  // namespace app
