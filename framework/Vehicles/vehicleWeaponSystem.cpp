/*
 * Runs the weapons mounted on a vehicle: it turns their base toward the aim, picks the current
 * one, keeps its ammunition and dresses the cursor to suit. changeWeaponState brings in the
 * driver, the camera and the HUD. After that onUpdate works out the wanted angles and handles
 * selection, while onPhysicsStep turns the base toward those angles. The index choosedWeapon is
 * shared by most of this, so weaponChanged has to follow a new index to bring the name, the HUD
 * and the cursor into line. weaponsEnabled must be set before changeWeaponState has any effect.
 */
#include "framework/Vehicles/vehicleWeaponSystem.h"

#include "engine/Animation/ClipPlayer.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Widget.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Health/applyDamage.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Input/inputManager.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Vehicles/launchTrayectory.h"
#include "framework/Vehicles/playerHUDManager.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// The aim rays from the camera pass through triggers, such as the zone round the vehicle in which a character may
/// get in, which the camera looks through from behind.
constexpr Triggers aimThroughTriggers = Triggers::Ignore;

/// Next and previous give up after this many key steps without an enabled weapon.
constexpr int selectionPasses = 101;
/// Keys up to this one are raised by one at initialisation, so that the number-key test covers the highest.
constexpr int highestRaisedSlot = 9;
/// The base swings back to rest in a third of a second.
constexpr float restReturnRate = 3;
/// With nothing under the cursor the weapons aim at least this far along its ray, metres.
constexpr float noSurfaceAimDistance = 1000;

/// A local Euler angle is allowed from 0 up to `low` and from `high` up to 360.
bool withinLimits(float angle, float low, float high) {
    return (angle >= 0 && angle <= low) || (angle >= high && angle <= 360);
}

void setClip(Audio::AudioElement& element, const Shared<AudioClip>& clip) {
    // Without a sound effect the element keeps the clip it already has.
    if (clip) element.clip = clip;
}

}  // namespace

const vehicleWeaponSystem::vehicleWeapons* vehicleWeaponSystem::currentWeapon() const {
    // Gives null until a weapon is located or when the index is out of range, so callers test the
    // result first. The pointer leads into the weapons list and must not be kept across a change
    // of that list's size.
    if (!currentWeaponLocated || choosedWeapon < 0 || choosedWeapon >= int(weapons.size())) return nullptr;
    return &weapons[choosedWeapon];
}

vehicleWeaponSystem::vehicleWeapons* vehicleWeaponSystem::currentWeapon() {
    if (!currentWeaponLocated || choosedWeapon < 0 || choosedWeapon >= int(weapons.size())) return nullptr;
    return &weapons[choosedWeapon];
}

// Set-up

void vehicleWeaponSystem::setVehicleWeaponsComponents() {
    // The configured clipSize doubles as the magazine's capacity, so it is copied to ammoPerClip
    // before it is emptied. A weapon set to 30 that starts empty ends with ammoPerClip 30 and
    // clipSize 0. On a second run the test keeps the 30 instead of copying the 0.
    for (vehicleWeapons& weapon : weapons) {
        // A weapon that starts empty has already given its magazine size on an earlier assembly.
        if (!(weapon.startWithEmptyClip && weapon.clipSize == 0 && weapon.ammoPerClip > 0))
            weapon.ammoPerClip = weapon.clipSize;
        if (weapon.weapon) weapon.weaponAnimation = weapon.weapon->getComponent<ClipPlayer>();
        if (weapon.startWithEmptyClip) weapon.clipSize = 0;
        weapon.auxRemainAmmo = weapon.remainAmmo;
    }
}

void vehicleWeaponSystem::initializeComponents() {
    // A second run would go back to the starting weapon and could raise weaponsSlotsAmount once
    // more, so later calls end here.
    if (componentsInitialized) return;
    if (parable) parableGameObject = Ref<SceneObject>(&parable->object());
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (weaponIndexToStart >= int(weapons.size()) || weaponIndexToStart < 0) {
        Log::warning(
            "WARNING: The weapon index configured is higher than the current amount of weapons in the vehicle, check "
            "that the index is lower than the current amount of weapons.");
    }
    // An index out of range starts on the first weapon, and a vehicle without weapons has none current.
    choosedWeapon = weaponIndexToStart >= 0 && weaponIndexToStart < int(weapons.size()) ? weaponIndexToStart : 0;
    currentWeaponLocated = !weapons.empty();
    currentWeaponName = currentWeaponLocated ? weapons[choosedWeapon].Name : std::string();
    if (!vehicle) vehicle = Ref<SceneObject>(&object());
    // A value of 9 becomes 10, while 10 stays as it is.
    if (weaponsSlotsAmount <= highestRaisedSlot) weaponsSlotsAmount++;
    if (vehicleCameraManager) vehicleCameraTransform = Ref(vehicleCameraManager->transform());
    componentsInitialized = true;
}

