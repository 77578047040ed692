/*
 * Hangs the hand under a target object until a condition holds, then puts it back under its former
 * parent. The wait can end normally or by an exception, and Restore runs in both cases.
 */
#include "Services/HelpHand/Commands/AttachTo.h"

#include "Services/HelpHand/HelpHand.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Delay.h"

namespace app {

namespace {

void Restore(const engine::Ref<HelpHand>& hand, const engine::Ref<engine::GameObject>& helpHandParent,
             bool hadParent) {
    // The hand may have been destroyed during the wait.
    if (!hand || !hand->Exists()) return;
    engine::GameObject& object = hand->GetGameObject();
    engine::Transform* parent = hadParent && helpHandParent ? &helpHandParent->GetTransform() : nullptr;
    object.GetTransform().SetParent(parent);
    // A hand with no parent to return to, or whose parent has gone, is kept across scene loads.
    if (!parent) object.GetScene().Manager().DontDestroyOnLoad(object);
}

}  // namespace

engine::Task<> AttachTo::Play(engine::Ref<HelpHand> hand, engine::CancellationToken token) const {
    engine::Ref<engine::GameObject> target = target_;
    // Copied before the wait, so nothing after it reads the command's own members.
    std::function<bool()> detachCondition = detachCondition_;
    if (!hand || !target) co_return;
    engine::Transform& transform = hand->GetTransform();
    engine::Transform* parent = transform.Parent();
    engine::Ref<engine::GameObject> helpHandParent(parent ? &parent->GetGameObject() : nullptr);
    transform.SetParent(&target->GetTransform());
    transform.SetLocalPosition(offset_);
    try {
        co_await engine::WaitUntil(std::move(detachCondition), token);
    } catch (...) {
        Restore(hand, helpHandParent, parent != nullptr);
        throw;
    }
    Restore(hand, helpHandParent, parent != nullptr);
}

}  // namespace app
