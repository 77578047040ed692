/*
 * Runs a per-frame loop that moves the attached object with the first touch and drops it when that
 * touch finishes. Attach only records the object and callback; the loop started by Initialize does
 * the moving, and focus loss can drop from outside it. Both paths share Drop and catch its errors
 * themselves. Dispose, also run on a quit request, cancels the loop and ends the subscriptions.
 */
#include "Services/DragAndDrop/DragAndDropService.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

DragAndDropService::DragAndDropService(IDevice& device, IPointerInput& input, ICameraProvider& cameras)
    : device_(device), input_(input), cameras_(cameras),
      cancellation_(std::make_unique<engine::CancellationTokenSource>()) {}

void DragAndDropService::Attach(engine::Transform& target, std::function<void()> dropCallback) {
    dropCallback_ = std::move(dropCallback);
    attachedObject_ = &target.GetGameObject();
    // Without a main camera the earlier offset stays, which is zero at first.
    if (cameras_.HasMainCamera()) dragOffset_ = FingerOffset;
    // Raised last, so listeners already find the object attached.
    OnDragStarted.Raise(target);
}

void DragAndDropService::Detach(engine::Transform& target) {
    if (attachedObject_.Get() != &target.GetGameObject()) return;
    attachedObject_.Reset();
    dropCallback_ = nullptr;
}

engine::Transform* DragAndDropService::Attached() const {
    auto* o = attachedObject_.Get();
    // An object being destroyed counts as not attached, even while the reference still resolves.
    return o && !o->IsDestroying() ? &o->GetTransform() : nullptr;
}

bool DragAndDropService::TouchUp() const {
    return input_.TouchCount() > 0 && input_.GetTouch(0).phase == TouchPhase::Ended;
}

engine::Vector3 DragAndDropService::TouchPosition() const {
    if (input_.TouchCount() == 0) return {};
    return engine::Vector3(input_.GetTouch(0).position, 0.0f);
}

void DragAndDropService::Initialize() {
    focus_ = device_.FocusChanged.Subscribe([this](bool hasFocus) { OnFocusChanged(hasFocus); });
    quit_ = device_.QuitRequested.Subscribe([this] { Dispose(); });
    // After Dispose there is no token source, so no new loop starts.
    if (cancellation_) RunLoop(cancellation_->Token()).Forget();
}

void DragAndDropService::Dispose() {
    if (cancellation_) {
        // Moved out before cancelling, so a Dispose call made during Cancel, or a later one, finds
        // nothing left to cancel.
        auto source = std::move(cancellation_);
        source->Cancel();
    }
    focus_.Reset();
    quit_.Reset();
}

engine::Task<> DragAndDropService::RunLoop(engine::CancellationToken token) {
    try {
        while (!token.IsCancellationRequested()) {
            Step();
            co_await engine::NextFrame(token);
        }
    } catch (const engine::OperationCanceled&) {
        // Only the log is touched here: the service may be gone when the runtime unwinds the wait.
        engine::Log::Warning("Task was canceled.");
    }
}

void DragAndDropService::Step() {
    engine::Transform* target = Attached();
    if (!target) return;
    try {
        if (input_.TouchCount() == 0) return;
        // Moves first, so an ended touch drops the item at its release position.
        Move(*target);
        // A cancelled touch is no release point: the item is dropped where it last was.
        TouchPhase phase = input_.GetTouch(0).phase;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) Drop();
    } catch (const std::exception& e) {
        engine::Log::Error("An error occurred: {}", e.what());
        // Letting go keeps the same failure from repeating every frame.
        attachedObject_.Reset();
        dropCallback_ = nullptr;
    }
}

void DragAndDropService::Move(engine::Transform& target) {
    if (!cameras_.HasMainCamera()) return;
    if (input_.GetTouch(0).phase == TouchPhase::Canceled) return;
    engine::Vector3 world = cameras_.ScreenToWorld(TouchPosition());
    engine::Vector3 own = target.Position();
    // A touch at world (2, 1) with the offset (-0.65, 0.6, 0) puts the item at (1.35, 1.6). Depth
    // comes from the item, not from the camera.
    target.SetPosition({world.x + dragOffset_.x, world.y + dragOffset_.y, own.z + dragOffset_.z});
}

void DragAndDropService::Drop() {
    if (dropCallback_) {
        auto callback = dropCallback_;  // the callback may attach another object and replace this one
        callback();
    }
    // Asked again after the callback, which may have detached, destroyed or replaced the object;
    // with nothing attached, no event is raised.
    if (engine::Transform* dropped = Attached()) {
        OnDropped.Raise(*dropped);
        // Detach compares objects, so one that a listener attached during OnDropped stays
        // attached.
        Detach(*dropped);
    }
}

void DragAndDropService::OnFocusChanged(bool hasFocus) {
    // Only losing focus matters, and only during a drag; the item drops where it is, without a
    // last move.
    if (hasFocus || !Attached()) return;
    try {
        Drop();
    } catch (const std::exception& e) {
        engine::Log::Error("An error occurred: {}", e.what());
        attachedObject_.Reset();
        dropCallback_ = nullptr;
    }
}

}  // namespace app
