/*
 * Switches the vehicle part of a player's HUD and passes test actions on to the vehicle. At start
 * the component's own widgets are copied into `hudElements`, the set that the getters hand out.
 * `setCurrentVehicleHUD` stores the vehicle and its hub, on which closing the menu from here and
 * the test buttons depend; with no hub they do nothing. `setControlList` rebuilds the menu rows
 * from an input manager and leaves the menu closed, so opening it is a separate, later call.
 */
#include "framework/Vehicles/playerHUDManager.h"

#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/ScrollView.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

namespace {

// Accepts an unset object, so optional HUD parts need no check by the caller, and skips
// `setActive` when the state already matches.
void showIfDifferent(const Ref<SceneObject>& object, bool state) {
    if (object && object->active() != state) object->setActive(state);
}

}  // namespace

void playerHUDManager::onStart() {
    // Shown and hidden once, so that what the menu holds is set up before it is first opened.
    if (vehicleControlsMenu) {
        vehicleControlsMenu->setActive(true);
        vehicleControlsMenu->setActive(false);
    }
    // The cast copies just the widget base of this component. It is a one-time copy: a widget
    // field changed after this point does not reach `hudElements`.
    hudElements = static_cast<const vehicleHUDElements&>(*this);
}

// HUD groups.

void playerHUDManager::enableOrDisableHUDElement(const std::string& elementName, bool state, bool usedFromEditor) {
    // The loop does not stop at the first match, so groups that share a name switch together; an
    // unknown name changes nothing.
    for (HUDElementInfo& element : HUDElementInfoList) {
        if (element.Name != elementName) continue;
        if (usedFromEditor) {
            if (element.HUDElementGameObject) element.HUDElementGameObject->setActive(state);
            // The editor form stores the state as the permission too. After hiding a group with
            // it, a game call with `true` is ignored until the editor form enables the group
            // again.
            element.HUDElementEnabled = state;
        } else if (element.HUDElementEnabled) {
            showIfDifferent(element.HUDElementGameObject, state);
        }
    }
}

// Reports the permission flag, not whether the group is visible: a group hidden by the game form
// still counts as enabled. With duplicate names, one enabled entry is enough.
bool playerHUDManager::isHUDElementEnabled(const std::string& elementName) const {
    return HUDElementInfoList.indexWhere([&](const HUDElementInfo& element) {
        return element.Name == elementName && element.HUDElementEnabled;
    }) >= 0;
}

// The vehicle.

void playerHUDManager::enableOrDisableVehicleHUD(bool state) {
    showIfDifferent(vehicleHUD, state);
}

void playerHUDManager::setCurrentVehicleHUD(Ref<SceneObject> vehicle) {
    currentVehicle = vehicle;
    currentVehicleHUDManager =
        vehicle ? vehicle->getComponentInChildren<vehicleHUDManager>(Inactive::Include) : nullptr;
}

void playerHUDManager::setControlList(Ref<inputActionManager> manager) {
    // Rows from the previous call go first, or the new vehicle's actions would be added below the
    // old ones. A call with no manager therefore just empties the list.
    for (const Ref<SceneObject>& row : actionList)
        if (row) engine::destroy(row);
    actionList.clear();

    // The template is made active before it is copied, since nothing below activates the rows
    // themselves. It is hidden again at the end so that it does not show as a row.
    showIfDifferent(vehicleControlsMenuElement, true);
    showIfDifferent(vehicleControlsMenu, true);

    if (manager && vehicleControlsMenuElement) {
        const Transform& rowTemplate = vehicleControlsMenuElement->transform();
        for (const inputActionManager::multiAxes& group : manager->multiAxesList) {
            for (const inputActionManager::Axes& action : group.axes) {
                if (!action.showInControlsMenu) continue;
                // The row gets the template's parent, which makes it a sibling in the same list.
                const Ref<SceneObject> row = instantiate(vehicleControlsMenuElement, rowTemplate.position(),
                                                         Quat::identity, rowTemplate.parent());
                row->transform().setLocalScale(Vec3::one);
                row->setName(action.Name);
                const Transform& rowTransform = row->transform();
                // Both texts are optional: a template with a single child yields rows with the
                // action's name and no key.
                if (rowTransform.childCount() > 0)
                    if (const Ref<Label> label = rowTransform.child(0).object().getComponent<Label>())
                        label->text = action.Name;
                if (rowTransform.childCount() > 1)
                    if (const Ref<Label> key =
                            rowTransform.child(1).object().getComponentInChildren<Label>(Inactive::Include))
                        key->text = action.keyButton;
                actionList.add(row);
            }
        }
    }

    // Back to the start of the list.
    if (vehicleControlsMenu)
        if (const Ref<ScrollView> scroll = vehicleControlsMenu->getComponentInChildren<ScrollView>(Inactive::Include))
            scroll->setPosition({scroll->position().x, 1});

    // The menu ends closed even if it was open when the call began.
    showIfDifferent(vehicleControlsMenu, false);
    showIfDifferent(vehicleControlsMenuElement, false);
}

void playerHUDManager::openOrCloseControlsMenu(bool state) {
    showIfDifferent(vehicleControlsMenu, state);
}

void playerHUDManager::closeControlsMenu() {
    if (currentVehicle && currentVehicleHUDManager && currentVehicleHUDManager->IKDrivingManager)
        currentVehicleHUDManager->IKDrivingManager->openOrCloseControlsMenu(false);
}

void playerHUDManager::setFreeInteractionDeviceCursorActiveState(bool state) {
    showIfDifferent(freeInteractionDeviceCursor, state);
}

// Test buttons.

vehicleHUDManager* playerHUDManager::drivenVehicle() const {
    // Looked up afresh for each action, because the vehicle can be destroyed or left between two
    // calls. The pointer is not owned and is meant for immediate use.
    if (!currentVehicleHUDManager) return nullptr;
    vehicleHUDManager& hub = *currentVehicleHUDManager;
    return !hub.destroyed && hub.isBeingDriven ? &hub : nullptr;
}

void playerHUDManager::destroyCurrentVehicle() {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->destroyVehicle();
}

void playerHUDManager::damageCurrentVehicle(float amount) {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->damageVehicle(amount);
}

void playerHUDManager::takeEnergyCurrentVehicle(float amount) {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->removeEnergy(amount);
}

void playerHUDManager::takeFuelCurrentVehicle(float amount) {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->removeFuel(amount);
}

void playerHUDManager::giveHealthCurrentVehicle(float amount) {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->getHealth(amount);
}

void playerHUDManager::giveEnergyCurrentVehicle(float amount) {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->getEnergy(amount);
}

void playerHUDManager::giveFuelCurrentVehicle(float amount) {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->getFuel(amount);
}

void playerHUDManager::setInfiniteHealthCurrentVehicleState(bool state) {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->setInvencibleState(state);
}

void playerHUDManager::setInfiniteEnergyCurrentVehicleState(bool state) {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->setInfiniteEnergyState(state);
}

void playerHUDManager::setInfiniteFuelCurrentVehicleState(bool state) {
    if (vehicleHUDManager* hub = drivenVehicle()) hub->setInfiniteFuelState(state);
}

// Each call checks the driven vehicle for itself, so with none driven all three do nothing.
void playerHUDManager::setInfiniteStatCurrentVehicleState(bool state) {
    setInfiniteHealthCurrentVehicleState(state);
    setInfiniteEnergyCurrentVehicleState(state);
    setInfiniteFuelCurrentVehicleState(state);
}

}  // namespace Velmora
