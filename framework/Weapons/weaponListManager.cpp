/*
 * Runs the weapon wheel from slot creation to the chosen weapon. Start-up clones the slot
 * template, and every opening refills those same slots from the weapon manager's list, so a slot
 * belongs to a weapon only until the next refill. While the wheel is open, updates turn touches,
 * or the mouse as one finger, into an arrow angle, a wheel tilt and the slot nearest the arrow
 * tip. selectWeaponsSlots both opens and closes the wheel, and it clears the pointed slots last
 * because a selection made on closing still reads them.
 */
#include "framework/Weapons/weaponListManager.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Ui/Widget.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"
#include "framework/Powers/timeBullet.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

// Scene parts are optional, so an unset one is skipped and callers need no check of their own.
void showObject(const Ref<SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void showObject(const Ref<Transform>& transform, bool shown) {
    if (transform) transform->object().setActive(shown);
}

// Falls back to a zero offset, which makes pointWithTouch measure the angle from the screen
// centre.
Vec2 anchoredPositionOf(const Ref<Transform>& transform) {
    if (!transform) return {};
    const Ref<Widget> widget = transform->object().getComponent<Widget>();
    return widget ? widget->offset() : Vec2{};
}

}  // namespace

// Set-up

void weaponListManager::onStart() {
    // Runs before the early return, so the sound element is filled even when the wheel is inert.
    InitializeAudioElements();
    if (usedByAI || !weaponListManagerEnabled) return;
    if (weaponsListElement) {
        const Vec3 templatePosition = weaponsListElement->transform().position();
        for (int i = 0; i < numberOfWeaponSlots; ++i) {
            const Ref<SceneObject> slot = instantiate(weaponsListElement, {weaponsSlotsWheel, Vec3{}, Quat{}});
            slot->setName("Weapon Slot " + std::to_string(i + 1));
            slot->transform().setLocalScale({1, 1, 1});
            // All copies get the template's world position and so lie on top of each other;
            // updateSlotsInfo spreads them around the ring by rotation alone.
            slot->transform().setPosition(templatePosition);
            // A copy without this component never enters the list, so the list can be shorter than
            // numberOfWeaponSlots.
            if (const Ref<weaponSlotElement> element = slot->getComponent<weaponSlotElement>())
                weaponSlotInfoList.push_back(element->slotInfo);
        }
        weaponsListElement->setActive(false);
    }
    weaponSlotInfoListCount = weaponSlotInfoList.count();
    // pointWithTouch builds each tilt on this rotation instead of on the current one, so tilts do
    // not add up from frame to frame.
    if (completeWeaponsWheel) mStart = completeWeaponsWheel->transform().localRotation();
    touchPlatform = touchJoystick::checkTouchPlatform();
}

// Each frame

void weaponListManager::onUpdate() {
    if (usedByAI || !weaponListManagerEnabled || !weaponsManager || !weaponsManager->weaponsModeActive) return;
    // With the wheel closed, touches matter only under touch controls, where a long press can open
    // it. Otherwise the wheel must first be opened through selectWeaponsSlots.
    if (!selectingWeapon && !(pauseManager && pauseManager->useTouchControls)) return;
    if (pauseManager && pauseManager->isGamePaused()) return;

    const List<Touch> touches = touchJoystick::currentTouches(touchPlatform);
    for (const Touch& touch : touches) {
        currentTouch = touch;
        currentTouchPosition = touch.position;
        // The panel only raises a flag; the press point and time are taken here, at the first
        // touch seen afterwards. The touching flag keeps later frames from overwriting them.
        if (fingerPressingTouchPanel && !touching) {
            touching = true;
            initialTouchPosition = Vec3(touch.position.x, touch.position.y, 0);
            lastTimeTouching = Time::now();
        }
        const bool resting = touch.phase == TouchPhase::Stationary || touch.phase == TouchPhase::Moved;
        // With the default of 1 second, a finger that went down at 12.0 opens the wheel on the
        // first update after 13.0. Lifting it sooner clears touching below, so a short tap opens
        // nothing.
        if (touching && !selectingWeapon && resting && Time::now() > lastTimeTouching + timeToShowWeaponSlotsWheel)
            selectWeaponsSlots(true);

        if (touch.phase == TouchPhase::Ended) {
            // Only a followed finger closes the wheel by lifting. A wheel opened without one stays
            // open when a touch ends.
            if (touching && selectingWeapon) selectWeaponsSlots(false);
            touching = false;
            fingerPressingTouchPanel = false;
            return;
        }
        if (selectingWeapon) pointWithTouch();
    }
}

