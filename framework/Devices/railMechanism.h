#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A handle that slides along its rail while a character grabs it.
class railMechanism : public engine::Component {
public:
    float displaceRailSpeed = 0;  ///< Metres a second that a grabbed handle slides.
    bool usingRail = false;  ///< A character holds the handle.

    // Built with the rail devices: the use and drop events and the slide back to the start.
    void setUsingRailState(bool state);
};

}  // namespace Velmora
