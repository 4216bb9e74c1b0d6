#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The footsteps of a character: sounds, marks and noise.
class footStepManager : public engine::Component {
public:
    void enableOrDisableFootSteps(bool state);
};

}  // namespace Velmora