void vehicleWeaponSystem::onStart() {
    // Sounds are bound even while the weapons are disabled; the rest then waits for
    // setWeaponsEnabledState.
    bindSounds();
    if (weaponsEnabled) initializeComponents();
}

void vehicleWeaponSystem::bindSounds() {
    for (vehicleWeapons& weapon : weapons) {
        setClip(weapon.reloadAudioElement, weapon.reloadSoundEffect);
        setClip(weapon.shootAudioElement, weapon.shootSoundEffect);
        setClip(weapon.impactAudioElement, weapon.impactSoundEffect);
        setClip(weapon.outOfAmmoAudioElement, weapon.outOfAmmo);
        for (const Shared<AudioClip>& clip : weapon.shellDropSoundList) {
            Audio::AudioElement element;
            element.clip = clip;
            // Elements are appended without clearing the list, so bindSounds is meant to run once;
            // a second run would enter the shell sounds twice.
            weapon.shellDropAudioElements.push_back(element);
        }
    }
    setClip(outOfAmmoAudioElement, outOfAmmo);
}

// Every frame

void vehicleWeaponSystem::onUpdate() {
    if (!weaponsEnabled) return;
    if (weaponsActivate) {
        // The aim comes first, because setVehicleWeaponCameraDirection reads the point it leaves
        // in currentMainCameraPosition. The automatic shot comes last, once this frame's weapon
        // and direction are settled.
        if (hasBaseRotation) getWeaponBaseRotation();
        checkNumberKeySelection();
        checkSwipeSelection();
        setVehicleWeaponCameraDirection();
        checkAutoShootOnTag();
        markHomingTarget();
        updateLaser();
        updateLaunchSequence();
        checkCursorHiding();
        if (autoShootOnTagActive) shootWeapon(true);
    }
    // Stands outside the test above, so it goes on while the weapons are enabled but not in use.
    removeDroppedShells();
}

void vehicleWeaponSystem::getWeaponBaseRotation() {
    // There are two sources of aim. A free camera that takes rotation input is followed directly;
    // otherwise noInputWeaponDirection is followed, which the cursor steers. Either way the result
    // is rotationX and rotationY, which onPhysicsStep applies to the base.
    const bool cameraFree = playerCameraManager && playerCameraManager->isCameraTypeFree();
    if (cameraFree && currentCameraUseRotationInput) {
        currentWeaponDirection = vehicleCameraTransform;
        if (mainCameraTransform) currentMainCameraPosition = mainCameraTransform->position();
        // The flag makes the cursor return to the centre once, on the first frame after the
        // cursor-steered aim ends, and not on every frame.
        if (usingCameraWithNoInput) {
            if (weaponCursor) weaponCursor->setLocalPosition(Vec3::zero);
            usingCameraWithNoInput = false;
        }
    } else {
        usingCameraWithNoInput = true;
        currentWeaponDirection = noInputWeaponDirection;
        // A camera that is not free replaces the transforms that getCameraInfo handed over and
        // turns rotation input off. Both stay so until getCameraInfo is called again.
        if (!cameraFree && playerCameraManager) {
            vehicleCameraTransform = playerCameraManager->lockedCameraPosition;
            mainCameraTransform = playerCameraManager->lockedCameraPosition;
            currentCameraUseRotationInput = false;
        }
        if (weaponCursor) moveCursorWithoutCameraInput();
    }
    if (!currentWeaponDirection || !weaponLookDirection) return;

    // The rotation is set in world space and read back as local angles, so the limits below are
    // measured against the parent, that is, they turn along with it.
    weaponLookDirection->setRotation(Quat::lookRotation(currentWeaponDirection->forward()));
    const Vec3 angles = weaponLookDirection->localEulerAngles();
    // Despite their names, minimumX is the top of the range that begins at 0 and maximumX the
    // bottom of the range that ends at 360. With 25 and 335, an angle of 350 (10 degrees the other
    // way) passes and 30 does not.
    aimingCorrectly = withinLimits(angles.x, minimumX, maximumX);
    if (aimingCorrectly) rotationX = angles.x;
    // Each axis is judged by itself and keeps its last allowed angle when the new one is refused,
    // so the base can still turn sideways while the pitch is at its limit. Only the pitch decides
    // aimingCorrectly.
    if (withinLimits(angles.y, minimumY, maximumY)) rotationY = angles.y;
}

