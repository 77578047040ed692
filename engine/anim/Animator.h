#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/IAnimationVisualSink.h"
#include "engine/anim/SpriteRendererSink.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// Runs an AnimatorController on its object: plays the current state's clip on the object and the children
// its timelines name, moves between states on triggers and clip ends, and calls clip events as methods of
// the AnimationEventReceiver components on the same object (an event nobody has is logged as an error).
//
// A trigger stays set until a transition uses it or ResetTrigger clears it, also while the object is
// inactive; at most one trigger transition is taken per update, before time advances. The current state
// survives deactivation. Time is scaled time times Speed() times the state's speed. Only what a clip keys
// is written; positions are in pixels (100 per world unit), y up.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Binds the clips' paths (throws std::invalid_argument for a child that does not exist) and enters the
    // default state. Before Awake, binding waits for Awake.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    bool HasController() const { return controller_ != nullptr; }
    const AnimatorController& Controller() const;

    // An undeclared trigger is ignored with a warning.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    // Enters a state now, from its start (throws std::invalid_argument for an unknown state).
    void Play(std::string_view state);
    const std::string& CurrentState() const;
    bool IsInState(std::string_view state) const { return CurrentState() == state; }
    // Seconds played in the current state (not wrapped).
    double StateTime() const { return time_; }
    // The length of a state's clip.
    float ClipLength(std::string_view state) const;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Where sprite, alpha and colour keys go; by default the targets' own renderers.
    void SetVisualSink(std::shared_ptr<IAnimationVisualSink> sink) { sink_ = std::move(sink); }

    Event<const std::string&> OnStateEntered;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Bound {
        Ref<GameObject> target;
        float lastNumber = 0.0f;
        Color lastColor{};
        const std::string* lastSprite = nullptr;
        bool sent = false;
    };

    void Bind();
    void Enter(size_t state);
    bool TakeTriggerTransition();
    const AnimatorController::Transition* EndTransition() const;
    void Advance(double step);
    // Reports what the clip passed up to `to`; false when an event handler changed the state.
    bool Walk(double to);
    void Dispatch(const AnimationEvent& event);
    void ApplyPose();
    size_t StateIndex(std::string_view state) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<IAnimationVisualSink> sink_ = std::make_shared<SpriteRendererSink>();
    std::vector<std::vector<Bound>> bound_;  // per clip, per timeline
    std::vector<std::string> triggers_;       // set, in setting order
    size_t state_ = 0;
    double time_ = 0.0;
    double walked_ = -1.0;
    unsigned serial_ = 0;  // changes on every state entry
    float speed_ = 1.0f;
    bool awake_ = false;
    bool entered_ = false;
};

}  // namespace engine
