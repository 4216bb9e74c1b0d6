#pragma once

#include "engine/Core/Ease.h"
#include "engine/Scene/Transform.h"

namespace engine {

/// One change over time, to be played by a `Tween`.
struct Motion {
    /// Puts the target at a progress from 0 to 1.
    using Apply = std::function<void(float)>;

    float duration = 0;
    Ease ease = Ease::OutQuad;
    Ref<Object> target;  ///< Optional. Its destruction ends the tween quietly.
    std::function<Apply()> begin;  ///< Runs when the motion's turn comes, and takes the start value then.
};

/// Takes any value that has `lerpUnclamped` from what `get` answers to `to`.
template <class Value, class Get, class Set>
Motion changeTo(Ref<Object> target, Get get, Set set, Value to, float duration, Ease ease = Ease::OutQuad) {
    return {duration, ease, target,
            [=]() -> Motion::Apply { return [=, from = Value(get())](float t) { set(lerpUnclamped(from, to, t)); }; }};
}

/// The same through a property: `changeTo(camera, &Camera::fieldOfView, &Camera::setFieldOfView, 30.0f, 0.1f)`.
template <class Target, class Class, class Value, class Result, class Parameter>
Motion changeTo(Ref<Target> target, Result (Class::*get)() const, void (Class::*set)(Parameter), Value to,
                float duration, Ease ease = Ease::OutQuad) {
    return changeTo(
        Ref<Object>(target), [=] { return (*target.*get)(); }, [=](Value value) { (*target.*set)(value); }, to,
        duration, ease);
}

Motion moveTo(Ref<Transform> transform, Vec3 position, float duration, Ease ease = Ease::OutQuad);
Motion moveLocallyTo(Ref<Transform> transform, Vec3 position, float duration, Ease ease = Ease::OutQuad);
Motion rotateTo(Ref<Transform> transform, Quat rotation, float duration, Ease ease = Ease::OutQuad);
Motion rotateLocallyTo(Ref<Transform> transform, Quat rotation, float duration, Ease ease = Ease::OutQuad);
Motion scaleTo(Ref<Transform> transform, Vec3 scale, float duration, Ease ease = Ease::OutQuad);

/// At an even speed along a Catmull-Rom curve from where the transform is through `points`, in the world.
Motion moveAlong(Ref<Transform> transform, List<Vec3> points, float duration, Ease ease = Ease::OutQuad);
/// To a local position in `jumps` arcs, each `height` high.
Motion jumpLocallyTo(Ref<Transform> transform, Vec3 position, float height, int jumps, float duration);

/// A shake ends where it began.
struct Shake {
    float strength = 1;  ///< The first swing, in the unit of what is shaken.
    int vibrato = 10;  ///< Swings a second.
    float randomness = 90;  ///< Degrees by which a swing may stray from the opposite of the one before.
    bool fadeOut = true;
};

Motion shakePosition(Ref<Transform> transform, float duration, Shake shake);
Motion shakeRotation(Ref<Transform> transform, float duration, Shake shake);
Motion shakeScale(Ref<Transform> transform, float duration, Shake shake);

}  // namespace engine
