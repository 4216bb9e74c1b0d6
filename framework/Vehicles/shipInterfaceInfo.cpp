/*
 * Fills a cockpit panel from a vehicle's transform, physics body, weapons and HUD hub. onStart
 * settles once which bars and weapon parts apply, hides the rest and leaves the panel off.
 * enableOrDisableInterface then sets interfaceActive, and onUpdate returns early until that is
 * true. Each active update measures the speed first, because writeReadouts prints the stored
 * value, then moves the compass, writes the labels and fills the bars that onStart chose.
 */
#include "framework/Vehicles/shipInterfaceInfo.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Core/Time.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Widget.h"
#include "framework/Vehicles/vehicleGravityControl.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehiclePlainGravity.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"

namespace Velmora {

using namespace engine;

namespace {

const std::string degreesSuffix = " \u00ba";

void writeNumber(const Ref<Label>& label, float value, const std::string& suffix = {}) {
    if (label) label->setText(fmt::format("{:.0f}{}", value, suffix));
}

// An angle read back in [0, 360) that rounds up to a whole turn reads 0, as the compass does.
void writeDegrees(const Ref<Label>& label, float degrees) {
    // Rounding comes before the test, so the wrap sees the number that will be printed: 359.7
    // becomes 360 and shows 0, while 359.4 shows 359.
    float shown = std::nearbyint(degrees);
    if (shown >= 360) shown -= 360;
    writeNumber(label, shown, degreesSuffix);
}

void showContent(const Ref<SceneObject>& content, bool shown) {
    if (content) content->setActive(shown);
}

void setBar(const Ref<Slider>& bar, float value, bool setMaximum) {
    if (!bar) return;
    if (setMaximum) bar->maxValue = value;
    bar->setValue(value);
}

}  // namespace

void shipInterfaceInfo::onStart() {
    weaponsManagerLocated = static_cast<bool>(weaponManager);
    altitudeMarksLocated = static_cast<bool>(altitudeMarks);
    // hasWeapons turns true only for a manager that exists and is enabled at this moment. onUpdate
    // relies on it before dereferencing weaponManager, and a manager enabled later is not picked
    // up.
    if (weaponsManagerLocated) {
        if (weaponManager->enabled())
            hasWeapons = true;
        else
            showContent(weaponContent, false);
    } else {
        showContent(weaponContent, false);
    }

    // HUDManager and vehicle are used without a null check, so both must be assigned before start.
    // The amounts held now become the full length of the health and energy bars.
    vehicleHUDManager& hub = *HUDManager;
    setBar(healthBar, hub.getCurrentHealthAmount(), true);
    setBar(energyBar, hub.getCurrentEnergyAmount(), true);

    showHealth = !hub.invincible;
    if (!showHealth) showContent(healthContent, false);
    showEnergy = !hub.infiniteBoost;
    if (!showEnergy) showContent(energyContet, false);
    showFuel = hub.vehicleUseFuel && !hub.infiniteFuel;
    if (!showFuel) showContent(fuelContent, false);

    vehicleTransform = Ref(vehicle->transform());
    enableOrDisableInterface(false);
}

void shipInterfaceInfo::enableOrDisableInterface(bool state) {
    if (!vehicleInterfaceEnabled) return;
    interfaceActive = state;
    if (interfaceCanvas && interfaceCanvas->active() != state) interfaceCanvas->setActive(state);
}

// Writes even while the panel is hidden, unlike the read-outs that onUpdate refreshes.
void shipInterfaceInfo::shipCanLand(bool state) {
    if (canLand) canLand->setText(state ? "YES" : "NO");
}

void shipInterfaceInfo::shipEnginesState(bool state) {
    if (enginesState) enginesState->setText(state ? "ON" : "OFF");
}

void shipInterfaceInfo::onUpdate() {
    if (!interfaceActive) return;
    currentSpeed = mainRigidbody ? mainRigidbody->velocity().length() : 0;
    if (compassEnabled) moveCompass();
    writeReadouts();
    if (level) level->transform().setLocalEulerAngles({0, 0, vehicleTransform->eulerAngles().z});
    if (hasWeapons) {
        if (weaponName) weaponName->setText(weaponManager->getCurrentWeaponName());
        if (weaponAmmo)
            weaponAmmo->setText(fmt::format("{}/{}", weaponManager->getCurrentWeaponClipSize(),
                                            weaponManager->getCurrentWeaponRemainAmmo()));
    }
    fillBars();
}

void shipInterfaceInfo::moveCompass() {
    compassDirection = static_cast<int>(std::abs(vehicleTransform->eulerAngles().y));
    if (compassDirection > 360) compassDirection %= 360;
    compassDirectionAux = compassDirection < 181 ? compassDirection : compassDirection - 360;
    const auto place = [](const Ref<Widget>& letter, int x) {
        if (letter) letter->setOffset({static_cast<float>(x), 0});
    };
    // Two canvas units stand for one degree. Heading 90 puts north at -180, east at 0 and south at
    // 180. North uses the signed heading to slide smoothly through 0, south the unsigned one to
    // slide smoothly through 180.
    place(north, -2 * compassDirectionAux);
    place(south, 360 - 2 * compassDirection);
    place(east, 180 - 2 * compassDirectionAux);
    place(west, 540 - 2 * compassDirection);

    normal = gravityManager ? gravityManager->getCurrentNormal() : plainGravityUp();
    if (!altitudeMarksLocated) return;
    // The cross product of two unit vectors is as long as the sine of the angle between them, and
    // its local x holds the pitch part: 30 degrees about the vehicle's x axis give 0.5, which asin
    // turns back into 30. The clamp keeps rounding just past 1 from yielding NaN.
    const Vec3 side = vehicleTransform->directionToLocal(cross(normal.normalized(), vehicleTransform->up()));
    const float pitch = std::asin(std::clamp(side.x, -1.0f, 1.0f)) * radiansToDegrees;
    const Vec2 from = altitudeMarks->offset();
    const Vec2 to{0, pitch};
    const Vec2 gap = to - from;
    const float stride = Time::delta() * altitudeMarkSpeed;
    // Moves at most one stride and lands exactly on the target when it is nearer than that; a zero
    // gap never reaches the division.
    altitudeMarks->setOffset(gap.length() <= stride || gap.length() == 0 ? to : from + gap / gap.length() * stride);
}

void shipInterfaceInfo::writeReadouts() {
    const Vec3 angles = vehicleTransform->eulerAngles();
    const Vec3 position = vehicleTransform->position();
    writeDegrees(pitchValue, angles.x);
    writeDegrees(yawValue, angles.y);
    writeDegrees(rollValue, angles.z);
    // Height is the world y, the same value coordinateYValue gets, not the clearance above the
    // ground.
    writeNumber(altitudeValue, position.y, " m");
    writeNumber(velocityValue, currentSpeed, speedExtraString);
    writeNumber(coordinateXValue, position.x);
    writeNumber(coordinateYValue, position.y);
    writeNumber(coordinateZValue, position.z);
}

void shipInterfaceInfo::fillBars() {
    vehicleHUDManager& hub = *HUDManager;
    if (showHealth) setBar(healthBar, hub.getCurrentHealthAmount(), false);
    if (showEnergy) setBar(energyBar, hub.boostAmount, false);
    if (showFuel) setBar(fuelBar, hub.fuelAmount, false);
}

}  // namespace Velmora