void vehicleWeaponSystem::moveCursorWithoutCameraInput() {
    const vehicleWeapons* weapon = currentWeapon();
    // A weapon that fires forward does not use the cursor: it follows the camera instead. This
    // overrides the direction the caller has just set, so the call must come after that
    // assignment.
    if (weapon && weapon->fireWeaponForward) {
        currentWeaponDirection = vehicleCameraTransform;
        if (vehicleCameraTransform) currentMainCameraPosition = vehicleCameraTransform->position();
        weaponCursor->setLocalPosition(Vec3::zero);
        return;
    }
    if (!canRotateWeaponsWithNoCameraInput || !mainCamera) return;
    if (actionManager && actionManager->input && actionManager->input->gameCurrentlyPaused) return;

    const Vec2 look = actionManager ? actionManager->getPlayerMouseAxis() : Vec2{};
    Vec3 cursor =
        weaponCursor->localPosition() + Vec3(look.x * weaponCursorMovementSpeed, look.y * weaponCursorMovementSpeed, 0);
    // The two limits work in different spaces. The first is a box around the cursor's local
    // origin, the second keeps its position on the screen, so there the move is made first and the
    // resulting position is then clamped.
    if (useWeaponCursorScreenLimit) {
        cursor.x = std::clamp(cursor.x, -weaponCursorHorizontalLimit, weaponCursorHorizontalLimit);
        cursor.y = std::clamp(cursor.y, -weaponCursorVerticalLimit, weaponCursorVerticalLimit);
        weaponCursor->setLocalPosition(cursor);
    } else {
        weaponCursor->setLocalPosition(cursor);
        Vec3 screen = weaponCursor->position();
        // On a screen 1920 wide with a cursor 60 wide, x stays between 60 and 1860. std::clamp
        // needs a lower bound that is not above the upper one; on a screen 100 wide the limit
        // would be 40, and std::max lifts it to 60.
        screen.x = std::clamp(screen.x, currentLockedCameraCursorSize.x,
                              std::max(currentLockedCameraCursorSize.x, horizontaLimit));
        screen.y = std::clamp(screen.y, currentLockedCameraCursorSize.y,
                              std::max(currentLockedCameraCursorSize.y, verticalLimit));
        screen.z = 0;
        weaponCursor->setPosition(screen);
    }

    const Vec3 screenPoint = weaponCursor->position();
    const Ray ray = mainCamera->screenRay(Vec2(screenPoint.x, screenPoint.y));
    if (const std::optional<RayHit> hit =
            Physics::castRay(ray.origin, ray.direction, infinity, weaponCursorRaycastLayer, aimThroughTriggers)) {
        bool taken = false;
        // When the cursor lies over the vehicle itself, a weapon with this option looks along the
        // ray for a surface that is not the vehicle's and takes the first such entry in the list.
        if (hudManager && hudManager->checkIfDetectSurfaceBelongToVehicle(hit->collider) && weapon &&
            weapon->useRaycastAllToCheckSurfaceFound) {
            for (const RayHit& behind :
                 Physics::castRayAll(ray.origin, ray.direction, weapon->maxDistanceToRaycastAll, layer)) {
                if (hudManager->checkIfDetectSurfaceBelongToVehicle(behind.collider)) continue;
                pointTargetPosition = behind.point;
                currentDetectedSurface = Ref(behind.collider->object());
                break;
            }
            // Set even if nothing was found behind the vehicle. The former point and surface then
            // stay, and the vehicle's own surface does not become the target.
            taken = true;
        }
        if (!taken) {
            pointTargetPosition = hit->point;
            currentDetectedSurface = Ref(hit->collider->object());
        }
    } else {
        currentDetectedSurface = nullptr;
        // Nothing under the cursor: aim as far along its ray as the no-input direction is from the camera, so the
        // weapons keep turning with the cursor instead of snapping to an old point.
        const float reach = noInputWeaponDirection ? (noInputWeaponDirection->position() - ray.origin).length() : 0;
        pointTargetPosition = ray.origin + ray.direction.normalized() * std::max(reach, noSurfaceAimDistance);
    }
    // The place to shoot is looked up only when the surface's object changes. Its position is
    // still read on every pass below, so the aim follows a moving target.
    if (currentDetectedSurface != currentTargetDetected) {
        currentTargetDetected = currentDetectedSurface;
        currentTargetToAim = currentTargetDetected ? applyDamage::getPlaceToShoot(currentTargetDetected) : nullptr;
    }
    if (currentTargetToAim) pointTargetPosition = currentTargetToAim->position();
    if (noInputWeaponDirection) {
        // Going through Euler angles drops the roll, so the direction only turns and tilts.
        const Vec3 aim = Quat::lookRotation(pointTargetPosition - noInputWeaponDirection->position()).eulerAngles();
        noInputWeaponDirection->setRotation(slerp(noInputWeaponDirection->rotation(), Quat::euler(aim.x, aim.y, 0),
                                                  noCameraInputWeaponRotationSpeed * Time::delta()));
    }
    // From here on currentMainCameraPosition holds the point aimed at, not a camera's place.
    // setVehicleWeaponCameraDirection subtracts the weapon's position from it to get the shot's
    // direction.
    currentMainCameraPosition = pointTargetPosition;
}