void weaponListManager::pointWithTouch() {
    const Vec2 screen = VLM_Utils::getScreenResolution();
    screenWidth = screen.x;
    screenHeight = screen.y;
    const Vec2 arrowPosition = anchoredPositionOf(slotArrow);
    // atan2 measures from the right-hand axis, while the arrow at zero rotation stands for up,
    // hence the quarter turn taken off. With a centred arrow, a touch straight above gives 90 - 90
    // = 0 degrees and one straight to the right gives 0 - 90 = -90 degrees.
    currentArrowAngle = std::atan2(currentTouchPosition.y - arrowPosition.y - screenHeight / 2,
                                   currentTouchPosition.x - arrowPosition.x - screenWidth / 2) -
                        pi / 2;
    if (slotArrow) slotArrow->setLocalRotation(Quat::euler(0, 0, currentArrowAngle * (180 / pi)));

    const Vec3 touchPoint(currentTouchPosition.x, currentTouchPosition.y, 0);
    // The distance counts from the recorded start point, not from the wheel's centre. Inside it
    // the method stops early, so the slot pointed at before stays the chosen one.
    if ((touchPoint - initialTouchPosition).length() <= distanceFromCenterToSelectWeapon) {
        showObject(slotArrow, false);
        return;
    }
    showObject(slotArrow, true);

    const Vec2 half = screen / 2;
    // Maps the touch to -1..1 around the screen centre: on a screen 1920 wide, x = 1440 gives
    // (1440 - 960) / 960 = 0.5. The test on half avoids a division by zero when the resolution is
    // zero.
    const Vec2 target{half.x > 0 ? clamp((currentTouchPosition.x - half.x) / half.x, -1, 1) : 0,
                      half.y > 0 ? clamp((currentTouchPosition.y - half.y) / half.y, -1, 1) : 0};
    // Covers a share of the remaining distance each frame. At speed 20 and a frame of 0.016
    // seconds that is 0.32 of it; the clamp stops a long frame from overshooting the target.
    mRot = mRot + (target - mRot) * clamp01(Time::delta() * rotationHUDSpeed);
    if (completeWeaponsWheel)
        completeWeaponsWheel->transform().setLocalRotation(mStart *
                                                           Quat::euler(mRot.y * range.y, -mRot.x * range.x, 0));
    pointAtNearestSlot();
}

// Measures from the arrow tip to each filled slot's icon, so the arrow must already be turned for
// this frame. Without a tip, or with no filled slot, closestSlot becomes empty and nothing is
// selected.
void weaponListManager::pointAtNearestSlot() {
    Shared<weaponSlotInfo> nearest;
    float nearestDistance = 0;
    if (slotArrowIcon) {
        const Vec3 tip = slotArrowIcon->position();
        for (const Shared<weaponSlotInfo>& slot : weaponSlotInfoList) {
            if (!slot->slotActive || !slot->weaponIcon) continue;
            currentDistance = (slot->weaponIcon->transform().position() - tip).length();
            // A later slot takes over only when strictly nearer.
            if (!nearest || currentDistance < nearestDistance) {
                nearest = slot;
                nearestDistance = currentDistance;
            }
        }
    }
    closestSlot = nearest;
    if (!closestSlot) return;

    // The size change, name and sound run only when the pointed slot changes; otherwise the sound
    // and the resizing would restart every frame.
    if (closestSlot != previousClosestSlot) {
        if (changeCurrentSlotSize && previousClosestSlot)
            changeSlotSize(previousClosestSlot, true, changeCurrentSlotMultiplier, true);
        previousClosestSlot = closestSlot;
        // Remembers the slot for the hand being chosen and leaves the other hand's slot alone, so
        // selectWeapon can later read both.
        if (usingDualWepaon) (selectingRightWeapon ? closestRightSlot : closestLeftSlot) = closestSlot;
        if (changeCurrentSlotSize) changeSlotSize(closestSlot, false, changeCurrentSlotMultiplier, true);
        if (!closestSlot->Name.empty() && currentWeaponNameText) currentWeaponNameText->setText(closestSlot->Name);
        if (useSoundOnSlot) playSound(soundEffectAudioElement);
    }

    // Once the pointed weapon is the current one and a first selection was made, this stays quiet.
    // While a pair is chosen it passes every frame, because the current weapon alone does not tell
    // whether the pair is complete.
    if (weaponsManager->currentWeaponSystem != closestSlot->weaponSystem || !isFirstWeaponSelected || usingDualWepaon) {
        isFirstWeaponSelected = true;
        // The right hand of a pair is taken when the wheel closes.
        if (!selectWeaponOnMenuClose && !(usingDualWepaon && selectingRightWeapon)) selectWeapon(closestSlot);
    }
}

