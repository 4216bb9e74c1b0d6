/*
 * Each call overwrites the direction with two separate GetAxis readings; with both at 1 its length
 * is about 1.41.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/Mechanical/MechanicalDirection2DController.h"

namespace Fundamentals {

void MechanicalDirection2DController::Process() {
    VirtualInput->Direction = {
        GetAxis(HorizontalNegativeName, HorizontalPositiveName, HorizontalInvert, HorizontalSensitivity),
        GetAxis(VerticalNegativeName, VerticalPositiveName, VerticalInvert, VerticalSensitivity)};
}

}  // namespace Fundamentals