void vehicleWeaponSystem::setVehicleWeaponCameraDirection() {
    if (mainCameraTransform) projectileDirectionToLook = mainCameraTransform->forward();
    // Replaces the camera's forward when the camera takes no rotation input. This is a plain
    // difference of positions, so its length is the distance and not 1.
    if (!currentCameraUseRotationInput && weaponLookDirection)
        projectileDirectionToLook = currentMainCameraPosition - weaponLookDirection->position();
}

void vehicleWeaponSystem::onPhysicsStep() {
    if (!weaponsEnabled || !weaponsActivate || !hasBaseRotation) return;
    const float step = Time::delta();
    // The Y part takes only the sideways angle and the X part only the pitch. With a speed of 10
    // and a step of 0.02 s, a fifth of the remaining gap is closed per step, so the turn slows as
    // it nears the aim.
    if (baseY)
        baseY->transform().setLocalRotation(
            lerp(baseY->transform().localRotation(), Quat::euler(0, rotationY, 0), baseYRotationSpeed * step));
    if (baseX)
        baseX->transform().setLocalRotation(
            lerp(baseX->transform().localRotation(), Quat::euler(rotationX, 0, 0), baseXRotationSpeed * step));
}

Routine vehicleWeaponSystem::rotateWeapon() {
    // The starting rotations are kept so that t runs over the whole way back; a missing part is
    // simply left out.
    const Quat startX = baseX ? baseX->transform().localRotation() : Quat::identity;
    const Quat startY = baseY ? baseY->transform().localRotation() : Quat::identity;
    for (float t = 0; t < 1;) {
        t += restReturnRate * Time::delta();
        if (baseX) baseX->transform().setLocalRotation(slerp(startX, Quat::identity, t));
        if (baseY) baseY->transform().setLocalRotation(slerp(startY, Quat::identity, t));
        co_await nextFrame();
    }
}

// Switching

