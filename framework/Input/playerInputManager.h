#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The input of one player: its action groups, axes and touch controls.
class playerInputManager : public engine::Component {
public:
    int playerID = 0;  ///< The pad that it reads; 0 for keyboard only.
    bool useOnlyKeyboard = false;

    bool isUsingTouchControls() const { return useTouchControls; }
    /// Takes the input of another player number.
    void switchPlayerID(int newID);
    /// Shows the panels of keyboard (true) or gamepad controls.
    void checkPanelsActiveOnGamepadOrKeyboard(bool checkKeyboard);
    void setTouchCameraControlEnabled(bool state);
    void setTouchMovementJoystickForButtonsEnabled(bool state);

    void setPlayerInputActionState(bool playerInputActionState, const std::string& multiAxesInputName,
                                   const std::string& axesInputName);

    bool useTouchControls = false;
};

}  // namespace Velmora
