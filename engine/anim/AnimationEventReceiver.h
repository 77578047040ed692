#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/anim/AnimationEvent.h"

namespace engine {

// Mixed into a component to let animator clips call its methods by name: the component binds each
// method name once (usually in its constructor), and an Animator on the same object calls it when a clip
// event with that name is passed. A method may take the event (for its argument) or nothing.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    // Calls the method bound to event.name; false when there is none.
    bool InvokeAnimationEvent(const AnimationEvent& event);
    bool HasAnimationEvent(const std::string& function) const { return methods_.count(function) > 0; }

protected:
    void BindAnimationEvent(std::string function, std::function<void()> method);
    void BindAnimationEvent(std::string function, std::function<void(const AnimationEvent&)> method);

private:
    std::unordered_map<std::string, std::function<void(const AnimationEvent&)>> methods_;
};

}  // namespace engine
