/*
 * Ties a component to the services that keep and run it: the slab memory, the census, the world
 * and the scheduler. The scheduler holds routines and delayed calls, while the component keeps
 * only an epoch and a flag for them. Routines are ended by raising the epoch and then notifying
 * the scheduler.
 */
#include "engine/Scene/Component.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Private/Census.h"
#include "engine/Scene/Private/ComponentMemory.h"
#include "engine/Scene/Private/Scheduler.h"
#include "engine/Scene/Private/World.h"

namespace engine {

void* Component::operator new(std::size_t size) {
    return ComponentMemory::allocate(size);
}

void Component::operator delete(void* memory, std::size_t size) noexcept {
    ComponentMemory::release(memory, size);
}

Component::~Component() {
    Census::instance().leave(*this);
    // One freed without being destroyed first.
    if (ranRoutines && isAlive()) Scheduler::instance().noteOwnerChange();
}

void Component::setEnabled(bool enabled) {
    // Before creation only the flag is stored. Setting the value it has already does nothing.
    if (std::exchange(switchedOn, enabled) != enabled && created) World::instance().settle(*this);
}

std::string Component::describe() const {
    return fmt::format("{} on {}", readableName(typeid(*this)), object().path());
}

RoutineHandle Component::start(Routine routine) {
    RoutineHandle handle;
    restart(handle, std::move(routine));
    return handle;
}

void Component::restart(RoutineHandle& handle, Routine routine) {
    // The handle is emptied before the old routine stops, so code run by that stop finds it empty.
    // This comes before the check below: on an inactive object the old routine ends even though
    // the new one is refused.
    std::exchange(handle, {}).stop();
    if (!object().isActiveInHierarchy())
        return Log::error("{} cannot start a routine while its object is inactive", describe());
    Scheduler::instance().start(handle, std::move(routine), this, RoutineState::Lifetime::WhileActive);
}

RoutineHandle Component::startTask(Routine routine) {
    RoutineHandle handle;
    Scheduler::instance().start(handle, std::move(routine), this, RoutineState::Lifetime::UntilDestroyed);
    return handle;
}

void Component::stopAllRoutines() {
    endRoutines();
}

void Component::endRoutines() {
    ++routineEpoch;
    noteRoutinesMayEnd();
}

void Component::noteRoutinesMayEnd() const {
    // Spares the scheduler a notice from components that never ran a routine.
    if (ranRoutines) Scheduler::instance().noteOwnerChange();
}

void Component::callLater(std::string_view operation, float delay) {
    // An interval of 0 stands for a single call.
    callRepeatedly(operation, delay, 0);
}

void Component::callRepeatedly(std::string_view operation, float delay, float interval) {
    Scheduler::instance().scheduleCall(*this, operation, delay, interval);
}

bool Component::isCallPending(std::string_view operation) const {
    return Scheduler::instance().isCallPending(*this, operation);
}

void Component::cancelCalls(std::string_view operation) {
    Scheduler::instance().cancelCalls(*this, operation);
}

void Component::cancelAllCalls() {
    Scheduler::instance().cancelCalls(*this, std::nullopt);
}

}  // namespace engine
