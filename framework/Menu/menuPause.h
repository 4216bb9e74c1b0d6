#pragma once

#include "framework/Framework.h"

namespace Velmora {

class editControlPosition;

/// One player's pause and menu manager: the pause state, the cursor and the named menus.
class menuPause : public engine::Component {
public:
    bool gamePaused = false;
    bool useTouchControls = false;  ///< The input layer sets it when it switches between touch and keys.
    Ref<editControlPosition> editControlPositionManager;  ///< The touch-layout editor.

    /// Runs the manager's own start-up again.
    void reloadStart();
    /// Scene setup; in the game it only sets the flag.
    void setUseTouchControlsStateFromEditor(bool state);
    /// Asks the touch-layout editor to collect the buttons again from the input manager's flat table.
    void updateTouchButtonsComponents();

    /// The system cursor, class-wide.
    static bool isCursorVisible();
    static void setCursorVisibleState(bool state);
    /// True locks it to the middle of the window; false frees it.
    static void setCursorLockState(bool state);
};

}  // namespace Velmora
