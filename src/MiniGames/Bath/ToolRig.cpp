/*
 * Runs the appear, start, loop, end and disappear animations of a dragged tool's rig on track 0,
 * as two cancellable sequences. Begin and End each cancel the other's sequence before launching
 * their own, so a late step of the old one cannot replace the new animation. Initialize has to
 * come first, because the rig only follows a tool it has been given.
 */
#include "MiniGames/Bath/ToolRig.h"

#include "engine/anim/WaitForCompletion.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/OperationCanceled.h"

namespace app::bath {

void ToolRig::Initialize(IBathTool& item) {
    _item = &item;
    // The scene keeps the rig hidden until its tool's phase.
    GetGameObject().SetActive(true);
    PlayIdle().Forget();
}

// After End the rig stays where it was, so the end and disappear animations play in place even if
// the tool moves on.
void ToolRig::Update() {
    if (!started_ || !_item) return;
    auto& t = GetTransform();
    t.SetPosition(Follow(t.Position(), _item->Position()));
}

void ToolRig::OnDestroy() {
    if (startSource_) startSource_->Cancel();
    if (endSource_) endSource_->Cancel();
}

// Without skeleton data the wait is over at once, so a sequence still runs through its hooks. The
// name is taken by value because the coroutine outlives the caller's temporary string.
engine::Task<> ToolRig::Play(std::string name, bool loop, engine::CancellationToken token) {
    if (!skeletonAnimation || !skeletonAnimation->HasData()) co_return;
    auto entry = skeletonAnimation->SetAnimation(0, name, loop);
    auto linked = engine::CancellationTokenSource::CreateLinked({DestroyToken(), token});
    co_await engine::WaitForCompletion(entry, linked.Token());
}

engine::Task<> ToolRig::PlayIdle() { return Play(idleName, false, {}); }

// A running loop is rewound to its start first, so the end animation is entered from the same pose
// whenever the release comes.
engine::Task<> ToolRig::PlayEnd(engine::CancellationToken token) {
    if (skeletonAnimation && skeletonAnimation->HasData()) {
        auto current = skeletonAnimation->GetCurrent(0);
        if (current && current->AnimationName() == LoopName()) {
            current->SetTrackTime(0.0);
            current->SetMixTime(0.0f);
        }
    }
    return Play(EndName(), false, std::move(token));
}

void ToolRig::Begin() {
    started_ = true;
    if (startSource_) startSource_->Cancel();
    startSource_ = std::make_unique<engine::CancellationTokenSource>();
    if (endSource_) {
        endSource_->Cancel();
        endSource_.reset();
    }
    StartSequence(this, startSource_->Token()).Forget();
}

// Every wait of the sequence ends with `token` and with the rig, so `self` is alive whenever it resumes
// normally.
engine::Task<> ToolRig::StartSequence(ToolRig* self, engine::CancellationToken token) {
    try {
        self->_isAppearAnimationProcessed = true;
        // Checked between steps as well, since Play ignores the token when there is no skeleton
        // data and a hook may itself call End.
        token.ThrowIfCancellationRequested();
        co_await self->Play(self->AppearName(), false, token);
        self->_isAppearAnimationProcessed = false;
        self->OnAppeared();
        token.ThrowIfCancellationRequested();
        co_await self->Play(self->StartName(), false, token);
        self->OnReady();
        token.ThrowIfCancellationRequested();
        self->PlayLoop().Forget();
    } catch (const engine::OperationCanceled&) {
        engine::Log::Info("Stopped shower");
    }
}

void ToolRig::End() {
    if (endSource_) endSource_->Cancel();
    endSource_ = std::make_unique<engine::CancellationTokenSource>();
    started_ = false;
    if (startSource_) {
        startSource_->Cancel();
        startSource_.reset();
    }
    // The flag is still set here when the appear animation was cut short: cancelling skips the
    // line that clears it. The tool never started working then, so there is no end animation to
    // play.
    if (_isAppearAnimationProcessed) {
        _isAppearAnimationProcessed = false;
        PlayDisappear().Forget();
        return;
    }
    EndSequence(this, endSource_->Token()).Forget();
}

engine::Task<> ToolRig::EndSequence(ToolRig* self, engine::CancellationToken token) {
    try {
        co_await self->PlayEnd(token);
        token.ThrowIfCancellationRequested();
        self->PlayDisappear().Forget();
    } catch (const engine::OperationCanceled&) {
        engine::Log::Info("End shower operation was canceled");
    }
}

}  // namespace app::bath
