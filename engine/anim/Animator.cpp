/*
 * Plays one clip at a time on an object and its children, moving between the states of a shared,
 * read-only controller. Update takes at most one trigger transition, advances time while reporting
 * passed events and following clip ends, then writes the pose of whatever state is current by
 * then. bound_ mirrors the controller's clips and their timelines by index, so Bind has to run
 * before a pose can be applied. Listeners and event methods may enter another state in the middle
 * of this; serial_ changes on every entry, and Walk compares it to notice.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/ClipPlayhead.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Position keys are divided by this, so a key of 250 places the object at 2.5 units.
constexpr float kPixelsPerUnit = 100.0f;
// Clip ends handed over within one update; a loop of zero-length states must not hang the frame.
constexpr int kMaxEndTransitionsPerUpdate = 16;
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {
    if (!controller_) throw std::invalid_argument("Animator needs a controller");
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (!controller) throw std::invalid_argument("Animator needs a controller");
    controller_ = std::move(controller);
    // Set triggers are names from the old controller, so they are dropped with it.
    triggers_.clear();
    entered_ = false;
    if (awake_) {
        Bind();
        Enter(controller_->DefaultState());
    }
}

const AnimatorController& Animator::Controller() const {
    if (!controller_) throw std::logic_error("Animator has no controller");
    return *controller_;
}

void Animator::Awake() {
    awake_ = true;
    if (!controller_) return;
    Bind();
    // A Play made before Awake has already entered a state, which is kept instead of the default.
    if (!entered_) Enter(controller_->DefaultState());
}

// Resolves each timeline's path to an object, in the order of clips and timelines, because
// ApplyPose looks targets up by those same two indices. An empty path means the Animator's own
// object.
void Animator::Bind() {
    bound_.clear();
    for (auto& clip : controller_->Clips()) {
        std::vector<Bound> targets;
        for (auto& tl : clip.timelines) {
            Transform* t = tl.target.empty() ? &GetTransform() : GetTransform().Find(tl.target);
            if (!t) {
                throw std::invalid_argument(fmt::format("animator '{}' ({}): clip '{}' animates '{}', which '{}' has no child at",
                                                        controller_->Name(), controller_->File(), clip.name,
                                                        tl.target, GetGameObject().Name()));
            }
            Bound b;
            b.target = &t->GetGameObject();
            targets.push_back(b);
        }
        bound_.push_back(std::move(targets));
    }
}

size_t Animator::StateIndex(std::string_view state) const {
    int i = Controller().FindState(state);
    if (i < 0) {
        throw std::invalid_argument(
            fmt::format("animator '{}' ({}) has no state '{}'", controller_->Name(), controller_->File(), state));
    }
    return static_cast<size_t>(i);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!Controller().HasTrigger(trigger)) {
        Log::Warning("Animator on '{}': animator '{}' has no trigger '{}'", GetGameObject().Name(),
                     controller_->Name(), trigger);
        return;
    }
    if (!IsTriggerSet(trigger)) triggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), trigger), triggers_.end());
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

void Animator::Play(std::string_view state) {
    Enter(StateIndex(state));
}

const std::string& Animator::CurrentState() const {
    return Controller().States()[state_].name;
}

float Animator::ClipLength(std::string_view state) const {
    auto& s = controller_->States()[StateIndex(state)];
    return controller_->Clips()[s.clip].duration;
}

void Animator::Enter(size_t state) {
    state_ = state;
    time_ = 0.0;
    // Below zero rather than at it, so that time 0 does not count as walked yet.
    walked_ = -1.0;
    ++serial_;
    entered_ = true;
    auto& clip = controller_->States()[state].clip;
    // Makes the first pose of the new state send its visual values again, since another clip may
    // have changed them meanwhile. The size test covers a Play before Awake, when bound_ is still
    // empty.
    if (clip < bound_.size()) {
        for (auto& b : bound_[clip]) b.sent = false;
    }
    OnStateEntered.Raise(controller_->States()[state].name);
}

// Takes the first match in the controller's order, where a from of -1 fits any state. The trigger
// is cleared before Enter, so if a listener sets it again it stays set for a later update.
bool Animator::TakeTriggerTransition() {
    for (auto& t : controller_->Transitions()) {
        if (t.atEnd || (t.from >= 0 && static_cast<size_t>(t.from) != state_)) continue;
        if (!IsTriggerSet(t.trigger)) continue;
        ResetTrigger(t.trigger);
        Enter(t.to);
        return true;
    }
    return false;
}

// An end transition may also name a trigger; it then needs both the trigger and the clip's end.
const AnimatorController::Transition* Animator::EndTransition() const {
    for (auto& t : controller_->Transitions()) {
        if (!t.atEnd || t.from < 0 || static_cast<size_t>(t.from) != state_) continue;
        if (!t.trigger.empty() && !IsTriggerSet(t.trigger)) continue;
        return &t;
    }
    return nullptr;
}

void Animator::Update() {
    if (!controller_ || bound_.empty()) return;
    TakeTriggerTransition();
    Advance(static_cast<double>(Runtime::Current().GetTime().deltaTime) * speed_);
    ApplyPose();
}

void Animator::Advance(double delta) {
    for (int handovers = 0;; ++handovers) {
        auto& state = controller_->States()[state_];
        const AnimationClip& clip = controller_->Clips()[state.clip];
        const bool loop = controller_->ClipLoops()[state.clip];
        const double to = time_ + delta * state.speed;
        // After sixteen handovers no transition is looked up, so the loop ends with a plain step
        // in the state reached.
        const auto* next = handovers < kMaxEndTransitionsPerUpdate ? EndTransition() : nullptr;
        if (next && state.speed > 0.0f) {
            // The end the transition waits for: the clip's, or the current loop's.
            double d = clip.duration;
            // A loop's end is the first boundary after what was already walked: with d = 1 and
            // walked_ = 2.3 it is 3, and with walked_ at exactly 2 it is also 3.
            double end = loop && d > 0.0 ? (std::floor(std::max(walked_, 0.0) / d) + 1.0) * d : d;
            if (to >= end) {
                double rest = (to - end) / state.speed;
                time_ = end;
                // A handler entered another state, so this transition no longer applies and the
                // rest of the step is dropped.
                if (!Walk(end)) return;
                if (!next->trigger.empty()) ResetTrigger(next->trigger);
                Enter(next->to);
                delta = rest;
                continue;
            }
        }
        time_ = to;
        Walk(to);
        return;
    }
}

bool Animator::Walk(double to) {
    auto& state = controller_->States()[state_];
    const unsigned serial = serial_;
    double from = walked_;
    // Stored before the walk because a handler may cause an Enter, which resets walked_; storing
    // it afterwards would overwrite the new state's value.
    walked_ = to;
    return ClipPlayhead::Walk(
        controller_->Clips()[state.clip], controller_->ClipLoops()[state.clip], from, to,
        [&](const AnimationEvent& e) {
            Dispatch(e);
            return serial_ == serial;
        },
        [&] { return serial_ == serial; });
}

void Animator::Dispatch(const AnimationEvent& event) {
    bool handled = false;
    // Copy first: a method may add or remove components.
    std::vector<Ref<Component>> components;
    for (auto& c : GetGameObject().Components()) components.emplace_back(c.get());
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c || c->IsDestroyed()) continue;
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c)) {
            // The call stands left of the || so that each receiver gets the event even after an
            // earlier one handled it.
            handled = receiver->InvokeAnimationEvent(event) || handled;
        }
    }
    if (!handled) {
        Log::Error("Animator on '{}': clip '{}' calls '{}', which no component of the object has",
                   GetGameObject().Name(), controller_->Clips()[controller_->States()[state_].clip].name,
                   event.name);
    }
}

// Reads state_ afresh, so a state entered by an event method during this update is posed in the
// same update.
void Animator::ApplyPose() {
    auto& state = controller_->States()[state_];
    const AnimationClip& clip = controller_->Clips()[state.clip];
    const float t = ClipPlayhead::ClipTime(clip, controller_->ClipLoops()[state.clip], time_);
    auto& targets = bound_[state.clip];
    for (size_t i = 0; i < clip.timelines.size(); ++i) {
        const Timeline& tl = clip.timelines[i];
        Bound& b = targets[i];
        GameObject* o = b.target.Get();
        if (!o) continue;
        Transform& tr = o->GetTransform();
        switch (tl.property) {
            case AnimProperty::X: {
                Vector3 p = tr.LocalPosition();
                p.x = tl.NumberAt(t) / kPixelsPerUnit;
                tr.SetLocalPosition(p);
                break;
            }
            case AnimProperty::Y: {
                Vector3 p = tr.LocalPosition();
                p.y = tl.NumberAt(t) / kPixelsPerUnit;
                tr.SetLocalPosition(p);
                break;
            }
            case AnimProperty::Rotation: tr.SetLocalRotation(tl.NumberAt(t)); break;
            case AnimProperty::ScaleX: {
                Vector3 s = tr.LocalScale();
                s.x = tl.NumberAt(t);
                tr.SetLocalScale(s);
                break;
            }
            case AnimProperty::ScaleY: {
                Vector3 s = tr.LocalScale();
                s.y = tl.NumberAt(t);
                tr.SetLocalScale(s);
                break;
            }
            case AnimProperty::Alpha: {
                float a = tl.NumberAt(t);
                // After the first send in a state, the sink is called only when the value changes.
                // Without a sink, sent stays false, so nothing counts as delivered.
                if (sink_ && (!b.sent || a != b.lastNumber)) sink_->SetAlpha(*o, a);
                b.lastNumber = a;
                b.sent = sink_ != nullptr;
                break;
            }
            case AnimProperty::Color: {
                Color c = tl.ColorAt(t);
                if (sink_ && (!b.sent || !(c == b.lastColor))) sink_->SetColor(*o, c);
                b.lastColor = c;
                b.sent = sink_ != nullptr;
                break;
            }
            case AnimProperty::Sprite: {
                const std::string& s = tl.SpriteAt(t);
                // Compared by address, not by text, so equal names stored in two places count as a
                // change.
                if (sink_ && (!b.sent || b.lastSprite != &s)) sink_->SetSprite(*o, s);
                b.lastSprite = &s;
                b.sent = sink_ != nullptr;
                break;
            }
        }
    }
}

}  // namespace engine