// Opening and closing

void weaponListManager::inputOpenOrCloseWeaponsWheel(bool openWeaponsWheel) {
    selectWeaponsSlots(openWeaponsWheel);
}

// A missing pause manager or player controller blocks nothing, but a missing weapon manager does.
// selectWeaponsSlots relies on that when it opens and then uses weaponsManager without a check.
bool weaponListManager::canBeOpened() {
    if (pauseManager && pauseManager->isGamePaused()) return false;
    if (!weaponListManagerEnabled || !weaponsManager || !weaponsManager->weaponsModeActive) return false;
    if (playerControllerManager) {
        if (playerControllerManager->isUsingDevice() || playerControllerManager->isPlayerMenuActive()) return false;
        if (playerControllerManager->iscloseCombatAttackInProcess()) return false;
    }
    return true;
}

void weaponListManager::selectWeaponsSlots(bool state) {
    // An open wheel skips this test, so it can still close after the game was paused or a device
    // came into use.
    if (!selectingWeapon && !canBeOpened()) return;
    if (!weaponsManager->checkIfWeaponsAvailable()) return;

    selectingWeapon = state;
    // Resized at once, not smoothly, so the slot is back at normal scale when the wheel is next
    // shown.
    if (!state && changeCurrentSlotSize && closestSlot)
        changeSlotSize(closestSlot, true, changeCurrentSlotMultiplier, false);

    if (pauseManager) {
        pauseManager->openOrClosePlayerMenu(
            state, weaponSlotsMenu ? Ref(weaponSlotsMenu->transform()) : Ref<Transform>{}, useBlurUIPanel);
    } else if (weaponsManager->playerInput) {
        // Nothing else tells the player's input that a menu points with the cursor, and its look would take hold of it.
        weaponsManager->playerInput->setUsingPlayerMenuState(state);
    }
    showObject(completeWeaponsWheel, state);
    if (pauseManager) {
        pauseManager->setIngameMenuOpenedState("Weapon List Manager", state, true);
        pauseManager->enableOrDisablePlayerMenu(state, false, false);
    }
    // Drops the tilt and arrow angle left from the last pointing, on opening and on closing alike.
    if (completeWeaponsWheel) completeWeaponsWheel->transform().setLocalRotation(Quat{});
    if (slotArrow) slotArrow->setLocalRotation(Quat{});

    if (state) {
        updateSlotsInfo();
        if (!selectingWeapon) return;  // No slot could be filled, so the wheel closed again.
        if (touchPlatform) {
            const List<Touch> touches = touchJoystick::currentTouches(true);
            // With fewer than two touches the point recorded when the finger went down stands.
            if (touches.count() >= 2) initialTouchPosition = Vec3(touches[1].position.x, touches[1].position.y, 0);
        } else {
            // The cursor's place at opening is the start point, so the mouse must first move past
            // distanceFromCenterToSelectWeapon before a slot is pointed at.
            const Vec2 mouse = touchJoystick::convertMouseIntoFinger().position;
            initialTouchPosition = Vec3(mouse.x, mouse.y, 0);
        }
        if (slowDownTimeWhenMenuActive && timeBulletManager)
            timeBulletManager->setBulletTimeState(true, timeScaleWhenMenuActive);
        if (usingDualWepaon) {
            if (dualHandIcon) dualHandIcon->object().setActive(true);
            // The pair flag outlives a closing, so a reopened wheel begins again with the right
            // hand.
            setRightOrLeftWeapon(true);
        } else {
            if (dualHandIcon) dualHandIcon->object().setActive(false);
            // Choosing a pair may have moved the wheel to one hand's place; a single choice brings
            // it back to zero offset.
            setAnchoredPosition(completeWeaponsWheel, {});
        }
    } else {
        isFirstWeaponSelected = false;
        if (slowDownTimeWhenMenuActive && timeBulletManager) timeBulletManager->setBulletTimeState(false, 1);
        // Must come before the slots are cleared below, since selectWeapon takes the names of a
        // pair from closestRightSlot and closestLeftSlot.
        if ((selectWeaponOnMenuClose || (usingDualWepaon && selectingRightWeapon)) && closestSlot)
            selectWeapon(closestSlot);
    }
    closestSlot = {};
    previousClosestSlot = {};
    closestRightSlot = {};
    closestLeftSlot = {};
}

// Filling the slots