void vehicleWeaponSystem::changeWeaponState(bool state) {
    // While the weapons are disabled this does nothing in either direction, so they have to be
    // switched off before they are disabled if the base is to return to rest.
    if (!weaponsEnabled) return;
    weaponsActivate = state;
    if (state) {
        // The HUD info comes first because getWeaponCursorElements gives up without it. That call
        // in turn uses mainCamera for the screen limits, so the camera is fetched before it.
        if (hudManager) vehicleHUDInfoManager = hudManager->currentVehicleHUDInfo;
        if (actionManager && actionManager->input) touchEnabled = actionManager->input->usingTouchControls;
        weaponChanged();
        currentDriver = hudManager ? hudManager->getCurrentDriver() : nullptr;
        if (currentDriver)
            if (const Ref<playerComponentsManager> parts = currentDriver->getComponent<playerComponentsManager>()) {
                playerCameraManager = parts->getPlayerCamera();
                if (playerCameraManager) {
                    mainCamera = playerCameraManager->getMainCamera();
                    usingScreenSpaceCamera = playerCameraManager->usingScreenSpaceCamera;
                }
                playerInput = parts->getPlayerInputManager();
            }
        checkReticle();
        getWeaponCursorElements();
        checkIfEnableWeaponCursor();
    } else {
        // Clearing the angles makes the next use start from rest. onPhysicsStep has already
        // stopped, as weaponsActivate is false by now, so it does not pull against the return that
        // rotateWeapon makes.
        rotationX = 0;
        rotationY = 0;
        // The return is not stopped when the weapons come back on.
        if (hasBaseRotation) start(rotateWeapon());
        changeWeaponLaserState(false);
    }
    checkParableTrayectory(weaponsActivate);
    if (!state && aimingHomingProjectile) {
        aimingHomingProjectile = false;
        removeLocatedEnemiesIcons();
    }
}

void vehicleWeaponSystem::getCameraInfo(Ref<Transform> camera, bool useRotationInput) {
    vehicleCameraTransform = camera;
    mainCameraTransform = camera;
    currentCameraUseRotationInput = useRotationInput;
    // Recentres the cursor for the new camera and measures its limits again.
    getWeaponCursorElements();
}

void vehicleWeaponSystem::setWeaponsEnabledState(bool state) {
    weaponsEnabled = state;
    // The first enabling also does the set-up that onStart left out; later ones pass through it
    // without effect.
    if (state) initializeComponents();
}

void vehicleWeaponSystem::setWeaponsEnabedStateAndWeaponMeshes(bool state) {
    setWeaponsEnabledState(state);
    if (mainVehicleWeaponsGameObject) mainVehicleWeaponsGameObject->setActive(state);
}

void vehicleWeaponSystem::setMainVehicleWeaponsGameObjectParent(Ref<Transform> newParent) {
    if (mainVehicleWeaponsGameObject) mainVehicleWeaponsGameObject->transform().setParent(newParent);
}

// Selection

void vehicleWeaponSystem::inputNextOrPreviousWeapon(bool setNextWeapon) {
    if (!weaponsEnabled || !weaponsActivate) return;
    if (setNextWeapon)
        chooseNextWeapon();
    else
        choosePreviousWeapon();
}

void vehicleWeaponSystem::chooseNextWeapon() {
    if (!weaponsActivate || !currentWeapon()) return;
    // Keys are searched, not list positions, so the order of the list does not matter. With 10
    // slots, the step after key 10 is 11, which wraps to 0. If no other weapon is enabled, the
    // search comes round to the current one and selects it again.
    int key = currentWeapon()->numberKey + 1;
    for (int pass = 0; pass < selectionPasses; pass++) {
        if (key > weaponsSlotsAmount) key = 0;
        bool found = false;
        // The loop does not stop at a match, so among weapons that share a key the last in the
        // list is chosen.
        for (int i = 0; i < int(weapons.size()); i++) {
            if (!weapons[i].enabled || weapons[i].numberKey != key) continue;
            choosedWeapon = i;
            found = true;
        }
        if (found) {
            weaponChanged();
            return;
        }
        key++;
    }
}

void vehicleWeaponSystem::choosePreviousWeapon() {
    if (!weaponsActivate || !currentWeapon()) return;
    int key = currentWeapon()->numberKey - 1;
    for (int pass = 0; pass < selectionPasses; pass++) {
        // The mirror of chooseNextWeapon: below 0 the search goes on from the highest slot. As the
        // list is also read backward, the first of several weapons with one key is chosen here.
        if (key < 0) key = weaponsSlotsAmount;
        bool found = false;
        for (int i = int(weapons.size()) - 1; i >= 0; i--) {
            if (!weapons[i].enabled || weapons[i].numberKey != key) continue;
            choosedWeapon = i;
            found = true;
        }
        if (found) {
            weaponChanged();
            return;
        }
        key--;
    }
}

