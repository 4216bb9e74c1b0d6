/*
 * Runs each frame as a fixed sequence in which hooks of components alternate with engine stages,
 * and keeps the flags of the run. Objects destroyed on the way are freed only at the end of the
 * frame. Shutting down announces a pause and the quit while the objects still exist, then wipes
 * everything.
 */
#include "engine/Scene/Application.h"

#include "engine/Core/StateReset.h"
#include "engine/Core/Time.h"
#include "engine/Scene/FrameStage.h"
#include "engine/Scene/Hooks.h"
#include "engine/Scene/Private/Pass.h"
#include "engine/Scene/Private/SceneDirector.h"
#include "engine/Scene/Private/Scheduler.h"
#include "engine/Scene/Private/World.h"
#include "engine/Scene/Search.h"

namespace engine::Application {
namespace {

struct RunState {
    bool paused = false;
    bool quitting = false;
    bool playing = true;
    int targetFrameRate = 0;
};

RunState state;
const StateReset stateReset([] { state = {}; });

void runStages(std::initializer_list<FramePhase> phases) {
    for (const FramePhase phase : phases) FrameStage::runAll(phase);
}

void runPass(Hook hook) {
    // Components added since the last pass are started before the hook runs.
    World::instance().startNewComponents();
    Pass::of(hook).run();
}

void runPhysicsSteps() {
    // A frame may hold no step, one or several, while the stage after the loop runs once
    // regardless.
    while (Time::Loop::beginPhysicsStep()) {
        runPass(Hook::PhysicsStep);
        runStages({FramePhase::BeforeSimulation, FramePhase::Simulation, FramePhase::AfterSimulation});
        Scheduler::instance().resumeAfterPhysicsStep();
        Time::Loop::endPhysicsStep();
    }
    runStages({FramePhase::AfterPhysics});
}

template <class Notify>
void notifyEveryObject(Notify notify) {
    // A notified object may destroy others further down the list, so each reference is checked
    // when its turn comes.
    for (const Ref<Transform> transform : findComponents<Transform>())
        if (transform) notify(transform->object());
}

}  // namespace

// Constant initialisation makes these events ready before any dynamic initialiser of another file
// could use them.
constinit Event<bool> pauseChanged;
constinit Event<> lowMemory;
constinit Event<> unloadUnusedAssets;

void runFrame(double realSeconds) {
    World& world = World::instance();
    Scheduler& scheduler = Scheduler::instance();

    Time::Loop::beginFrame(realSeconds, state.paused);
    SceneDirector::instance().advance();
    world.startNewComponents();
    runStages({FramePhase::Input, FramePhase::Pointer});
    // Input and pointer stages may have added components, which should start before physics.
    world.startNewComponents();
    runPhysicsSteps();

    runPass(Hook::Update);
    scheduler.resumeAfterUpdate();
    runStages({FramePhase::Tweens, FramePhase::Navigation, FramePhase::Animation, FramePhase::AfterAnimation});
    runPass(Hook::LateUpdate);
    runStages({FramePhase::Effects, FramePhase::Layout, FramePhase::Audio, FramePhase::Draw});

    scheduler.resumeAtEndOfFrame();
    // Freeing waits until the last stage has run, after the destruction itself.
    world.destroyWhatIsDue();
    runStages({FramePhase::Finish});
    world.freeDestroyed();
}

void setPaused(bool paused) {
    // The flag changes before anyone is told, so `isPaused` already gives the new answer inside
    // the hooks.
    if (std::exchange(state.paused, paused) == paused) return;
    notifyEveryObject([&](SceneObject& object) { Hooks::applicationPause(object, paused); });
    pauseChanged(paused);
}

bool isPaused() {
    return state.paused;
}

void setPlaying(bool playing) {
    state.playing = playing;
}

bool isPlaying() {
    return state.playing;
}

void quit() {
    state.quitting = true;
}

bool isQuitting() {
    return state.quitting;
}

void shutDown() {
    // Raised even when the program is paused already, since it may have run on in the background.
    state.paused = false;
    setPaused(true);
    notifyEveryObject(Hooks::applicationQuit);
    reset();
}

void reset() {
    // Objects go before the class-wide state: a renderer being disabled still takes itself out of
    // the list of active ones, which must not be emptied earlier.
    World::instance().destroyEverything();
    Scheduler::instance().clear();
    World::instance().freeDestroyed();
    StateReset::runAll();
}

int targetFrameRate() {
    return state.targetFrameRate;
}

void setTargetFrameRate(int rate) {
    // Negative rates become 0, which follows the display.
    state.targetFrameRate = std::max(rate, 0);
}

}  // namespace engine::Application
