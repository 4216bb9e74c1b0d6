/*
 * Keeps a vehicle's board in step with the operations it controls and lets the driver shift its
 * panels. At start the stored values are written to the widgets; after the first frame a widget
 * change goes through checkPressedUIElememt, which reads the widget, stores the value and fires
 * the events of the matching elements. Picking a panel hangs it on a shared carrier,
 * interfacePanelParent, which onUpdate moves or turns until the next pick releases it.
 */
#include "framework/Vehicles/vehicleInterface.h"

#include "engine/Core/Format.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Toggle.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

// The board's sliders stand in for both scrollbars and sliders: the two are read and set alike.

void vehicleInterface::onStart() {
    // Done directly because enableOrDisableInterface returns at once when the board can't be
    // enabled, which would leave the canvas showing.
    if (!interfaceCanBeEnabled) setInterfaceCanvasState(false);

    for (interfaceElement& element : interfaceElementList) {
        if (element.uiElement) {
            if (const Ref<Toggle> toggle = element.uiElement->getComponent<Toggle>()) {
                toggle->setOnSilently(element.currentBoolValue);
            } else if (const Ref<Slider> slider = element.uiElement->getComponent<Slider>()) {
                // The inverse of the scaling in checkPressedUIElememt: an amount of 30 with
                // range.y 120 puts the slider at 0.25.
                const float value =
                    element.containsRange ? element.currentAmountValue / element.range.y : element.currentAmountValue;
                slider->setValueSilently(value);
            }
        }
        // Taken before the enableOrDisableInterface call below, which copies originalBoolValue
        // back over currentBoolValue and would otherwise bring in an outdated value.
        if (element.containsBool) element.originalBoolValue = element.currentBoolValue;
    }

    // If the board can be enabled, this also fires eventToCallBool for switches with
    // disableWhenVehicleOff, so their listeners hear the starting value.
    enableOrDisableInterface(false);

    if (useInterfacePanelInfoList)
        for (interfacePanelInfo& panel : interfacePanelInfoList)
            if (panel.uiRectTransform) {
                panel.originalPosition = panel.uiRectTransform->localPosition();
                panel.originalRotation = panel.uiRectTransform->localRotation();
            }
}

void vehicleInterface::onUpdate() {
    // A change raised before the first frame is the board setting itself up, not the driver.
    startInitialized = true;

    if (!interfaceEnabled || !useInterfacePanelInfoList || !interfacePanelSelected || !interfacePanelParent) return;
    axisValues = playerInput ? playerInput->getPlayerMouseAxis() : Vec2{};
    // Per frame, as the board always moved; not scaled by time.
    if (movingPanel)
        interfacePanelParent->setLocalPosition(interfacePanelParent->localPosition() +
                                               Vec3{axisValues.x, axisValues.y, 0} * movePanelSpeed);
    if (rotatingPanel) {
        Vec3 angles = interfacePanelParent->localEulerAngles();
        // Vertical look tilts about x; horizontal look turns about y with the sign reversed: an
        // axis x of 0.5 at speed 2 takes 1 degree off angles.y each frame.
        angles.x += axisValues.y * rotatePanelSpeed;
        angles.y -= axisValues.x * rotatePanelSpeed;
        interfacePanelParent->setLocalEulerAngles(angles);
    }
}

// The board.

void vehicleInterface::enableOrDisableInterface(bool state) {
    if (!interfaceCanBeEnabled) return;
    interfaceEnabled = state;
    setInterfaceCanvasState(state);
    if (state) return;

    // Runs even if the board was off already, so listeners of eventToCallBool can be told the same
    // value again.
    for (interfaceElement& element : interfaceElementList) {
        if (!element.disableWhenVehicleOff || !element.containsBool) continue;
        const bool value = element.originalBoolValue;
        if (element.uiElement) {
            if (const Ref<Toggle> toggle = element.uiElement->getComponent<Toggle>())
                toggle->setOnSilently(value);
            else if (const Ref<Slider> slider = element.uiElement->getComponent<Slider>())
                slider->setValueSilently(value ? 0.0f : 1.0f);
        }
        element.currentBoolValue = value;
        showBoolOnText(element, value);
        element.eventToCallBool(value);
    }
}

void vehicleInterface::setInterfaceCanvasState(bool state) {
    if (interfaceCanvas && interfaceCanvas->active() != state) interfaceCanvas->setActive(state);
}

