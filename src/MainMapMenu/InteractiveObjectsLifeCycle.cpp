/*
 * Runs one looping sequence over a screen's groups and holds or resumes it as views and app states
 * change. Setup builds the sequence, and Play and Pause, called by the subscriptions from Awake or
 * from outside, act on it. The hand's demonstration is a task of its own that pausing the sequence
 * does not reach, so it is ended through a cancellation token.
 */
#include "MainMapMenu/InteractiveObjectsLifeCycle.h"

#include "MainMapMenu/ScreenInteractiveObjectsGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace app {

void InteractiveObjectsLifeCycle::Construct(HelpHandService& helpHandService, ViewService& viewService,
                                            AppStateMachine& appStateMachine) {
    helpHandService_ = &helpHandService;
    viewService_ = &viewService;
    appStateMachine_ = &appStateMachine;
}

void InteractiveObjectsLifeCycle::Awake() {
    // Construct has to come before Awake: a service not set by now is not subscribed to later.
    if (viewService_) {
        viewOpened_ = viewService_->OnViewOpened.Subscribe([this] { Pause(); });
        // A view that closes over a cartoon or a game (the loading view, say) must not wake the map under it.
        viewClosed_ = viewService_->OnViewClosed.Subscribe([this] {
            if (!appStateMachine_ || appStateMachine_->CurrentState() == ApplicationState::MainMenu) Play();
        });
    }
    if (appStateMachine_) {
        stateChanged_ = appStateMachine_->OnStateChanged.Subscribe([this](const ChangedStateData& data) {
            if (data.ActualState == ApplicationState::MainMenu)
                Play();
            else
                Pause();
        });
    }
}

engine::CancellationToken InteractiveObjectsLifeCycle::HandToken() {
    // Either a pause or the destruction of this object cancels the hand.
    handLink_ = engine::CancellationTokenSource::CreateLinked({handCts_.Token(), DestroyToken()});
    return handLink_.Token();
}

void InteractiveObjectsLifeCycle::OnDestroy() {
    viewOpened_.Reset();
    viewClosed_.Reset();
    stateChanged_.Reset();
    sequence_.Kill();
}

void InteractiveObjectsLifeCycle::Setup() {
    // Ending the old sequence first lets Setup run again, after the groups change say, without two
    // loops driving the same objects.
    sequence_.Kill();
    sequence_ = engine::Sequence::Create();
    for (ScreenInteractiveObjectsGroup* group : interactiveObjects) {
        if (!group) continue;
        // The callbacks run long after this loop, so they go through a Ref: a group destroyed
        // meanwhile is skipped, though its intervals still pass.
        engine::Ref<ScreenInteractiveObjectsGroup> ref(group);
        sequence_.AppendInterval(delayBetweenAnimations);
        sequence_.AppendCallback([ref] {
            if (auto* g = ref.Get()) g->PlayActiveAnimation();
        });
        // The length is read once, here, so a later change needs another Setup. With a 2 s delay
        // and a 1 s animation, the hand comes at 3 s and the group goes idle at 4.5 s.
        sequence_.AppendInterval(group->AnimationDuration());
        sequence_.AppendCallback([this, ref] {
            if (auto* g = ref.Get()) ShowHelpHand(*g);
        });
        sequence_.AppendInterval(1.5f);
        sequence_.AppendCallback([ref] {
            if (auto* g = ref.Get()) g->Deactivate();
        });
    }
    sequence_.SetLoops(-1, engine::LoopType::Restart);
    sequence_.SetLink(GetGameObject());
}

void InteractiveObjectsLifeCycle::Play() {
    if (!Block) sequence_.Play();
}

// A demonstration under way ends too: the hand must not go on pointing at the map over a view, a cartoon or
// a game, or at a screen being left.
void InteractiveObjectsLifeCycle::Pause() {
    sequence_.Pause();
    handCts_.Cancel();
    // A cancelled source stays cancelled, so without a fresh one the next hand would end at once.
    handCts_ = engine::CancellationTokenSource();
}

void InteractiveObjectsLifeCycle::Lock() {
    for (ScreenInteractiveObjectsGroup* group : interactiveObjects)
        if (group) group->Block = true;
}

void InteractiveObjectsLifeCycle::UnLock() {
    for (ScreenInteractiveObjectsGroup* group : interactiveObjects)
        if (group) group->Block = false;
}

void InteractiveObjectsLifeCycle::ShowHelpHand(ScreenInteractiveObjectsGroup& group) {
    if (!helpHandService_) return;
    // The target keeps the group's x and y and takes only the depth of the offset: a group at z 0
    // gives z -5 by default.
    engine::Vector3 target = group.GetTransform().Position();
    target.z += helpHandOffset.z;
    helpHandService_->Create(group.GetTransform(), helpHandOffset, "Default")
        .Show(0.4f)
        .Move(target, 0.3f)
        .Wait(0.2f)
        .Click()
        .Wait(0.6f)
        .Hide()
        .PlaySequence(HandToken())
        .Forget();
}

}  // namespace app
