#include "Services/HelpHand/HelpHandCommandsSequence.h"

#include <memory>

#include "Services/HelpHand/HelpHand.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tween/Tween.h"

namespace app {

namespace {

bool Exists(const engine::Ref<HelpHand>& hand) { return hand && hand->Exists(); }

// Hands are reused at once, so nothing of this demonstration may go on moving, fading or pressing the next.
void Free(const engine::Ref<HelpHand>& hand) {
    if (!Exists(hand)) return;
    engine::Tween::KillTweensOf(hand->GetGameObject());
    hand->GetTransform().SetLocalScale(hand->BaseScale());
    hand->SetActive(false);
}

engine::Task<> PlaySteps(std::vector<std::shared_ptr<const IHelpHandCommand>> commands, engine::Ref<HelpHand> hand,
                         engine::CancellationToken token) {
    if (!Exists(hand)) co_return;
    // Linked first, so on cancellation the running step unwinds before the hand is freed underneath it.
    auto steps = engine::CancellationTokenSource::CreateLinked({token, hand->DestroyToken()});
    // Freed at the cancel, the hand may be taken by a new demonstration before a callback step that ignores
    // the token ends: from then on this sequence must not touch it again.
    auto freed = std::make_shared<bool>(false);
    auto onCancel = [hand, freed] {
        *freed = true;
        Free(hand);
    };
    auto registration = token.Register(onCancel);
    auto release = [&hand, &freed] {
        if (!*freed) Free(hand);
    };
    try {
        for (const auto& command : commands) {
            if (!Exists(hand)) break;
            co_await command->Play(hand, steps.Token());
            // A callback ignores the token and may end after a cancel; the next step must not start then.
            token.ThrowIfCancellationRequested();
        }
    } catch (const engine::OperationCanceled&) {
        // Cancelled by the hand's own destruction alone: the demonstration just stops.
        if (token.IsCancellationRequested() || Exists(hand)) {
            release();
            throw;
        }
    } catch (...) {
        release();
        throw;
    }
    release();
}

}  // namespace

void HelpHandCommandsSequence::SetHelpHand(engine::Ref<HelpHand> helpHand,
                                           engine::CancellationToken cancellationToken) {
    helpHand_ = std::move(helpHand);
    cancellationToken_ = std::move(cancellationToken);
}

void HelpHandCommandsSequence::Add(std::shared_ptr<const IHelpHandCommand> command) {
    commands_.push_back(std::move(command));
}

engine::Task<> HelpHandCommandsSequence::Play() const { return PlaySteps(commands_, helpHand_, cancellationToken_); }

}  // namespace app
