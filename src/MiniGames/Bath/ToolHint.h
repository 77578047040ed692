#pragma once
#include "MiniGames/IHelpHand.h"
#include "Services/Audio/AudioService.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app::bath {

// The hint the bath tools show when the child lets a tool go before its work is done: the pointer hand
// at the target, on the game's layer, waits 1 s, shows, clicks and hides; a new hint may come once it has
// clicked. With `hmm` the thinking sound plays with it. Nothing when there is no target or a hint of this
// tool still shows; the hand goes with `owner`.
class ToolHint {
public:
    void Show(IHelpHand* hand, AudioService* audio, engine::GameObject* target, engine::Vector3 offset, bool hmm,
              engine::CancellationToken owner);
    bool Showing() const { return *showing_; }

private:
    static engine::Task<> ClearAfter(std::shared_ptr<bool> showing, double seconds, engine::CancellationToken owner);

    std::shared_ptr<bool> showing_ = std::make_shared<bool>(false);
};

}  // namespace app::bath
