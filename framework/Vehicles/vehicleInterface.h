#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
class Label;
}

namespace Velmora {

class playerInputManager;
class vehicleHUDManager;

/// A control board inside a vehicle, such as a cockpit panel: its toggles, buttons, sliders and pictures call vehicle
/// operations through the event lists of its elements, with no value, a number or a switch. Bind each widget's change
/// to `checkPressedUIElememt` with the widget, and the engine's on and off events to `enableOrDisableInterface`.
/// The driver can also pick panels of the board and move or turn them with the look input.
class vehicleInterface : public engine::Component {
public:
    /// A widget and what its change calls.
    struct interfaceElement {
        std::string Name;
        Ref<SceneObject> uiElement;
        CallbackList<> eventToCall;  ///< Fired on a change when no value is sent.
        bool eventSendValues = false;
        bool containsAmount = false;  ///< The value is a number...
        bool containsRange = false;  ///< ...and the widget's 0 to 1 stands for 0 to `range.y`.
        Vec2 range;
        float currentAmountValue = 0;
        bool containsBool = false;  ///< The value is a switch.
        bool disableWhenVehicleOff = false;  ///< The switch returns to its first value when the board turns off.
        bool originalBoolValue = false;
        bool currentBoolValue = false;
        bool setValueOnText = false;
        Ref<engine::Label> valuetText;
        bool useCustomValueOnText = false;
        std::string boolActiveCustomText;
        std::string boolNoActiveCustomText;
        CallbackList<float> eventToCallAmount;
        CallbackList<bool> eventToCallBool;
    };
    /// A panel of the board that the driver can move and turn.
    struct interfacePanelInfo {
        std::string Name;
        Ref<Transform> uiRectTransform;
        Ref<Transform> panelParent;  ///< Where the panel normally hangs.
        Vec3 originalPosition;  ///< Local, taken at start.
        Quat originalRotation;
    };

    bool interfaceCanBeEnabled = true;
    bool interfaceEnabled = false;
    Ref<SceneObject> vehicle;
    Ref<SceneObject> interfaceCanvas;
    List<interfaceElement> interfaceElementList;
    bool useInterfacePanelInfoList = false;  ///< Panels can be picked, moved and turned.
    Ref<vehicleHUDManager> HUDManager;  ///< Asked for the driver.
    Ref<Transform> interfacePanelParent;  ///< Carries a picked panel while it moves.
    float movePanelSpeed = 2;  ///< Units a frame at full look input; not scaled by time.
    float rotatePanelSpeed = 2;  ///< Degrees a frame at full look input.
    List<interfacePanelInfo> interfacePanelInfoList;

    // Run-time state
    bool startInitialized = false;  ///< The first frame has passed.
    Ref<playerInputManager> playerInput;
    Vec2 axisValues;
    Ref<Transform> currentInterfacePanelSelected;
    bool interfacePanelSelected = false;
    bool movingPanel = false;
    bool rotatingPanel = false;

    void enableOrDisableInterface(bool state);
    void setInterfaceCanvasState(bool state);
    void setInterfaceCanBeEnabledState(bool state) { interfaceCanBeEnabled = state; }
    /// Bound to every widget's change.
    void checkPressedUIElememt(Ref<SceneObject> uiElement);
    void setMoveInterfacePanelPressed(Ref<Transform> panel);
    void setRotateInterfacePanelPressed(Ref<Transform> panel);
    void resetInterfacePanelInfoPressed(Ref<Transform> panel);
    /// Scene setup: appends an element named "New Element".
    void addInterfaceElement();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void pickPanel(Ref<Transform> panel);
    void showBoolOnText(interfaceElement& element, bool value);
};

}  // namespace Velmora
