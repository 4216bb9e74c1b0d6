#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The welcome window of the scene tools. The game has no such window: it only keeps the two flags.
class openInitialPopUpWindow : public engine::Component {
public:
    bool showInitialPopWindowEnabled = true;
    bool checkForPresetsActive = false;

    /// Off also stops the check for presets.
    void setShowInitialPopWindowEnabledState(bool state) {
        showInitialPopWindowEnabled = state;
        if (!state) checkForPresetsActive = false;
    }
    /// Opens the welcome window in the scene tools; the game has none to open.
    void checkOpenInitialPopUpWindow() {}
};

}  // namespace Velmora