void vehicleWeaponSystem::checkNumberKeySelection() {
    if (touchEnabled || !playerInput) return;
    const int key = playerInput->checkNumberInput(weaponsSlotsAmount);
    if (key < 0) return;
    // The search runs on after a match. If two enabled weapons share the key, the later one ends
    // up current, whichever was chosen before.
    for (int i = 0; i < int(weapons.size()); i++) {
        if (i == choosedWeapon || !weapons[i].enabled || weapons[i].numberKey != key) continue;
        choosedWeapon = i;
        weaponChanged();
    }
}

void vehicleWeaponSystem::checkSwipeSelection() {
    // A swipe starts only while the driver's HUD has a finger on its touch panel.
    if (!touchEnabled || !vehicleHUDInfoManager) return;
    const List<Touch> touches = touchJoystick::currentTouches(touchPlatform);
    for (int i = 0; i < touches.count(); i++) {
        const Touch& touch = touches[i];
        // The start is taken once per swipe; without the `touching` test it would move along with
        // the finger and the distance would stay near zero.
        if (vehicleHUDInfoManager->isFingerPressingTouchPanel() && !touching) {
            swipeStartPos = touch.position;
            touching = true;
        }
        if (touch.phase != TouchPhase::Ended) continue;
        if (touching) {
            const float dx = touch.position.x - swipeStartPos.x;
            // Only the sideways distance counts. With minSwipeDist 50, a move from x 400 to 320
            // gives -80 and goes to the next weapon, while one to 370 changes nothing.
            if (std::abs(dx) > minSwipeDist) {
                // A swipe to the right goes back.
                if (dx >= 0)
                    choosePreviousWeapon();
                else
                    chooseNextWeapon();
            }
            touching = false;
        }
        vehicleHUDInfoManager->setTouchingMenuPanelState(false);
    }
}

void vehicleWeaponSystem::getWeaponCursorElements() {
    if (!vehicleHUDInfoManager) return;
    const Ref<SceneObject> cursor = vehicleHUDInfoManager->getVehicleCursor();
    if (!cursor) return;
    // The default look is stored together with the first cursor found, so that checkReticle can
    // put it back after a custom reticle.
    if (!weaponCursor) {
        weaponCursor = Ref(cursor->transform());
        weaponCursorImage = cursor;
        const playerHUDManager::vehicleHUDElements& elements = vehicleHUDInfoManager->getHudElements();
        defaultVehicleCursor = elements.defaultVehicleCursor;
        defaultVehicleCursorColor = elements.defaultVehicleCursorColor;
        defaultVehicleCursorSize = elements.defaultVehicleCursorSize;
    }
    weaponCursor->setLocalPosition(Vec3::zero);
    const Ref<Widget> box = cursor->getComponent<Widget>();
    currentLockedCameraCursorSize = box ? box->size() : Vec2{};
    if (mainCamera) {
        const Vec2 screen = mainCamera->pixelRect().size();
        // The cursor's own size is taken off the screen's, so 1920 and 60 give 1860. Without a
        // camera the former limits stay.
        horizontaLimit = screen.x - currentLockedCameraCursorSize.x;
        verticalLimit = screen.y - currentLockedCameraCursorSize.y;
    }
}

void vehicleWeaponSystem::weaponChanged() {
    // An index out of range leaves the weapon, the HUD and the cursor as they were.
    if (choosedWeapon < 0 || choosedWeapon >= int(weapons.size())) return;
    const vehicleWeapons& weapon = weapons[choosedWeapon];
    currentWeaponLocated = true;
    currentWeaponName = weapon.Name;
    if (hudManager) {
        hudManager->setWeaponName(weapon.Name, weapon.ammoPerClip, weapon.clipSize);
        updateAmmo();
    }
    checkParableTrayectory(true);
    removeLocatedEnemiesIcons();
    checkReticle();
    checkIfEnableWeaponCursor();
}

// The cursor

void vehicleWeaponSystem::checkReticle() {
    const vehicleWeapons* weapon = currentWeapon();
    if (!weapon || !weaponCursorImage) return;
    const Ref<Picture> image = weaponCursorImage->getComponent<Picture>();
    if (!image) return;
    if (weapon->useCustomReticle) {
        image->setSprite(weapon->customReticle);
        if (weapon->useCustomReticleColor) image->color = weapon->customReticleColor;
        if (weapon->useCustomReticleSize)
            if (const Ref<Widget> box = weaponCursorImage->getComponent<Widget>())
                box->setSize(weapon->customReticleSize);
        // Records that the picture was altered, so the branch below restores the default only
        // after a custom reticle has been shown.
        usingCustomReticle = true;
    } else if (usingCustomReticle) {
        image->setSprite(defaultVehicleCursor);
        image->color = defaultVehicleCursorColor;
        if (const Ref<Widget> box = weaponCursorImage->getComponent<Widget>()) box->setSize(defaultVehicleCursorSize);
    }
}

