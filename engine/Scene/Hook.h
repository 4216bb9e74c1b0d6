#pragma once

#include <cstdint>
#include <typeinfo>

namespace engine {

/// The hooks of `Component` that a class pays for only when it overrides them; `Update` is `onUpdate`, and so on.
enum class Hook {
    PhysicsStep,
    Update,
    LateUpdate,
    AnimationMove,
    AnimatorIk,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    ControllerHit,
    JointBreak,
    ParticleCollision,
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    ParentChanged,
    ChildrenChanged,
    ApplicationPause,
    ApplicationQuit,
};

/// One bit for each `Hook`.
using HookSet = std::uint32_t;

template <class... Hooks>
constexpr HookSet hookSet(Hooks... hooks) {
    return (... | (HookSet{1} << static_cast<int>(hooks)));
}

/// The hooks that a component class or its bases override, from the reflection tables.
/// A class that has no table (one local to a .cpp file) is taken to override them all.
HookSet overriddenHooks(const std::type_info& componentClass);

}  // namespace engine
