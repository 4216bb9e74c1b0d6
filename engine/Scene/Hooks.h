#pragma once

#include "engine/Scene/Hook.h"

namespace engine {

class Collider;
class SceneObject;
struct Collision;
struct ControllerHit;
struct PointerEvent;

/// How engine modules raise the hooks of an object's enabled components. Failures are logged, never passed on.
struct Hooks {
    static void animationMove(SceneObject& object);
    static void animatorIk(SceneObject& object, int layer);
    /// `hook` is one of the three collision hooks.
    static void collision(SceneObject& object, Hook hook, const Collision& collision);
    /// `hook` is one of the three trigger hooks.
    static void trigger(SceneObject& object, Hook hook, Collider& other);
    static void controllerHit(SceneObject& object, const ControllerHit& hit);
    static void jointBreak(SceneObject& object, float force);
    static void particleCollision(SceneObject& object, SceneObject& other);
    /// `hook` is one of the pointer, drag, drop and scroll hooks.
    static void pointer(SceneObject& object, Hook hook, PointerEvent& event);
    static void parentChanged(SceneObject& object);
    static void childrenChanged(SceneObject& object);
    static void applicationPause(SceneObject& object, bool paused);
    static void applicationQuit(SceneObject& object);

private:
    template <class Call, class... Args>
    static void raise(SceneObject& object, Hook hook, const char* name, Call call, Args&... args);
};

}  // namespace engine