void vehicleInterface::checkPressedUIElememt(Ref<SceneObject> uiElement) {
    if (!startInitialized || !interfaceCanBeEnabled || !uiElement) return;

    // The loop goes on after a match, so one widget can drive several elements.
    for (interfaceElement& element : interfaceElementList) {
        if (element.uiElement != uiElement) continue;
        if (!element.eventSendValues) {
            element.eventToCall();
            continue;
        }
        const Ref<Slider> slider = uiElement->getComponent<Slider>();
        // Amount and switch are handled separately: an element with both flags fires both events,
        // the amount first.
        if (element.containsAmount) {
            float value = slider ? slider->value() : 0;
            if (slider && element.containsRange) value *= element.range.y;
            element.currentAmountValue = value;
            if (element.setValueOnText && element.valuetText) element.valuetText->text = fmt::format("{:.0f}", value);
            element.eventToCallAmount(value);
        }
        if (element.containsBool) {
            // A toggle or slider holds its own state, so it is read; a button or picture holds
            // none, so the remembered value is flipped. The order decides for an object with
            // several of these components, and one with none of them sends false.
            bool value = false;
            if (const Ref<Toggle> toggle = uiElement->getComponent<Toggle>())
                value = toggle->isOn();
            else if (uiElement->getComponent<Button>())
                value = !element.currentBoolValue;
            else if (slider)
                value = slider->value() != 0;
            else if (uiElement->getComponent<RawPicture>() || uiElement->getComponent<Picture>())
                value = !element.currentBoolValue;
            element.currentBoolValue = value;
            showBoolOnText(element, value);
            element.eventToCallBool(value);
        }
    }
}

void vehicleInterface::showBoolOnText(interfaceElement& element, bool value) {
    if (!element.setValueOnText || !element.valuetText) return;
    if (element.useCustomValueOnText)
        element.valuetText->text = value ? element.boolActiveCustomText : element.boolNoActiveCustomText;
    else
        element.valuetText->text = toText(value);
}

// Panels.

void vehicleInterface::setMoveInterfacePanelPressed(Ref<Transform> panel) {
    pickPanel(panel);
    movingPanel = !movingPanel;
}

void vehicleInterface::setRotateInterfacePanelPressed(Ref<Transform> panel) {
    pickPanel(panel);
    rotatingPanel = !rotatingPanel;
}

// One flag, interfacePanelSelected, serves the whole list, so calls alternate between picking and
// releasing, whichever listed panel they name. An unlisted panel changes nothing here.
void vehicleInterface::pickPanel(Ref<Transform> panel) {
    if (!useInterfacePanelInfoList || !panel) return;
    interfacePanelInfo* entry =
        interfacePanelInfoList.find([&](const interfacePanelInfo& each) { return each.uiRectTransform == panel; });
    if (!entry) return;

    interfacePanelSelected = !interfacePanelSelected;
    if (!interfacePanelSelected) {
        // The panel on the carrier goes home, whichever panel's button let it go.
        const Ref<Transform> picked = currentInterfacePanelSelected ? currentInterfacePanelSelected : panel;
        const interfacePanelInfo* home =
            interfacePanelInfoList.find([&](const interfacePanelInfo& each) { return each.uiRectTransform == picked; });
        // Only the parent is restored here; the starting local pose comes back through
        // resetInterfacePanelInfoPressed.
        picked->setParent(home ? home->panelParent : entry->panelParent);
        currentInterfacePanelSelected = nullptr;
        return;
    }
    currentInterfacePanelSelected = panel;
    const Ref<SceneObject> driver = HUDManager ? HUDManager->getCurrentDriver() : nullptr;
    playerInput = driver ? driver->getComponent<playerInputManager>() : nullptr;
    // Without a carrier the panel counts as selected but stays where it hangs, and onUpdate moves
    // nothing.
    if (!interfacePanelParent) return;
    // The carrier takes the panel's pose before the panel is hung on it; moved afterwards, it
    // would drag the panel along.
    interfacePanelParent->setPose(panel->position(), panel->rotation());
    panel->setParent(interfacePanelParent);
}

void vehicleInterface::resetInterfacePanelInfoPressed(Ref<Transform> panel) {
    const interfacePanelInfo* entry =
        interfacePanelInfoList.find([&](const interfacePanelInfo& each) { return each.uiRectTransform == panel; });
    if (!entry || !panel) return;
    // Both values are local, so they give the starting place only under the parent the panel had
    // when onStart took them.
    panel->setLocalPosition(entry->originalPosition);
    panel->setLocalRotation(entry->originalRotation);
}

void vehicleInterface::addInterfaceElement() {
    interfaceElement element;
    element.Name = "New Element";
    interfaceElementList.add(std::move(element));
    VLM_Utils::updateDirtyScene("Update vehicle interface ", Ref(object()));
}

}  // namespace Velmora
