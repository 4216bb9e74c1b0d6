#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The footsteps of a character: sounds, marks and noise, with named step states.
class footStepManager : public engine::Component {
public:
    bool delayToNewStateActive = false;  ///< A timed change of state is under way.

    /// Switches to the enabled step state of that exact name.
    void setFootStepState(const std::string& stateName);
    void enableOrDisableFootStepsComponents(bool state);
    void enableOrDisableFootStepsWithDelay(bool state, float delay);
    /// Whether the animator drives the steps.
    void changeFootStespType(bool usingAnimator);
    void enableOrDisableFootSteps(bool state);
};

}  // namespace Velmora
