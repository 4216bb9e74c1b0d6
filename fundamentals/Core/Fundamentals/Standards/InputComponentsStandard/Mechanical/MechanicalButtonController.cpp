/*
 * Each call overwrites the virtual input's pressed state with what GetButton reads now.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Mechanical/MechanicalButtonController.h"

namespace Fundamentals {

void MechanicalButtonController::Process() {
    VirtualInput->setIsPressed(GetButton(Name, Invert, Threshold));
}

}  // namespace Fundamentals