void vehicleWeaponSystem::checkIfEnableWeaponCursor() {
    const vehicleWeapons* weapon = currentWeapon();
    if (!weapon || !weapon->disableWeaponCursorWhileNotShooting) return;
    if (weaponCursorDisabled && weaponCursor) {
        weaponCursor->object().setActive(true);
        weaponCursorDisabled = false;
    }
    // Restarts the hiding delay although nothing was fired, so the cursor stays visible for a
    // while after a switch or an empty shot. With a delay of 2 s and a call at 10,
    // checkCursorHiding hides it after 12.
    lastTimeFired = Time::now();
}

void vehicleWeaponSystem::checkCursorHiding() {
    const vehicleWeapons* weapon = currentWeapon();
    if (!weapon || !weaponCursor) return;
    if (weapon->disableWeaponCursorWhileNotShooting) {
        if (!weaponCursorDisabled && Time::now() > lastTimeFired + weapon->delayToDisableWeaponCursor) {
            weaponCursor->object().setActive(false);
            weaponCursorDisabled = true;
        }
    } else if (weaponCursorDisabled) {
        weaponCursor->object().setActive(true);
        weaponCursorDisabled = false;
    }
}

// Ammunition

bool vehicleWeaponSystem::checkIfWeaponIsAvailable(const std::string& weaponName) const {
    for (const vehicleWeapons& weapon : weapons)
        if (weapon.enabled && weapon.Name == weaponName) return true;
    return false;
}

bool vehicleWeaponSystem::hasAmmoLimit(const std::string& weaponName) const {
    // The first enabled weapon of that name answers. An unknown or disabled name gives false, the
    // same as a weapon without a limit.
    for (const vehicleWeapons& weapon : weapons)
        if (weapon.enabled && weapon.Name == weaponName) return weapon.useAmmoLimit;
    return false;
}

bool vehicleWeaponSystem::hasMaximumAmmoAmount(const std::string& weaponName) const {
    for (const vehicleWeapons& weapon : weapons)
        if (weapon.enabled && weapon.Name == weaponName) return hasMaximumAmmoAmount(weapon);
    return false;
}

bool vehicleWeaponSystem::hasMaximumAmmoAmount(const vehicleWeapons& weaponToCheck) const {
    if (!weaponToCheck.useAmmoLimit) return false;
    Log::debug("{} {} {}", weaponToCheck.Name, weaponToCheck.remainAmmo, weaponToCheck.ammoLimit);
    // Only the reserve is compared, not the rounds in the magazine: with a limit of 100, a reserve
    // of 100 is full even if the magazine is empty.
    return weaponToCheck.remainAmmo >= weaponToCheck.ammoLimit;
}

void vehicleWeaponSystem::useAmmo() {
    vehicleWeapons* weapon = currentWeapon();
    if (!weapon) return;
    // A shot draws on the magazine alone; the reserve is moved into it by checkRemainAmmo.
    weapon->clipSize--;
    updateAmmo();
}

void vehicleWeaponSystem::updateAmmo() {
    const vehicleWeapons* weapon = currentWeapon();
    if (!weapon || !hudManager) return;
    // A reserve of -1 tells the HUD that the ammunition is infinite.
    hudManager->useAmmo(weapon->clipSize, weapon->infiniteAmmo ? -1 : weapon->remainAmmo);
}

void vehicleWeaponSystem::autoReload() {
    const vehicleWeapons* weapon = currentWeapon();
    // The beam goes off before the test, so it stops even if a reload is already running. A
    // running reload is then left alone, as a restart would begin its wait again.
    changeWeaponLaserState(false);
    if (!weapon || reloading) return;
    restart(reloadRoutine, waitToReload(weapon->reloadTime));
}

