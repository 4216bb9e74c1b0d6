#pragma once

#include "engine/Input/Input.h"
#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"
#include "framework/Weapons/weaponSlotElement.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Label;
class Widget;
}  // namespace engine

namespace Velmora {

class menuPause;
class playerController;
class playerWeaponsManager;
class timeBullet;

/// The weapon wheel of a player character: a ring of slots, one for each owned fire weapon, that opens over the
/// game, tilts toward the finger or the mouse and selects the weapon that its arrow points at, or a pair of weapons,
/// one for each hand. It asks the character's weapon manager for the weapons and tells it what was chosen.
class weaponListManager : public engine::Component {
public:
    // Settings
    bool weaponListManagerEnabled = false;  ///< The wheel works at all.
    Vec2 range{5, 3};  ///< Degrees of tilt toward the finger: x about the vertical axis, y about the horizontal one.
    float rotationHUDSpeed = 20;  ///< How fast the tilt follows the finger.
    float timeToShowWeaponSlotsWheel = 1;  ///< Seconds that a finger rests or moves on the panel before it opens.
    int numberOfWeaponSlots = 8;  ///< Slots made at start.
    bool useBlurUIPanel = true;  ///< The menu opens over a blurred background.
    bool drawSelectedWeapon = false;  ///< Selecting a weapon also draws it.
    bool slowDownTimeWhenMenuActive = false;
    float timeScaleWhenMenuActive = 0;
    bool selectWeaponOnMenuClose = false;  ///< Select only when the wheel closes, not while the arrow moves.
    bool useSoundOnSlot = false;  ///< A sound when the pointed slot changes.
    Shared<engine::AudioClip> soundEffect;
    Audio::AudioElement soundEffectAudioElement;
    Ref<engine::AudioSource> mainAudioSource;
    bool changeCurrentSlotSize = false;  ///< The pointed slot grows.
    float changeCurrentSlotSpeed = 0;  ///< Kept with the scene; nothing reads it.
    float changeCurrentSlotMultiplier = 0;  ///< Scale of the pointed slot, and its rate of change per second.
    float distanceFromCenterToSelectWeapon = 10;  ///< Pixels from the start point before a slot is pointed at.
    bool showDebugPrint = false;

    // State
    bool selectingWeapon = false;  ///< The wheel is open.
    bool usingDualWepaon = false;  ///< A pair is being chosen.
    bool selectingRightWeapon = false;  ///< The right hand's weapon is being chosen.
    bool usedByAI = false;  ///< The wheel is inert.

    // Scene parts
    Ref<SceneObject> weaponSlotsMenu;  ///< The menu panel; its transform is the blur parent.
    Ref<SceneObject> weaponsListElement;  ///< The slot template; hidden once the slots are made.
    Ref<Transform> weaponsSlotsWheel;  ///< Parent of the slots.
    Ref<engine::Label> currentWeaponNameText;  ///< Name of the pointed or current weapon.
    Ref<SceneObject> completeWeaponsWheel;  ///< The whole wheel: shown while open, tilted and moved.
    Ref<Transform> slotArrow;  ///< Turns toward the finger.
    Ref<Transform> slotArrowIcon;  ///< The arrow tip; the slot nearest to it is the pointed one.
    Ref<engine::Widget> rightHandWheelPosition;  ///< Where the wheel stands while the right hand's weapon is chosen.
    Ref<engine::Widget> leftHandWheelPosition;
    Ref<engine::Widget> dualHandIcon;  ///< Shown while a pair is chosen.
    Ref<engine::Camera> mainCamera;  ///< Not read.
    Ref<menuPause> pauseManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerController> playerControllerManager;
    Ref<timeBullet> timeBulletManager;

    // Slots and pointing
    List<Shared<weaponSlotInfo>> weaponSlotInfoList;  ///< In creation order.
    Shared<weaponSlotInfo> closestSlot;
    Shared<weaponSlotInfo> previousClosestSlot;
    Shared<weaponSlotInfo> closestRightSlot;
    Shared<weaponSlotInfo> closestLeftSlot;
    float screenWidth = 0;
    float screenHeight = 0;
    bool touchPlatform = false;  ///< Otherwise the mouse acts as one finger.
    bool touching = false;  ///< A finger on the touch panel is followed.
    Vec2 mRot;  ///< The smoothed finger offset from the screen centre, each axis in [-1, 1].
    Quat mStart;  ///< The wheel's local rotation at start.
    int numberOfCurrentWeapons = 0;  ///< Owned weapons counted at the last opening.
    engine::Touch currentTouch;
    float anglePerSlot = 0;  ///< Degrees between slots.
    float currentAngle = 0;
    float lastTimeTouching = 0;  ///< Game time when the finger went down.
    bool isFirstWeaponSelected = false;  ///< A selection was made since the wheel opened.
    Vec3 initialTouchPosition;  ///< Where the finger went down; z is 0.
    float currentArrowAngle = 0;  ///< Radians.
    Vec2 currentTouchPosition;
    float currentDistance = 0;  ///< The last slot distance measured.
    bool fingerPressingTouchPanel = false;  ///< Set by the wheel's touch panel.
    int weaponSlotInfoListCount = 0;

    /// The open-wheel input.
    void inputOpenOrCloseWeaponsWheel(bool openWeaponsWheel);
    void selectWeaponsSlots(bool state);
    bool canBeOpened();
    /// Fills the slots from the weapon list.
    void updateSlotsInfo();
    void udpateSlotsInfo() { updateSlotsInfo(); }
    /// Selects the slot's weapon, or the pair being chosen.
    void selectWeapon(Shared<weaponSlotInfo> slotInfo);
    /// Starts choosing a pair: for the right hand with true, for the left hand with false.
    void setRightOrLeftWeapon(bool state);
    void changeSlotSize(Shared<weaponSlotInfo> slotInfo, bool setRegularSize, float sizeMultiplier,
                        bool smoothSizeChange);
    void playSound(Audio::AudioElement& sound);
    void InitializeAudioElements();
    /// Bound to the wheel's touch panel.
    void setTouchingMenuPanelState(bool state);
    void setSelectingWeaponState(bool state) { usingDualWepaon = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setWeaponListManagerEnabledState(bool state) { weaponListManagerEnabled = state; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    /// Turns the arrow toward the touch and, past the start distance, tilts the wheel and points at a slot.
    void pointWithTouch();
    void pointAtNearestSlot();
    void markCurrentWeaponOn(const Ref<playerWeaponSystem>& weapon);
    static void setAnchoredPosition(const Ref<SceneObject>& element, Vec2 position);
    Routine changeSlotSizeSmoothly(Shared<weaponSlotInfo> slotInfo, Vec3 targetScale);
};

}  // namespace Velmora
