#pragma once
#include <functional>
#include <memory>

#include "Platform/ICameraProvider.h"
#include "Platform/IDevice.h"
#include "Platform/IPointerInput.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

// Moves one attached object with the first touch, offset up and left of the fingertip, and drops it when the
// touch ends, is cancelled or focus is lost: the drop callback runs, OnDropped names the object attached at
// that moment, and that object is detached. Without a touch the object stays where it is. A failing step is
// logged, the item is let go, and the loop goes on; the loop ends only at Dispose.
class DragAndDropService final : public engine::IInitializable, public engine::IDisposable {
public:
    using Inject = engine::Deps<IDevice, IPointerInput, ICameraProvider>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable>;

    static constexpr engine::Vector3 FingerOffset{-0.65f, 0.6f, 0.0f};

    DragAndDropService(IDevice& device, IPointerInput& input, ICameraProvider& cameras);

    // Replaces any attached object without a drop.
    void Attach(engine::Transform& target, std::function<void()> dropCallback = nullptr);
    // Only when `target` is the attached object.
    void Detach(engine::Transform& target);
    engine::Transform* Attached() const;

    bool TouchUp() const;
    engine::Vector3 TouchPosition() const;

    void Initialize() override;
    void Dispose() override;

    engine::Event<engine::Transform&> OnDragStarted;
    engine::Event<engine::Transform&> OnDropped;

private:
    engine::Task<> RunLoop(engine::CancellationToken token);
    void Step();
    void Move(engine::Transform& target);
    void Drop();
    void OnFocusChanged(bool hasFocus);

    IDevice& device_;
    IPointerInput& input_;
    ICameraProvider& cameras_;
    engine::Ref<engine::GameObject> attachedObject_;
    std::function<void()> dropCallback_;
    std::unique_ptr<engine::CancellationTokenSource> cancellation_;
    engine::Vector3 dragOffset_{};
    engine::Subscription focus_;
    engine::Subscription quit_;
};

}  // namespace app
