/*
 * Stores callables by name and runs the one an event names; binding a name again replaces its
 * callable, and an event with an unbound name calls nothing and returns false.
 */
#include "engine/anim/AnimationEventReceiver.h"

namespace engine {

bool AnimationEventReceiver::InvokeAnimationEvent(const AnimationEvent& event) {
    auto it = methods_.find(event.name);
    if (it == methods_.end()) return false;
    auto method = it->second;  // the method may rebind names while it runs
    method(event);
    return true;
}

// Wraps the method so that one map holds both forms.
void AnimationEventReceiver::BindAnimationEvent(std::string function, std::function<void()> method) {
    methods_[std::move(function)] = [m = std::move(method)](const AnimationEvent&) { m(); };
}

void AnimationEventReceiver::BindAnimationEvent(std::string function,
                                                std::function<void(const AnimationEvent&)> method) {
    methods_[std::move(function)] = std::move(method);
}

}  // namespace engine
