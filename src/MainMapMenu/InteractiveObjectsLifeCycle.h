#pragma once
#include <vector>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "Services/HelpHand/HelpHandService.h"
#include "UI/Views/ViewService.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tween/Sequence.h"

namespace app {

class ScreenInteractiveObjectsGroup;

// The endless invitation of one map screen: each group in turn, after delayBetweenAnimations, plays its active
// animation for its length, gets the pointing hand's tap, and 1.5 s later goes back to idle; then from the
// start again. Play resumes the sequence where it stands (unless Block is set), Pause holds it. A view opening
// pauses it and a view closing plays it (on the map only, not under a cartoon or a game); a state change plays it when the app arrives on the map and pauses
// it otherwise; a pause also ends the hand's demonstration under way. Lock and UnLock set and clear the
// groups' own tap block.
class InteractiveObjectsLifeCycle : public engine::Component {
public:
    using ConstructInject = engine::Deps<HelpHandService, ViewService, AppStateMachine>;

    std::vector<ScreenInteractiveObjectsGroup*> interactiveObjects;
    float delayBetweenAnimations = 2.0f;
    engine::Vector3 helpHandOffset{0.0f, -1.0f, -5.0f};
    bool Block = false;

    void Construct(HelpHandService& helpHandService, ViewService& viewService, AppStateMachine& appStateMachine);

    void Setup();
    void Play();
    void Pause();
    void Lock();
    void UnLock();
    void ShowHelpHand(ScreenInteractiveObjectsGroup& group);

    const engine::Sequence& Sequence() const { return sequence_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::CancellationToken HandToken();

    HelpHandService* helpHandService_ = nullptr;
    ViewService* viewService_ = nullptr;
    AppStateMachine* appStateMachine_ = nullptr;
    engine::Sequence sequence_;
    engine::CancellationTokenSource handCts_;
    engine::CancellationTokenSource handLink_;
    engine::Subscription viewOpened_;
    engine::Subscription viewClosed_;
    engine::Subscription stateChanged_;
};

}  // namespace app
