#pragma once

#include <string>

#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputComponentController.h"

namespace Fundamentals {

/// A direction from two axes of device names, such as A and D across and S and W up. It is not normalised here: the
/// postprocessor may do that.
class MechanicalDirection2DController : public InputComponentController {
public:
    std::string HorizontalNegativeName;
    std::string HorizontalPositiveName;
    bool HorizontalInvert = false;
    float HorizontalSensitivity = 1;
    std::string VerticalNegativeName;
    std::string VerticalPositiveName;
    bool VerticalInvert = false;
    float VerticalSensitivity = 1;

    void Process() override;
};

}  // namespace Fundamentals
