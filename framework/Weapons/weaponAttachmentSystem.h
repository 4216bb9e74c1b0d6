#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"
#include "framework/Weapons/attachmentIconInfo.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Camera;
class Label;
}  // namespace engine

namespace Velmora {

class IKWeaponSystem;
class playerWeaponSystem;
class playerWeaponsManager;

/// The attachments of one fire weapon, on its named places: which one each place has, and the editor that chooses
/// them. It sits on the weapon beside its handling and firing parts. What an attachment does is authored as listeners
/// of its events; before it raises one it makes its weapon the target of the weapon manager's modifiers.
class weaponAttachmentSystem : public engine::Component {
public:
    /// One attachment that fits a place.
    struct attachmentInfo {
        std::string Name;  ///< Compared exactly by pickups and by the choice.
        bool attachmentEnabled = true;  ///< Available (owned) on this weapon.
        bool attachmentActive = false;  ///< The chosen one of its place.
        bool currentlyActive = false;  ///< Its effects are applied now.
        bool attachmentUseHUD = false;  ///< A second weapon with its own HUD.
        bool onlyEnabledWhileCarrying = false;  ///< Its effects apply only while the weapon is drawn.
        Ref<SceneObject> attachmentGameObject;  ///< The model, shown exactly while the attachment is active.
        CallbackList<> activateEvent;
        CallbackList<> deactivateEvent;
        attachmentSlot attachmentSlotManager;  ///< Its button in the place's panel, filled when the menu is built.
        Shared<engine::AudioClip> selectAttachmentSound;
        Audio::AudioElement selectAttachmentAudioElement;
        bool useEventOnPress = false;
        CallbackList<> eventOnPress;
        bool useEventOnPressDown = false;
        CallbackList<> eventOnPressDown;
        bool useEventOnPressUp = false;
        CallbackList<> eventOnPressUp;
        bool useEventHandPosition = false;  ///< Events move the supporting hand when it is applied or removed.
        CallbackList<> activateEventHandPosition;
        CallbackList<> deactivateEventHandPosition;
        bool useAttachmentHoverInfo = false;
        std::string attachmentHoverInfo;  ///< Text of the hover panel.
    };

    /// A named place on the weapon and the attachments that fit it.
    struct attachmentPlace {
        std::string Name;  ///< The panel's title.
        bool attachmentPlaceEnabled = true;
        std::string noAttachmentText;  ///< Caption of the no-attachment button when not empty.
        List<attachmentInfo> attachmentPlaceInfoList;
        Ref<Transform> attachmentPlaceTransform;  ///< The panel goes over it without offset panels.
        Ref<Transform> offsetAttachmentPlaceTransform;  ///< The panel with offset panels, single weapon.
        Ref<Transform> dualWeaponOffsetAttachmentPlaceTransform;  ///< The panel with offset panels, dual weapons.
        Ref<Transform> offsetAttachmentPointTransform;  ///< Where the line from the panel ends.
        List<Ref<SceneObject>> objectToReplace;  ///< Weapon parts shown only while no attachment here is active.
        attachmentIcon attachmentIconManager;  ///< The place's panel, filled when the menu is built.
        int currentAttachmentSelectedIndex = 0;  ///< 0 none, k the k-th attachment counting from 1.
    };

    /// The saved state of one attachment.
    struct persistanceAttachmentInfo {
        bool attachmentEnabled = false;
        bool attachmentActive = false;
    };
    /// The saved state of one place.
    struct persistanceWeaponAttachmentPlaceInfo {
        bool attachmentPlaceEnabled = false;
        List<persistanceAttachmentInfo> attachmentList;
    };

    // Attachments
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerWeaponSystem> weaponSystem;
    Ref<IKWeaponSystem> IKWeaponManager;
    Ref<engine::AudioSource> mainAudioSource;
    Shared<engine::AudioClip> removeAttachmentSound;
    Audio::AudioElement removeAttachmentAudioElement;
    Shared<engine::AudioClip> startEditWeaponSound;
    Audio::AudioElement startEditWeaponAudioElement;
    Shared<engine::AudioClip> stopEditWeaponSound;
    Audio::AudioElement stopEditWeaponAudioElement;
    bool canEditWeaponWithoutAttchments = true;  ///< The editor opens even when no attachment is active.
    bool setPickedAttachments = true;  ///< A picked attachment is chosen at once.
    List<attachmentPlace> attachmentInfoList;
    bool attachmentsActiveInWeapon = false;  ///< Some place has an active attachment.
    bool weaponsManagerFound = false;
    RoutineHandle initialStateCoroutine;

