/*
 * Raises a hook on the live components of one object. The named functions pair a `Hook` bit with
 * the method and the name that belong to it, and `raise` does the rest: it filters by the bit,
 * guards each call and copes with a component list that changes under it. Hook methods are not
 * public, so modules come through here.
 */
#include "engine/Scene/Hooks.h"

#include "engine/Core/Guard.h"
#include "engine/Scene/SceneObject.h"

namespace engine {

// `hook` and `call` must belong together. Nothing here compares them, and a mismatch would filter
// by one hook and call another.
template <class Call, class... Args>
void Hooks::raise(SceneObject& object, Hook hook, const char* name, Call call, Args&... args) {
    // Leaves before the components are looked at when the object reports no interest in the hook.
    if (!object.listensTo(hookSet(hook))) return;

    // A hook may add components or destroy them, so the place is found anew after each call.
    int lastCalled = 0;
    for (std::size_t index = 0; index < object.componentsView().size(); ++index) {
        Component& component = *object.componentsView()[index];
        // `live` is read just before each call, so a component that an earlier hook disabled is
        // passed over. The id test keeps components from being called twice: once id 7 has run,
        // ids up to 7 are skipped. It expects ids above 0 and components in rising id order.
        if (!component.live || !(component.hooks & hookSet(hook)) || component.instanceId() <= lastCalled) continue;
        lastCalled = component.instanceId();
        // The call through the member pointer is virtual, so the override of the derived class
        // runs. Each call is guarded on its own, so one that fails does not keep the later
        // components from theirs.
        guarded(&component, name, [&] { (component.*call)(args...); });
        index = 0;
    }
}

void Hooks::animationMove(SceneObject& object) {
    raise(object, Hook::AnimationMove, "onAnimationMove", &Component::onAnimationMove);
}

void Hooks::animatorIk(SceneObject& object, int layer) {
    raise(object, Hook::AnimatorIk, "onAnimatorIk", &Component::onAnimatorIk, layer);
}

// The switch picks the method that takes a `Collision` for the given hook.
void Hooks::collision(SceneObject& object, Hook hook, const Collision& collision) {
    switch (hook) {
        case Hook::CollisionEnter:
            return raise(object, hook, "onCollisionEnter", &Component::onCollisionEnter, collision);
        case Hook::CollisionStay: return raise(object, hook, "onCollisionStay", &Component::onCollisionStay, collision);
        case Hook::CollisionExit: return raise(object, hook, "onCollisionExit", &Component::onCollisionExit, collision);
        // Thrown to the caller before any component is called, and outside the guard that catches
        // failures of the hooks themselves.
        default: throw Error("a hook was raised with the arguments of another");
    }
}

void Hooks::trigger(SceneObject& object, Hook hook, Collider& other) {
    switch (hook) {
        case Hook::TriggerEnter: return raise(object, hook, "onTriggerEnter", &Component::onTriggerEnter, other);
        case Hook::TriggerStay: return raise(object, hook, "onTriggerStay", &Component::onTriggerStay, other);
        case Hook::TriggerExit: return raise(object, hook, "onTriggerExit", &Component::onTriggerExit, other);
        default: throw Error("a hook was raised with the arguments of another");
    }
}

void Hooks::controllerHit(SceneObject& object, const ControllerHit& hit) {
    raise(object, Hook::ControllerHit, "onControllerHit", &Component::onControllerHit, hit);
}

void Hooks::jointBreak(SceneObject& object, float force) {
    raise(object, Hook::JointBreak, "onJointBreak", &Component::onJointBreak, force);
}

void Hooks::particleCollision(SceneObject& object, SceneObject& other) {
    raise(object, Hook::ParticleCollision, "onParticleCollision", &Component::onParticleCollision, other);
}

// The components get the same `event` one after another, so what one changes in it the next one
// sees.
void Hooks::pointer(SceneObject& object, Hook hook, PointerEvent& event) {
    switch (hook) {
        case Hook::PointerEnter: return raise(object, hook, "onPointerEnter", &Component::onPointerEnter, event);
        case Hook::PointerExit: return raise(object, hook, "onPointerExit", &Component::onPointerExit, event);
        case Hook::PointerDown: return raise(object, hook, "onPointerDown", &Component::onPointerDown, event);
        case Hook::PointerUp: return raise(object, hook, "onPointerUp", &Component::onPointerUp, event);
        case Hook::PointerClick: return raise(object, hook, "onPointerClick", &Component::onPointerClick, event);
        case Hook::BeginDrag: return raise(object, hook, "onBeginDrag", &Component::onBeginDrag, event);
        case Hook::Drag: return raise(object, hook, "onDrag", &Component::onDrag, event);
        case Hook::EndDrag: return raise(object, hook, "onEndDrag", &Component::onEndDrag, event);
        case Hook::Drop: return raise(object, hook, "onDrop", &Component::onDrop, event);
        case Hook::Scroll: return raise(object, hook, "onScroll", &Component::onScroll, event);
        default: throw Error("a hook was raised with the arguments of another");
    }
}

// Reaches the components of this object alone. Its descendants, which the hook concerns as well,
// need calls of their own.
void Hooks::parentChanged(SceneObject& object) {
    raise(object, Hook::ParentChanged, "onParentChanged", &Component::onParentChanged);
}

void Hooks::childrenChanged(SceneObject& object) {
    raise(object, Hook::ChildrenChanged, "onChildrenChanged", &Component::onChildrenChanged);
}

// Each component gets its own copy of `paused`, since the hook takes it by value.
void Hooks::applicationPause(SceneObject& object, bool paused) {
    raise(object, Hook::ApplicationPause, "onApplicationPause", &Component::onApplicationPause, paused);
}

void Hooks::applicationQuit(SceneObject& object) {
    raise(object, Hook::ApplicationQuit, "onApplicationQuit", &Component::onApplicationQuit);
}

}  // namespace engine
