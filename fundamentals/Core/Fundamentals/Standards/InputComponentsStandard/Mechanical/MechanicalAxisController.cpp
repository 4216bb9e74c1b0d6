/*
 * Each call overwrites the virtual input's axis with what GetAxis makes of the two names.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Mechanical/MechanicalAxisController.h"

namespace Fundamentals {

void MechanicalAxisController::Process() {
    VirtualInput->Axis = GetAxis(NegativeName, PositiveName, Invert, Sensitivity);
}

}  // namespace Fundamentals
