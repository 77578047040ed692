#pragma once
#include <memory>
#include <optional>
#include <string>

#include "MiniGames/IHelpHand.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
}

namespace app {

// The idle hint of a game scene: from its first frame it watches whole windows of `cooldown` seconds and,
// after a window without a key press, pointer press or held touch (sampled every frame), plays one hint;
// input during a hint does not count, and the next window starts when the hint has ended, also when it was
// cut short. It ends silently when its object goes (no hint is started after that); any other failure ends
// it with a log line.
//
// A game's driver holds only its target and its hand sequence: ShowHelpHand picks the target (nothing when
// there is none) and usually plays PlayTapHint on it.
class IdleHintDriver : public engine::Component {
public:
    engine::GameObject* handAnchor = nullptr;
    int cooldown = 6;

    bool IsRunning() const { return running_; }

protected:
    virtual engine::Task<> ShowHelpHand(engine::CancellationToken token) = 0;

    // The games' common hint: the hand appears at the anchor (plus `offset`), shows over 0.01 s, goes to the
    // target over `moveDuration`, taps, waits 0.5 s and fades out.
    struct TapHint {
        engine::GameObject* target = nullptr;
        float moveDuration = 0.5f;
        // Onto the target while it moves, or to where it stands when the hint starts.
        bool followTarget = true;
        engine::Vector3 offset{};
        std::optional<int> sortingOrder;
        // Empty: the hints' own layer.
        std::string layer;
    };
    // Does nothing without a target or a hand service.
    engine::Task<> PlayTapHint(TapHint hint, engine::CancellationToken token);
    // Where a hand starts: the anchor's world position, or this object's when no anchor was set.
    engine::Vector3 HandStart() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    IHelpHand* helpHandService_ = nullptr;

private:
    engine::Task<> CheckUserInputLoop(engine::CancellationToken token);

    bool userInputDetected_ = false;
    bool running_ = false;
    std::unique_ptr<engine::CancellationTokenSource> cancellationTokenSource_;
};

}  // namespace app
