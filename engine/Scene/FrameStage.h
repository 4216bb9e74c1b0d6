#pragma once

namespace engine {

/// The points of a frame at which engine modules do their work, in the order in which they come.
enum class FramePhase {
    Input,
    Pointer,
    // For each physics step: onPhysicsStep, these three, then the routines that wait for the step.
    BeforeSimulation,
    Simulation,
    AfterSimulation,
    // Once, after the last step.
    AfterPhysics,
    // onUpdate, routines and delayed calls.
    Tweens,
    Navigation,
    Animation,
    AfterAnimation,
    // onLateUpdate.
    Effects,
    Layout,
    Audio,
    Draw,
    // End-of-frame routines and destruction.
    Finish,
};

/// Gives a module its turn in every frame. Define it as a static object in the module's source.
/// Stages of one phase run by rising `order`; those of equal order must not depend on each other.
class FrameStage {
public:
    FrameStage(FramePhase phase, void (*run)(), int order = 0);

    static void runAll(FramePhase phase);
};

}  // namespace engine
