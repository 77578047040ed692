/*
 * Translates a game's list of hand steps into calls on a pointer hand's builder, then waits for
 * that builder to play them. The start point is given relative to an anchor object, which is made
 * on first use and kept for later demonstrations.
 */
#include "MiniGames/Adapters/HelpHandServiceHand.h"

#include <string_view>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace app {

engine::Transform& HelpHandServiceHand::Origin() {
    // The Ref reads as empty once its object is destroyed, so the anchor is then made anew.
    if (!origin_) origin_ = engine::Ref<engine::GameObject>(
        &engine::SceneManager::Current().PersistentScene().CreateObject("HelpHandOrigin"));
    return origin_->GetTransform();
}

engine::Task<> HelpHandServiceHand::PlaySequence(HelpHandSequence sequence, engine::CancellationToken token) {
    const std::string_view layer =
        sequence.Layer().empty() ? HelpHandService::DefaultLayer : std::string_view(sequence.Layer());
    // An unset sorting order picks the overload without one, leaving that choice to the service.
    HelpHandSequenceBuilder& builder =
        sequence.SortingOrder() ? helpHandService_.Create(Origin(), sequence.Start(), *sequence.SortingOrder(), layer)
                                : helpHandService_.Create(Origin(), sequence.Start(), layer);
    for (const HelpHandStep& step : sequence.Steps()) {
        using Kind = HelpHandStep::Kind;
        engine::GameObject* target = step.target.Get();
        // Only these two kinds read the target. With Show, MoveTo to a lost target and Click, the
        // builder gets Show and Hide, and Click is dropped.
        if ((step.kind == Kind::MoveTo || step.kind == Kind::AttachTo) && !target) {
            builder.Hide();
            break;
        }
        switch (step.kind) {
            case Kind::Show: builder.Show(step.duration); break;
            case Kind::MoveTo: builder.MoveTo(target->GetTransform(), step.duration); break;
            case Kind::Click: builder.Click(); break;
            case Kind::Wait: builder.Wait(step.duration); break;
            case Kind::Hide: builder.Hide(); break;
            case Kind::AttachTo: builder.AttachTo(target->GetTransform(), step.until, step.offset); break;
            case Kind::Move: builder.Move(step.offset, step.duration); break;
        }
    }
    co_await builder.PlaySequence(token);
}

}  // namespace app
