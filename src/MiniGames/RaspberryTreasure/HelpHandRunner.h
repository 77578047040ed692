#pragma once
#include <memory>

#include "MiniGames/IHelpHand.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

class Runner;

// The runners' idle hint: 4 s after it starts it watches windows of `cooldown` seconds and, after one
// without a key press, pointer press or held touch, shows the tap at its own place, coming from
// `handAnchor`; a hint due while the runner boosts or is held is skipped. It ends with its object.
class HelpHandRunner : public engine::Component {
public:
    using ConstructInject = engine::Deps<IHelpHand, Runner>;
    static constexpr double StartDelay = 4.0;

    engine::GameObject* handAnchor = nullptr;
    int cooldown = 5;

    void Construct(IHelpHand& helpHandService, Runner& runner) {
        helpHandService_ = &helpHandService;
        runner_ = &runner;
    }
    int HintsShown() const { return hintsShown_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task<> StartLoop(engine::CancellationToken token);
    engine::Task<> CheckUserInputLoop(engine::CancellationToken token);
    engine::Task<> ShowHelpHand(engine::CancellationToken token);

    IHelpHand* helpHandService_ = nullptr;
    Runner* runner_ = nullptr;
    bool userInputDetected_ = false;
    int hintsShown_ = 0;
    std::unique_ptr<engine::CancellationTokenSource> cancellationTokenSource_;
};

}  // namespace app
