#pragma once
#include <functional>

#include "Services/HelpHand/Commands/IHelpHandCommand.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"

namespace app {

// Carries the hand on an object: the hand becomes the target's child at local position `offset` until
// `detachCondition` holds (tested once a frame, at once first). However the step ends (detached,
// cancelled, failed), the hand goes back under the parent it had, or back to the root of the persistent
// scene, so a freed hand is never left inside a scene that will unload. A hand destroyed with its target is
// left alone.
class AttachTo final : public IHelpHandCommand {
public:
    AttachTo(engine::Transform& target, std::function<bool()> detachCondition, engine::Vector3 offset)
        : target_(&target.GetGameObject()), detachCondition_(std::move(detachCondition)), offset_(offset) {}
    engine::Task<> Play(engine::Ref<HelpHand> hand, engine::CancellationToken token) const override;

private:
    engine::Ref<engine::GameObject> target_;
    std::function<bool()> detachCondition_;
    engine::Vector3 offset_;
};

}  // namespace app