void weaponListManager::updateSlotsInfo() {
    numberOfCurrentWeapons = weaponsManager->getNumberOfWeaponsAvailable();
    // Five weapons stand 72 degrees apart, at 0, 72, 144, 216 and 288. The test keeps a count of
    // zero from dividing.
    anglePerSlot = numberOfCurrentWeapons > 0 ? 360.f / numberOfCurrentWeapons : 0;
    currentAngle = 0;
    for (const Shared<weaponSlotInfo>& slot : weaponSlotInfoList) {
        // Slots keep their old data between openings, so all are switched off first;
        // pointAtNearestSlot ignores those that stay off.
        slot->slotActive = false;
        showObject(slot->slot, false);
    }

    int nextSlot = 0;
    for (const Ref<IKWeaponSystem>& weapon : weaponsManager->weaponsList) {
        // Weapons beyond the number of slots are left out. The index advances only for usable
        // weapons, so the filled slots stay contiguous from the first.
        if (nextSlot >= weaponSlotInfoList.count()) break;
        if (!weapon || !weapon->isWeaponEnabled()) continue;
        weaponSlotInfo& slot = *weaponSlotInfoList[nextSlot++];
        if (slot.slot) slot.slot->transform().setRotation(Quat::euler(0, 0, currentAngle));
        currentAngle += anglePerSlot;
        const Ref<playerWeaponSystem> firing = weapon->getWeaponSystemManager();
        slot.Name = weapon->getWeaponSystemName();
        slot.weaponSystem = firing;
        if (slot.weaponAmmoText && firing) slot.weaponAmmoText->setText(firing->getCurrentAmmoText());
        // Set after the slot was turned, and in world space, so the ammo display and the icon
        // stand upright at any angle of the ring.
        if (slot.ammoAmountIcon) slot.ammoAmountIcon->transform().setRotation(Quat{});
        if (slot.weaponIcon) {
            slot.weaponIcon->transform().setRotation(Quat{});
            if (firing)
                if (const Shared<Texture> icon = firing->getWeaponIcon()) slot.weaponIcon->setTexture(icon);
        }
        const bool current = firing && firing == weaponsManager->currentWeaponSystem;
        showObject(slot.currentWeaponSelectedIcon, current);
        if (current && currentWeaponNameText) currentWeaponNameText->setText(slot.Name);
        slot.slotActive = true;
        showObject(slot.slot, true);
    }
    // Closes the wheel from inside its own opening. The caller notices this through
    // selectingWeapon and stops.
    if (nextSlot == 0) selectWeaponsSlots(false);
}

// Selecting

void weaponListManager::selectWeapon(Shared<weaponSlotInfo> slotInfo) {
    if (!slotInfo) return;
    if (usingDualWepaon) {
        std::string rightName = closestRightSlot ? closestRightSlot->Name : "";
        std::string leftName = closestLeftSlot ? closestLeftSlot->Name : "";
        if (weaponsManager->checkIfWeaponsAvailable()) {
            // A hand without a pointed slot takes the weapon now in use. With the right hand on
            // Rifle, no left slot and Pistol current, the pair becomes Rifle and Pistol.
            if (rightName.empty() || leftName.empty())
                (rightName.empty() ? rightName : leftName) = weaponsManager->currentWeaponName;
            // Both hands pointed at the same slot would put one gun in both hands.
            if (rightName != leftName) {
                const Ref<IKWeaponSystem> right = weaponsManager->getIKWeaponSystem(rightName);
                const Ref<IKWeaponSystem> left = weaponsManager->getIKWeaponSystem(leftName);
                // -1 stands for a name that found no weapon; the pair is changed only when both
                // keys are zero or more. Old pairings are undone first, so neither gun is still
                // tied to a former partner.
                const int rightKey = right ? right->getWeaponSystemKeyNumber() : -1;
                const int leftKey = left ? left->getWeaponSystemKeyNumber() : -1;
                if (rightKey >= 0) weaponsManager->removeWeaponConfiguredAsDualWeaponState(rightKey);
                if (leftKey >= 0) weaponsManager->removeWeaponConfiguredAsDualWeaponState(leftKey);
                if (rightKey < 0 || leftKey < 0) return;
                weaponsManager->changeDualWeapons(rightName, leftName);
                weaponsManager->updateWeaponSlotInfo();
                // The marker shows a single current weapon, so no slot carries it after a pair is
                // taken.
                for (const Shared<weaponSlotInfo>& slot : weaponSlotInfoList)
                    showObject(slot->currentWeaponSelectedIcon, false);
                return;
            }
            if (showDebugPrint)
                Log::info(
                    "the player is trying to use the same weapon on both slots or hasn't selected two weapons in the "
                    "weapons wheel menu");
        }
    }
    // Also reached from pair mode, when both hands name the same weapon or none is available; the
    // pointed slot is then selected as a single weapon.
    weaponsManager->selectWeaponByName(slotInfo->Name, drawSelectedWeapon);
    markCurrentWeaponOn(slotInfo->weaponSystem);
}