    /// Chooses the attachment of that name in a place, or none with false and an empty name.
    void setAttachmentState(bool state, int attachmentInfoListIndex, int attachmentPlaceListIndex,
                            const std::string& attachmentName);
    void checkAttachmentsOnDrawWeapon();
    void checkAttachmentsOnKeepWeapon();
    /// Applies (true) or removes the attachments whose effects last only while the weapon is drawn.
    void setAttachmentsState(bool state, bool changeCurrentState);
    void checkAttachmentsHUD();
    bool isAttachmentAlreadyActiveOnWeapon(const std::string& attachmentName);
    /// Makes the first attachment of that name that is not owned yet owned and active; false without one.
    bool pickupAttachment(const std::string& attachmentName);
    void enableAllAttachments();
    void useEventOnPress();
    void useEventOnPressDown();
    void useEventOnPressUp();
    void assignWeaponToAttachment(Ref<IKWeaponSystem> IKWeapon);
    void removeWeaponFromAttachment();
    List<persistanceWeaponAttachmentPlaceInfo> getPersistanceAttachmentWeaponInfoList();
    /// By position; missing entries stay as they are and extra ones are ignored.
    void initializeAttachmentValues(const List<persistanceWeaponAttachmentPlaceInfo>& savedPlaces);
    void enableOrDisableAllAttachmentPlaces(bool state);
    void enableOrDisableAllAttachment(bool state, int attachmentPlaceIndex);

    // Attachment editor
    Ref<SceneObject> attachmentInfoGameObject;  ///< Copied from the character's editor templates.
    Ref<SceneObject> attachmentSlotGameObject;
    Ref<SceneObject> weaponAttachmentsMenu;
    Ref<SceneObject> attachmentHoverInfoPanelGameObject;
    Ref<engine::Label> attachmentHoverInfoText;
    Ref<engine::Camera> weaponsCamera;
    float thirdPersonCameraMovementSpeed = 0.8f;  ///< Units per second of the camera's move to the weapon.
    bool canChangeAttachmentWithNumberKeys = true;
    bool useSmoothTransitionFreeCamera = true;
    bool useSmoothTransitionLockedCamera = true;
    bool useOffsetPanels = false;  ///< Panels beside the weapon, with lines to the places.
    float UILinesScaleMultiplier = 0.1f;  ///< Line length per canvas unit.
    float dualWeaponOffsetScale = 0.5f;  ///< Panel scale with dual weapons.
    bool disableHUDWhenEditingAttachments = false;
    bool showCurrentAttachmentHoverInfo = false;
    bool showDebugPrint = false;
    bool showGizmo = false;
    bool showDualWeaponsGizmo = false;
    bool showElementSettings = false;
    bool editingAttachments = false;
    bool chechAttachmentPlaces = false;  ///< The panels still wait to be placed.
    int currentAmountAttachments = 0;  ///< Places in the menu.
    bool previouslyOnFirstPerson = false;
    bool currentlyOnFirstPerson = false;
    bool movingToFirstPerson = false;
    bool setFirstPersonForAttachmentEditor = false;  ///< Copied from the weapon manager when the editor opens.
    Ref<SceneObject> currentWeaponAttachmentsMenu;
    List<Ref<SceneObject>> attachmentIconGameObjectList;  ///< The panels, in place order.
    int currentHoverAttachmentInfo = -1;  ///< The hovered attachment's position in its place; -1 none.
    int currentHoverAttachmentPlace = -1;
    float lastTimeAttachmentsActive = 0;
    Ref<engine::Camera> currentCamera;
    Ref<Transform> cameraParentTransform;  ///< The main camera's parent before the editor moved it.
    Vec3 mainCameraTargetPosition;
    Quat mainCameraTargetRotation = Quat::identity;
    bool movingCamera = false;
    bool usingDualWeapon = false;
    Ref<weaponAttachmentSystem> secondaryWeaponAttachmentSystem;  ///< The other hand's, while dual wielding.
    bool adjustThirdPersonCameraActive = true;
    Ref<engine::Camera> mainCamera;
    Ref<Transform> mainCameraTransform;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;
    bool touchPlatform = false;
    RoutineHandle editorStepCoroutine;
    RoutineHandle editorInputCoroutine;
    RoutineHandle cameraMovementCoroutine;

    /// Either editing without attachments is allowed or an attachment is active.
    bool canBeOpened();
    void openOrCloseWeaponAttachmentEditor(bool state);
    void cancelWeaponAttachmentEditor();
    void checkPressedAttachmentButton(Ref<engine::Button> pressedButton);
    void setSecondaryWeaponAttachmentSystem(Ref<weaponAttachmentSystem> other);
    void setUsingDualWeaponState(bool state);
    void setAdjustThirdPersonCameraActiveState(bool state);

protected:
    void onStart() override;

private:
    // Attachments
    Routine setInitialState();
    void applyInitialState();
    /// Makes this weapon the target of the manager's modifiers.
    void recordWeaponForModifiers();
    bool isWeaponCarried();
    void showPart(Ref<SceneObject> part, bool shown);
    void playSound(Audio::AudioElement& element);

    // Attachment editor
    bool smoothTransition();
    void createAttachmentMenu();
    void refreshAttachmentMenu();
    Routine editorStep();
    /// The number keys and the hover panel, once a frame: a key press lasts one frame, which may hold no physics step
    /// or several.
    Routine editorInput();
    void updateEditorStep();
    void checkNumberKeys();
    void checkHoverInfo();
    void placePanels();
    Vec2 toCanvas(engine::Camera& camera, Vec3 worldPoint, bool& inFront);
    void moveThirdPersonCamera(bool state);
    Routine thirdPersonCameraMovement();
    void setMovingCameraState(bool state);
    void refreshSelectedMarks(attachmentPlace& place, int chosenIndex);
};

}  // namespace Velmora
