/*
 * Turns fluent calls into command objects and collects them in playing order for one hand.
 * StartCreating must come first, since it sets the hand and drops the steps of the previous
 * demonstration. The step methods all go through Append, which returns the builder for chaining.
 * GetSequence then copies the list into a sequence, and PlaySequence starts such a sequence at
 * once.
 */
#include "Services/HelpHand/HelpHandSequenceBuilder.h"

#include "Services/HelpHand/Commands/AttachTo.h"
#include "Services/HelpHand/Commands/CallBackCommand.h"
#include "Services/HelpHand/Commands/ClickCommand.h"
#include "Services/HelpHand/Commands/HideCommand.h"
#include "Services/HelpHand/Commands/MoveCommand.h"
#include "Services/HelpHand/Commands/MoveToCommand.h"
#include "Services/HelpHand/Commands/ShowCommand.h"
#include "Services/HelpHand/Commands/TeleportCommand.h"
#include "Services/HelpHand/Commands/WaitCommand.h"
#include "Services/HelpHand/Commands/WaitWhileCommand.h"
#include "Services/HelpHand/HelpHand.h"

namespace app {

HelpHandSequenceBuilder& HelpHandSequenceBuilder::StartCreating(HelpHand& helpHand) {
    helpHand_ = &helpHand;
    // Drops only the builder's share of the commands: a sequence still playing holds its own
    // shared pointers to them.
    commands_.clear();
    return *this;
}

HelpHandSequenceBuilder& HelpHandSequenceBuilder::Append(std::shared_ptr<const IHelpHandCommand> command) {
    commands_.push_back(std::move(command));
    return *this;
}

HelpHandSequenceBuilder& HelpHandSequenceBuilder::Teleport(engine::Vector3 position) {
    return Append(std::make_shared<TeleportCommand>(position));
}

HelpHandSequenceBuilder& HelpHandSequenceBuilder::Show(float duration) {
    return Append(std::make_shared<ShowCommand>(duration));
}

HelpHandSequenceBuilder& HelpHandSequenceBuilder::Hide() { return Append(std::make_shared<HideCommand>()); }

HelpHandSequenceBuilder& HelpHandSequenceBuilder::Wait(float duration) {
    return Append(std::make_shared<WaitCommand>(duration));
}

HelpHandSequenceBuilder& HelpHandSequenceBuilder::WaitWhile(std::function<bool()> predicate) {
    // The predicate runs later, while the step plays, so whatever it captures by reference must
    // live until then.
    return Append(std::make_shared<WaitWhileCommand>(std::move(predicate)));
}

HelpHandSequenceBuilder& HelpHandSequenceBuilder::Move(engine::Vector3 position, float duration) {
    return Append(std::make_shared<MoveCommand>(position, duration));
}

HelpHandSequenceBuilder& HelpHandSequenceBuilder::Move(const engine::Transform& target, float duration) {
    // A target at (1, 0, 0) now and at (5, 0, 0) when the step plays still draws the hand to x =
    // 1.
    return Append(std::make_shared<MoveCommand>(target.Position(), duration));
}

HelpHandSequenceBuilder& HelpHandSequenceBuilder::MoveTo(engine::Transform& target, float duration) {
    return Append(std::make_shared<MoveToCommand>(target, duration));
}

HelpHandSequenceBuilder& HelpHandSequenceBuilder::Click() { return Append(std::make_shared<ClickCommand>()); }

HelpHandSequenceBuilder& HelpHandSequenceBuilder::AddCallBack(std::function<engine::Task<>()> callBack) {
    // An empty callback is accepted and makes a step that completes at once.
    return Append(std::make_shared<CallBackCommand>(std::move(callBack)));
}

HelpHandSequenceBuilder& HelpHandSequenceBuilder::AttachTo(engine::Transform& target,
                                                           std::function<bool()> detachCondition,
                                                           engine::Vector3 offset) {
    // The app:: is needed: inside this class the bare name AttachTo finds the method, not the
    // command class.
    return Append(std::make_shared<app::AttachTo>(target, std::move(detachCondition), offset));
}

HelpHandCommandsSequence HelpHandSequenceBuilder::GetSequence(engine::CancellationToken cancellationToken) const {
    HelpHandCommandsSequence sequence;
    sequence.SetHelpHand(helpHand_, std::move(cancellationToken));
    // Copies pointers, not commands; sharing works because commands are const and keep no state of
    // a run. The steps stay in the builder, so a second call gives another sequence of the same
    // steps for the same hand.
    for (const auto& command : commands_) sequence.Add(command);
    return sequence;
}

engine::Task<> HelpHandSequenceBuilder::PlaySequence(engine::CancellationToken cancellationToken) const {
    // The sequence is a temporary that dies with this statement. That is fine because Play passes
    // its steps, hand and token by value into a coroutine, which keeps them until it ends.
    return GetSequence(std::move(cancellationToken)).Play();
}

}  // namespace app
