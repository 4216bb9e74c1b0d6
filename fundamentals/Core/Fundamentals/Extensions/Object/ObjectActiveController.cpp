/*
 * Compares the requested state with the object's own switch and passes on only a real change.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectActiveController.h"

#include "engine/Scene/Scene.h"

namespace Fundamentals {

bool ObjectActiveController::Active() const {
    return object().active();
}

void ObjectActiveController::SetActive(bool active) {
    if (active != Active()) object().setActive(active);
}

}  // namespace Fundamentals
