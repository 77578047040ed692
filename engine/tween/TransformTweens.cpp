/*
 * Builds tweens over a Transform from getter and setter lambdas that capture a raw pointer to it.
 * The public functions choose a property, path or jump core, fill in its settings and pass it to
 * Linked, which adds the duration and the owning game object before registering it with the
 * current TweenManager. The caller is left with a Tween handle, so settings made directly on a
 * core must come before that last step.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/JumpTween.h"
#include "engine/tween/detail/PathTween.h"
#include "engine/tween/detail/PropertyTween.h"

namespace engine {
namespace {

// The game object owns its transform, so a live target means the captured pointer is valid.
Tween Linked(Transform& t, std::unique_ptr<detail::TweenCore> core, float duration) {
    core->duration = duration;
    core->target = t.GetGameObject().Handle();
    // The move empties `core`, so duration and target have to be in place by now.
    return TweenManager::Current().Add(std::move(core));
}

// T is deduced from `end`, so the getter and setter must work in that type: a Vector3 for whole
// values, a float for a single axis.
template <TweenValue T, typename Get, typename Set>
Tween Property(Transform& t, T end, float duration, Get get, Set set) {
    auto core = std::make_unique<detail::PropertyTween<T>>(get, set, end);
    return Linked(t, std::move(core), duration);
}

Tween Rotation(Transform& t, float degrees, float duration, RotateMode mode, bool local) {
    Transform* p = &t;
    // The two lambdas have different types, and a conditional expression needs a common one, hence
    // the explicit std::function on both sides. World or local space is chosen once here, not on
    // every step.
    std::function<float()> get = local ? std::function<float()>([p] { return p->LocalRotation(); })
                                       : std::function<float()>([p] { return p->Rotation(); });
    std::function<void(float)> set = local ? std::function<void(float)>([p](float r) { p->SetLocalRotation(r); })
                                           : std::function<void(float)>([p](float r) { p->SetRotation(r); });
    auto core = std::make_unique<detail::PropertyTween<float>>(std::move(get), std::move(set), degrees);
    // From 350 to 10 degrees, Shortest turns 20 degrees forward, while Beyond360 turns 340 degrees
    // back through the plain difference.
    core->shortestAngle = mode == RotateMode::Shortest;
    return Linked(t, std::move(core), duration);
}

// Shared start for shakes and punches. It leaves the kind-specific settings, the duration and the
// target to the caller, and the core draws its random numbers from the current manager's
// generator.
std::unique_ptr<detail::PathTween> Path(detail::PathTween::Kind kind, std::function<Vector3()> get,
                                        std::function<void(Vector3)> set, Vector3 strength, int vibrato) {
    auto core = std::make_unique<detail::PathTween>(kind, std::move(get), std::move(set), strength, vibrato,
                                                    &TweenManager::Current().Random());
    // Replaces the usual OutQuad, which would bunch the swings towards the start of the tween.
    core->ease = Ease::Linear;
    return core;
}

}  // namespace

Tween MoveTo(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Property(t, end, duration, [p] { return p->Position(); }, [p](Vector3 v) { p->SetPosition(v); });
}

Tween MoveXTo(Transform& t, float x, float duration) {
    Transform* p = &t;
    // The position is read again on each write and only x is replaced. If another tween has moved
    // y from 5 to 7 in the meantime, the 7 is kept; a position captured when the tween was made
    // would undo that change.
    return Property(t, x, duration, [p] { return p->Position().x; }, [p](float v) {
        Vector3 pos = p->Position();
        pos.x = v;
        p->SetPosition(pos);
    });
}

Tween MoveYTo(Transform& t, float y, float duration) {
    Transform* p = &t;
    return Property(t, y, duration, [p] { return p->Position().y; }, [p](float v) {
        Vector3 pos = p->Position();
        pos.y = v;
        p->SetPosition(pos);
    });
}

Tween LocalMoveTo(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Property(t, end, duration, [p] { return p->LocalPosition(); },
                    [p](Vector3 v) { p->SetLocalPosition(v); });
}

Tween LocalMoveXTo(Transform& t, float x, float duration) {
    Transform* p = &t;
    // The same read, change and write in the parent's space, so the end value stays relative to
    // the parent even if the parent moves during the tween.
    return Property(t, x, duration, [p] { return p->LocalPosition().x; }, [p](float v) {
        Vector3 pos = p->LocalPosition();
        pos.x = v;
        p->SetLocalPosition(pos);
    });
}

Tween LocalMoveYTo(Transform& t, float y, float duration) {
    Transform* p = &t;
    return Property(t, y, duration, [p] { return p->LocalPosition().y; }, [p](float v) {
        Vector3 pos = p->LocalPosition();
        pos.y = v;
        p->SetLocalPosition(pos);
    });
}

Tween ScaleTo(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Property(t, end, duration, [p] { return p->LocalScale(); }, [p](Vector3 v) { p->SetLocalScale(v); });
}

Tween ScaleTo(Transform& t, float uniform, float duration) {
    // z gets the uniform value too, so an object whose z scale differed does not keep it.
    return ScaleTo(t, Vector3{uniform, uniform, uniform}, duration);
}

Tween ScaleXTo(Transform& t, float x, float duration) {
    Transform* p = &t;
    // y and z are read fresh on each write, which lets this run beside other changes to those
    // axes.
    return Property(t, x, duration, [p] { return p->LocalScale().x; }, [p](float v) {
        Vector3 s = p->LocalScale();
        s.x = v;
        p->SetLocalScale(s);
    });
}

Tween RotateTo(Transform& t, float degrees, float duration, RotateMode mode) {
    return Rotation(t, degrees, duration, mode, false);
}

Tween LocalRotateTo(Transform& t, float degrees, float duration, RotateMode mode) {
    return Rotation(t, degrees, duration, mode, true);
}

Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                    ShakeRandomness mode) {
    Transform* p = &t;
    // Works on the local position, so a parent that moves during the shake carries the object
    // along and the shake stays an offset within it.
    auto core = Path(
        detail::PathTween::Kind::Shake, [p] { return p->LocalPosition(); },
        [p](Vector3 v) { p->SetLocalPosition(v); }, strength, vibrato);
    core->randomness = randomness;
    core->fadeOut = fadeOut;
    core->mode = mode;
    return Linked(t, std::move(core), duration);
}

Tween ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut,
                    ShakeRandomness mode) {
    Transform* p = &t;
    // The path core works on Vector3 values, so the angle travels in x. The y and z strengths are
    // zero and the setter reads only x, which keeps the shake to a single rotation.
    auto core = Path(
        detail::PathTween::Kind::Shake, [p] { return Vector3{p->LocalRotation(), 0.0f, 0.0f}; },
        [p](Vector3 v) { p->SetLocalRotation(v.x); }, Vector3{strength, 0.0f, 0.0f}, vibrato);
    core->randomness = randomness;
    core->fadeOut = fadeOut;
    core->mode = mode;
    return Linked(t, std::move(core), duration);
}

Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    // The punch vector takes the place of the shake's strength. Randomness, fadeOut and mode are
    // left untouched here, since elasticity is the setting this kind is given.
    auto core = Path(
        detail::PathTween::Kind::Punch, [p] { return p->LocalScale(); }, [p](Vector3 v) { p->SetLocalScale(v); },
        punch, vibrato);
    core->elasticity = elasticity;
    return Linked(t, std::move(core), duration);
}

Tween JumpTo(Transform& t, Vector3 end, float power, int jumps, float duration) {
    Transform* p = &t;
    // Built directly and not through Path, so the linear ease is not forced on it and it is given
    // no random generator. It reads and writes the world position, unlike the shakes, so `end` is
    // a world point.
    auto core = std::make_unique<detail::JumpTween>([p] { return p->Position(); },
                                                    [p](Vector3 v) { p->SetPosition(v); }, end, power, jumps);
    return Linked(t, std::move(core), duration);
}

}  // namespace engine
