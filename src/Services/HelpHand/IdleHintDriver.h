#pragma once
#include <memory>

#include "MiniGames/IHelpHand.h"
#include "engine/scene/Component.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

// The idle hint of a game scene: from its first frame it watches whole windows of `cooldown` seconds and,
// after a window without a key press, pointer press or held touch, plays one hint; input during a hint does
// not count. It ends silently when its object goes; any other failure ends it with a log line.
class IdleHintDriver : public engine::Component {
public:
    engine::GameObject* handAnchor = nullptr;
    int cooldown = 6;

    bool IsRunning() const { return running_; }

protected:
    virtual engine::Task<> ShowHelpHand(engine::CancellationToken token) = 0;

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
