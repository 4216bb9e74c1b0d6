#pragma once

#include <string>

#include "engine/Core/Color.h"
#include "framework/Framework.h"

namespace engine {
class Label;
class Slider;
class Texture;
}  // namespace engine

namespace Velmora {

class inputActionManager;
class vehicleHUDManager;

/// The widgets of a player's HUD that are handed to a vehicle.
struct vehicleHUDElements {
    Ref<engine::Slider> vehicleHealth;
    Ref<engine::Slider> vehicleBoost;
    Ref<engine::Slider> vehicleFuel;
    Ref<engine::Slider> vehicleAmmo;
    Ref<engine::Label> weaponName;
    Ref<engine::Label> ammoInfo;
    Ref<SceneObject> healthContent;
    Ref<SceneObject> energyContent;
    Ref<SceneObject> ammoContent;
    Ref<SceneObject> fuelContent;
    Ref<SceneObject> vehicleCursor;
    Ref<engine::Label> currentSpeed;
    Ref<SceneObject> speedContent;
    Shared<engine::Texture> defaultVehicleCursor;
    Color defaultVehicleCursorColor = Color::white;
    Vec2 defaultVehicleCursorSize;
};

/// The vehicle part of a player's HUD: the vehicle's bars (health, energy, fuel, ammunition), its weapon and speed
/// texts and aiming cursor, named groups of HUD elements that can be shown and hidden, and the controls menu that
/// lists the vehicle's input actions. Place it on the player's HUD; the character's hub names it as
/// `mainPlayerHUDManager`, and the seats hand its widgets to the vehicle when the player takes the wheel. The
/// vehicle's widgets are its own fields, set in content and copied into `hudElements` at start.
class playerHUDManager : public engine::Component, public vehicleHUDElements {
public:
    /// A named group of the HUD.
    struct HUDElementInfo {
        std::string Name;
        bool HUDElementEnabled = true;  ///< The group may be shown.
        Ref<SceneObject> HUDElementGameObject;
    };

    std::string playerHUDName = "Player Info";
    std::string playerBarsName = "Player Bars";
    std::string playerModeName = "Player Mode";
    Ref<SceneObject> freeInteractionDeviceCursor;
    bool useBlurUIPanel = true;  ///< The controls menu blurs the view behind it.
    List<HUDElementInfo> HUDElementInfoList;
    Ref<SceneObject> playerHUD;
    Ref<SceneObject> vehicleHUD;

    // The controls menu
    Ref<SceneObject> vehicleControlsMenu;
    Ref<SceneObject> vehicleControlsMenuElement;  ///< The row template: a text, then an object with the key's text.
    vehicleHUDElements hudElements;  ///< Filled from the vehicle's widgets when the component starts.

    // Run-time state
    Ref<SceneObject> currentVehicle;
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    List<Ref<SceneObject>> actionList;  ///< The rows made in the controls menu.
    bool fingerPressingTouchPanel = false;

    // HUD groups. The game form switches only groups that may be shown; the editor form also enables them.
    void enableOrDisableHUDElement(const std::string& elementName, bool state, bool usedFromEditor);
    void enableOrDisableHUD(bool state) { enableOrDisableHUDElement(playerHUDName, state, false); }
    void enableOrDisablePlayerBars(bool state) { enableOrDisableHUDElement(playerBarsName, state, false); }
    void enableOrDisablePlayerMode(bool state) { enableOrDisableHUDElement(playerModeName, state, false); }
    void enableOrDisableHUDFromEditor(bool state) { enableOrDisableHUDElement(playerHUDName, state, true); }
    void enableOrDisablePlayerBarsFromEditor(bool state) { enableOrDisableHUDElement(playerBarsName, state, true); }
    void enableOrDisablePlayerModeFromEditor(bool state) { enableOrDisableHUDElement(playerModeName, state, true); }
    void enableHUDElement(const std::string& name) { enableOrDisableHUDElement(name, true, false); }
    void disableHUDElement(const std::string& name) { enableOrDisableHUDElement(name, false, false); }
    void enableHUDElementFromEditor(const std::string& name) { enableOrDisableHUDElement(name, true, true); }
    void disableHUDElementFromEditor(const std::string& name) { enableOrDisableHUDElement(name, false, true); }
    bool isHUDElementEnabled(const std::string& elementName) const;

    // The vehicle
    void enableOrDisableVehicleHUD(bool state);
    /// Unset clears the vehicle.
    void setCurrentVehicleHUD(Ref<SceneObject> vehicle);
    /// Fills the controls menu with the actions marked for it, group by group.
    void setControlList(Ref<inputActionManager> manager);
    void openOrCloseControlsMenu(bool state);
    /// Asks the current vehicle's seats to close the menu, which also resumes what they paused.
    void closeControlsMenu();
    vehicleHUDElements& getHudElements() { return hudElements; }
    Ref<SceneObject> getVehicleCursor() const { return hudElements.vehicleCursor; }
    void setFreeInteractionDeviceCursorActiveState(bool state);
    void setTouchingMenuPanelState(bool state) { fingerPressingTouchPanel = state; }
    bool isFingerPressingTouchPanel() const { return fingerPressingTouchPanel; }

    // Test buttons, acting only on a vehicle that the player drives and that still stands
    void destroyCurrentVehicle();
    void damageCurrentVehicle(float amount);
    void takeEnergyCurrentVehicle(float amount);
    void takeFuelCurrentVehicle(float amount);
    void giveHealthCurrentVehicle(float amount);
    void giveEnergyCurrentVehicle(float amount);
    void giveFuelCurrentVehicle(float amount);
    void setInfiniteHealthCurrentVehicleState(bool state);
    void setInfiniteEnergyCurrentVehicleState(bool state);
    void setInfiniteFuelCurrentVehicleState(bool state);
    void setInfiniteStatCurrentVehicleState(bool state);

protected:
    void onStart() override;

private:
    /// The current vehicle's hub while it stands and is driven.
    vehicleHUDManager* drivenVehicle() const;
};

}  // namespace Velmora
