#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
class Label;
class Rigidbody;
class Slider;
class Widget;
}  // namespace engine

namespace Velmora {

class vehicleGravityControl;
class vehicleHUDManager;
class vehicleWeaponSystem;

/// The instrument panel of a cockpit, on a canvas of its own, shown while the vehicle is driven: a compass strip, a
/// pitch ladder and a roll level, read-outs of the attitude, height, speed and position, the health, energy and fuel
/// bars, the weapon in use with its ammunition, and whether the vehicle can land and its engines run. The vehicle
/// switches it on and off and reports the two states; it reads the rest each frame.
class shipInterfaceInfo : public engine::Component {
public:
    bool vehicleInterfaceEnabled = true;  ///< Off, the panel never shows.
    Ref<SceneObject> vehicle;
    bool compassEnabled = false;  ///< The compass and the pitch ladder move.
    std::string speedExtraString = " km/h";  ///< After the speed, which is in metres a second: only a label.
    Ref<engine::Widget> north;
    Ref<engine::Widget> south;
    Ref<engine::Widget> east;
    Ref<engine::Widget> west;
    Ref<engine::Widget> altitudeMarks;  ///< Optional: the pitch ladder.
    float altitudeMarkSpeed = 0;  ///< Canvas units a second.
    Ref<SceneObject> interfaceCanvas;  ///< The panel.
    Ref<engine::Label> pitchValue;
    Ref<engine::Label> yawValue;
    Ref<engine::Label> rollValue;
    Ref<engine::Label> altitudeValue;
    Ref<engine::Label> velocityValue;
    Ref<engine::Label> coordinateXValue;
    Ref<engine::Label> coordinateYValue;
    Ref<engine::Label> coordinateZValue;
    Ref<engine::Widget> level;  ///< Optional: turns with the roll.
    Ref<engine::Slider> healthBar;
    Ref<engine::Slider> energyBar;
    Ref<engine::Slider> fuelBar;
    Ref<engine::Label> weaponName;
    Ref<engine::Label> weaponAmmo;
    Ref<engine::Label> canLand;
    Ref<engine::Label> enginesState;
    Ref<SceneObject> healthContent;  ///< Hidden for an invincible vehicle...
    Ref<SceneObject> energyContet;  ///< ...one of infinite energy...
    Ref<SceneObject> fuelContent;  ///< ...one without fuel or with infinite fuel...
    Ref<SceneObject> weaponContent;  ///< ...and one without weapons.
    Ref<vehicleHUDManager> HUDManager;
    Ref<vehicleGravityControl> gravityManager;  ///< Optional: without it the plain gravity's up is the normal.
    Ref<vehicleWeaponSystem> weaponManager;  ///< Optional.
    Ref<engine::Rigidbody> mainRigidbody;

    // Run-time state
    bool interfaceActive = false;
    int compassDirection = 0;  ///< Degrees.
    int compassDirectionAux = 0;  ///< The same within (-180, 180].
    Vec3 normal;
    float currentSpeed = 0;
    bool showHealth = false;
    bool showEnergy = false;
    bool showFuel = false;
    bool hasWeapons = false;
    bool weaponsManagerLocated = false;
    bool altitudeMarksLocated = false;
    Ref<Transform> vehicleTransform;

    void enableOrDisableInterface(bool state);
    /// "YES" or "NO".
    void shipCanLand(bool state);
    /// "ON" or "OFF".
    void shipEnginesState(bool state);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void moveCompass();
    void writeReadouts();
    void fillBars();
};

}  // namespace Velmora