void weaponListManager::markCurrentWeaponOn(const Ref<playerWeaponSystem>& weapon) {
    for (const Shared<weaponSlotInfo>& slot : weaponSlotInfoList)
        showObject(slot->currentWeaponSelectedIcon, slot->weaponSystem == weapon);
}

// Works only on an open wheel, and changes nothing unless pairs are enabled, weapons are kept in
// the inventory and at least two are available.
void weaponListManager::setRightOrLeftWeapon(bool state) {
    if (!weaponsManager->activateDualWeaponsEnabled || !selectingWeapon) return;
    if (!weaponsManager->storePickedWeaponsOnInventory) {
        Log::warning(
            "Dual weapons need the weapons to be kept in the inventory: turn on the option to store picked weapons on "
            "the inventory in both the weapon manager and the inventory manager of {}",
            weaponsManager->object().name());
        return;
    }
    if (weaponsManager->getNumberOfWeaponsAvailable() <= 1) return;
    usingDualWepaon = true;
    if (dualHandIcon) dualHandIcon->object().setActive(true);
    selectingRightWeapon = state;
    const Ref<Widget> place = state ? rightHandWheelPosition : leftHandWheelPosition;
    if (place) setAnchoredPosition(completeWeaponsWheel, place->offset());
    // Half a turn about the vertical axis mirrors the one hand icon, so it serves for both hands.
    if (dualHandIcon) dualHandIcon->transform().setLocalEulerAngles(state ? Vec3{0, 0, 0} : Vec3{0, 180, 0});
}

void weaponListManager::setAnchoredPosition(const Ref<SceneObject>& element, Vec2 position) {
    if (!element) return;
    if (const Ref<Widget> widget = element->getComponent<Widget>()) widget->setOffset(position);
}

// Slot size

void weaponListManager::changeSlotSize(Shared<weaponSlotInfo> slotInfo, bool setRegularSize, float sizeMultiplier,
                                       bool smoothSizeChange) {
    if (!slotInfo) return;
    // A resize still running would pull the same scale toward its old target, so it ends before
    // the new one begins.
    slotInfo->sizeCoroutine.stop();
    // Regular size ignores sizeMultiplier; a multiplier of 1.5 otherwise gives a scale of 1.5 on
    // all three axes.
    const Vec3 targetScale = setRegularSize ? Vec3{1, 1, 1} : Vec3{1, 1, 1} * sizeMultiplier;
    if (!smoothSizeChange) {
        if (slotInfo->slotCenter) slotInfo->slotCenter->setLocalScale(targetScale);
        return;
    }
    slotInfo->sizeCoroutine = start(changeSlotSizeSmoothly(slotInfo, targetScale));
}

// Takes both arguments by value because the routine goes on after changeSlotSize has returned,
// when references to its locals would no longer hold.
Routine weaponListManager::changeSlotSizeSmoothly(Shared<weaponSlotInfo> slotInfo, Vec3 targetScale) {
    if (!slotInfo->slotCenter) co_return;
    Transform& center = *slotInfo->slotCenter;
    // Compares squared lengths, so 1e-10 means a remaining distance of 0.00001; an exact
    // comparison could miss on rounding.
    while ((center.localScale() - targetScale).lengthSquared() >= 1e-10f) {
        center.setLocalScale(
            moveTowards(center.localScale(), targetScale, changeCurrentSlotMultiplier * Time::delta()));
        co_await nextFrame();
    }
}

// Sound and the touch panel

void weaponListManager::playSound(Audio::AudioElement& sound) {
    if (sound.clip) Audio::AudioPlayer::PlayOneShot(&sound, Ref(object()), 1);
}

// Copies only the settings that are present, so a clip or source already set on the element itself
// is kept.
void weaponListManager::InitializeAudioElements() {
    if (soundEffect) soundEffectAudioElement.clip = soundEffect;
    if (mainAudioSource) soundEffectAudioElement.audioSource = mainAudioSource;
}

// Does not open the wheel itself: onUpdate reads the flag, times the press and clears the flag
// when the touch ends.
void weaponListManager::setTouchingMenuPanelState(bool state) {
    fingerPressingTouchPanel = state;
    if (pauseManager) pauseManager->setIgnoreDisableTouchZoneListState(state);
}

}  // namespace Velmora
