/*
 * Selection by index, by name or by step all ends in `SetStateIndex`, which clamps, ignores the
 * current index and raises the events around the store.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectStateController.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

void ObjectStateController::SetStateIndex(int index) {
    if (States.empty()) return;
    index = clampInt(index, 0, States.count() - 1);
    if (index == stateIndex) return;
    // Listeners here still read the old index, those of `OnSelect` the new one.
    OnBeforeStateChange();
    stateIndex = index;
    States[index].OnSelect();
}

std::string ObjectStateController::StateName() const {
    return States.hasIndex(stateIndex) ? States[stateIndex].name : std::string();
}

void ObjectStateController::SetStateName(std::string_view name) {
    for (int index = 0; index < States.count(); ++index)
        if (States[index].name == name) return SetStateIndex(index);
}

void ObjectStateController::SelectNext() {
    // With 3 states, index 2 steps on to 0.
    if (!States.empty()) SetStateIndex((stateIndex + 1) % States.count());
}

void ObjectStateController::SelectPrevious() {
    // Zero is handled apart, as -1 would be clamped back to 0 instead of wrapping.
    if (!States.empty()) SetStateIndex(stateIndex == 0 ? States.count() - 1 : stateIndex - 1);
}

}  // namespace Fundamentals
