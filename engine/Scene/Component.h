#pragma once

#include <new>

#include "engine/Scene/Hook.h"
#include "engine/Scene/SceneNode.h"

namespace engine {

class Collider;
struct Collision;
struct ControllerHit;
struct PointerEvent;

/// A piece of behaviour on a scene object. Derive from it, add fields, override hooks: nothing is registered by hand.
/// The constructor gives defaults only, since the object and the authored values arrive after it.
/// Source files of components include "engine/Scene/Scene.h".
class Component : public SceneNode {
public:
    /// From slabs, so that the components of a class lie side by side and a pass over them reads memory in order.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* memory, std::align_val_t alignment) noexcept {
        ::operator delete(memory, alignment);
    }

    /// The component's own switch. A disabled one loses its hooks, but still takes calls and runs routines.
    bool enabled() const { return switchedOn; }
    void setEnabled(bool enabled);
    /// Between `onEnable` and `onDisable`.
    bool isActiveAndEnabled() const { return live; }
    std::string describe() const override;

    /// Runs `routine` at once up to its first wait. Deactivating the object ends it; on an inactive object it is
    /// refused with an error.
    RoutineHandle start(Routine routine);
    /// Stops what `handle` names and starts `routine` under it.
    void restart(RoutineHandle& handle, Routine routine);
    /// Like `start`, but the routine goes on while the object is inactive. It ends when the component is destroyed.
    RoutineHandle startTask(Routine routine);
    /// Stops those begun by `start` and `restart`.
    void stopAllRoutines();

    /// Calls the operation of that name after `delay` game seconds, also while the object is inactive.
    void callLater(std::string_view operation, float delay);
    void callRepeatedly(std::string_view operation, float delay, float interval);
    bool isCallPending(std::string_view operation) const;
    void cancelCalls(std::string_view operation);
    void cancelAllCalls();

    /// Within each pass lower numbers run first, and equal numbers in the order of creation.
    virtual int executionOrder() const { return 0; }

    ~Component() override;

protected:
    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first update or physics step that finds the component enabled.
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onUpdate() {}
    /// On the object of an animator: overriding this takes over its root motion.
    virtual void onAnimationMove() {}
    virtual void onAnimatorIk(int /*layer*/) {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    /// Only after `onCreate`. References to whatever is destroyed along with this still hold.
    virtual void onDestroy() {}

    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onControllerHit(const ControllerHit&) {}
    virtual void onJointBreak(float /*force*/) {}
    virtual void onParticleCollision(SceneObject& /*other*/) {}

    virtual void onPointerEnter(PointerEvent&) {}
    virtual void onPointerExit(PointerEvent&) {}
    virtual void onPointerDown(PointerEvent&) {}
    virtual void onPointerUp(PointerEvent&) {}
    virtual void onPointerClick(PointerEvent&) {}
    virtual void onBeginDrag(PointerEvent&) {}
    virtual void onDrag(PointerEvent&) {}
    virtual void onEndDrag(PointerEvent&) {}
    virtual void onDrop(PointerEvent&) {}
    virtual void onScroll(PointerEvent&) {}

    /// The object or one of its ancestors got another parent.
    virtual void onParentChanged() {}
    /// The object gained or lost a direct child.
    virtual void onChildrenChanged() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;
    friend class Census;
    friend class Pass;
    friend struct Hooks;
    friend struct RoutineState;

    static constexpr int passCount = 3;

    /// Ends every routine started under this: raises `routineEpoch`, and tells the scheduler.
    void endRoutines();
    /// Tells the scheduler, if routines were started under this, that they may have ended with it.
    void noteRoutinesMayEnd() const;

    HookSet hooks = 0;
    int placeInPass[passCount] = {};
    int routineEpoch = 0;  ///< Raising it ends the routines started so far.
    bool switchedOn = true;
    bool live = false;
    bool created = false;
    bool started = false;
    bool dying = false;
    bool ranRoutines = false;  ///< Whether a routine was ever started under it.
    // Where the census files it, in the room left at the end of the component's line: one past the list of its class,
    // 0 until it is attached, and its place in that list.
    std::uint16_t censusRoll = 0;
    std::uint32_t censusPlace = 0;
};

}  // namespace engine
