/*
 * Moves a digit to a target while scaling it to zero, then hides it and restores its scale. Block
 * guards the whole flight: it is set before the first suspension and cleared after the end, so an
 * overlapping call returns without touching its digit. Landing, cancellation and failure share one
 * cleanup, and an exception is rethrown only after it.
 */
#include "MiniGames/FindNumbers/NumbersMover.h"

#include <exception>

#include "MiniGames/FindNumbers/PickedNumber.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace app {
namespace {

// The position stays where the flight ended; PickedNumber::ToStartPosition is what brings the
// digit back.
void PutBack(PickedNumber& number, engine::Vector3 scale) {
    number.GetTransform().SetLocalScale(scale);
    if (auto* renderer = number.Renderer()) renderer->SetSortingOrder(0);
    number.GetGameObject().SetActive(false);
}

}  // namespace

void NumbersMover::OnDestroy() { destroyed_.Cancel(); }

engine::Task<> NumbersMover::MoveItem(PickedNumber& pickedItem, engine::Vector3 targetPos,
                                      engine::CancellationToken token) {
    if (Block) co_return;
    Block = true;
    // Both objects can be destroyed while the coroutine is suspended, so the code after the wait
    // reaches them only through these weak references.
    engine::Ref<PickedNumber> item(pickedItem);
    engine::Ref<NumbersMover> self(*this);
    if (auto* renderer = pickedItem.Renderer()) renderer->SetSortingOrder(2);
    // Must be read before the tween shrinks the digit, since this is the value PutBack restores.
    const engine::Vector3 scale = pickedItem.GetTransform().LocalScale();

    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::MoveTo(pickedItem.GetTransform(), targetPos, moveSpeed).SetEase(engine::Ease::Linear));
    sequence.Join(engine::ScaleTo(pickedItem.GetTransform(), {0.0f, 0.0f, 0.0f}, moveSpeed).SetEase(engine::Ease::InBack));
    sequence.SetLink(pickedItem.GetGameObject());
    auto linked = engine::CancellationTokenSource::CreateLinked({token, destroyed_.Token()});
    std::exception_ptr failure;
    try {
        engine::Task<> flight = sequence.Await(linked.Token());
        co_await flight;
    } catch (...) {
        // Kept for later so that the cleanup below also runs on failure.
        failure = std::current_exception();
    }
    if (auto* number = item.Get()) PutBack(*number, scale);
    if (auto* mover = self.Get()) mover->Block = false;
    if (failure) std::rethrow_exception(failure);
}

}  // namespace app