Routine vehicleWeaponSystem::waitToReload(float amount) {
    vehicleWeapons* weapon = currentWeapon();
    if (!weapon) co_return;
    // With no reserve there is nothing to load, so only the empty sound is tried and `reloading`
    // stays false, which leaves the way open for a reload once ammunition arrives.
    if (weapon->remainAmmo <= 0 && !weapon->infiniteAmmo) {
        playWeaponSoundEffect(false);
        co_return;
    }
    reloading = true;
    if (weaponsEffectsSource) weapon->reloadAudioElement.audioSource = weaponsEffectsSource;
    Audio::AudioPlayer::PlayOneShot(&weapon->reloadAudioElement, Ref<SceneObject>(&object()), 1);
    co_await seconds(amount);
    // The magazine of the weapon that is current now is the one refilled.
    checkRemainAmmo();
    reloading = false;
    // Comes after checkRemainAmmo, so the HUD gets the new counts.
    updateAmmo();
}

void vehicleWeaponSystem::playWeaponSoundEffect(bool hasAmmo) {
    vehicleWeapons* weapon = currentWeapon();
    if (!weapon) return;
    if (hasAmmo) {
        if (!weapon->shootAudioElement.clip) return;
        if (weaponsEffectsSource) weapon->shootAudioElement.audioSource = weaponsEffectsSource;
        Audio::AudioPlayer::Play(&weapon->shootAudioElement, Ref<SceneObject>(&object()));
        return;
    }
    // Limits the empty sound to the weapon's fire rate. lastShoot is moved on below even though no
    // round left, so holding the trigger does not repeat the sound on every frame.
    if (!(Time::now() > lastShoot + weapon->fireRate)) return;
    if (weaponsEffectsSource) outOfAmmoAudioElement.audioSource = weaponsEffectsSource;
    Audio::AudioPlayer::PlayOneShot(&outOfAmmoAudioElement, Ref<SceneObject>(&object()), 1);
    lastShoot = Time::now();
    checkIfEnableWeaponCursor();
}

void vehicleWeaponSystem::getAmmo(const std::string& ammoName, int amount) {
    for (int i = 0; i < int(weapons.size()); i++) {
        vehicleWeapons& weapon = weapons[i];
        if (weapon.Name != ammoName) continue;
        // Must be read before the amount is added, or a weapon that was out of ammunition would no
        // longer look empty and would not reload by itself.
        const bool wasEmpty = weapon.remainAmmo == 0 && weapon.clipSize == 0;
        weapon.remainAmmo += amount;
        // Refreshes the current weapon's display, which need not be the weapon that got the
        // ammunition; the selection itself does not change.
        weaponChanged();
        // Only the current weapon reloads: the reload works on the current magazine.
        if (wasEmpty && weapon.autoReloadWhenClipEmpty && i == choosedWeapon) autoReload();
        weapon.auxRemainAmmo = weapon.remainAmmo;
        return;
    }
}

void vehicleWeaponSystem::checkRemainAmmo() {
    vehicleWeapons* weapon = currentWeapon();
    if (!weapon) return;
    if (weapon->infiniteAmmo) {
        // An infinite weapon is filled to capacity and its reserve is left untouched.
        weapon->clipSize = weapon->ammoPerClip;
    } else if (weapon->clipSize != 0) {
        // With a capacity of 30, 12 rounds loaded and 10 in reserve, 18 are wanted but 10 are
        // taken, which leaves 22 loaded and none in reserve. With removePreviousAmmoOnClip the 12
        // are lost, 30 are wanted, and the same 10 make up the whole magazine.
        int wanted = weapon->ammoPerClip - weapon->clipSize;
        if (weapon->removePreviousAmmoOnClip) {
            weapon->clipSize = 0;
            wanted = weapon->ammoPerClip;
        }
        const int taken = std::min(weapon->remainAmmo, wanted);
        weapon->remainAmmo -= taken;
        weapon->clipSize += taken;
    } else {
        // An empty magazine takes what the reserve can give: 50 in reserve and a capacity of 30
        // leave 30 loaded and 20 in reserve. With no reserve it stays empty.
        weapon->clipSize = std::min(weapon->remainAmmo, weapon->ammoPerClip);
        if (weapon->remainAmmo > 0) weapon->remainAmmo -= weapon->clipSize;
    }
    weapon->auxRemainAmmo = weapon->remainAmmo;
}

}  // namespace Velmora
