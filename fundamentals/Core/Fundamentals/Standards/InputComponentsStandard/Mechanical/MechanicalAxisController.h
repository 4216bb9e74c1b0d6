#pragma once

#include <string>

#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputComponentController.h"

namespace Fundamentals {

/// An axis from two device names, one for each way; or from one name given twice, such as "Mouse X".
class MechanicalAxisController : public InputComponentController {
public:
    std::string NegativeName;
    std::string PositiveName;
    bool Invert = false;
    float Sensitivity = 1;  ///< What full deflection gives.

    void Process() override;
};

}  // namespace Fundamentals
