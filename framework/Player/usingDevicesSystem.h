#pragma once

#include "framework/Framework.h"

namespace engine {
class Material;
class Picture;
class Label;
class RawPicture;
class Texture;
}  // namespace engine

namespace Velmora {

class deviceStringAction;
class grabObjects;

/// One listed device, with the settings that its `deviceStringAction` gives it.
struct deviceInfo {
    Ref<SceneObject> deviceObject;
    Ref<Transform> deviceTransform;
    Ref<Transform> positionToIcon;  ///< Where the prompt is shown.
    bool useTransformForStringAction = false;
    bool useSeparatedTransformForEveryView = false;
    float actionOffset = 0;
    bool useLocalOffset = false;
    Ref<SceneObject> deviceIcon;  ///< The device's marker on screen.
    Ref<Transform> deviceIconRectTransform;
    bool useCustomMinDistanceToUseDevice = false;
    float customMinDistanceToUseDevice = 0;  ///< Metres.
    bool useCustomMinAngleToUse = false;
    float customMinAngleToUseDevice = 0;  ///< Degrees.
    bool useRelativeDirectionBetweenPlayerAndObject = false;
    bool ignoreUseOnlyDeviceIfVisibleOnCamera = false;
    bool useCustomDeviceTransformPosition = false;
    Ref<Transform> customDeviceTransformPosition;
    bool useFixedDeviceIconPosition = false;
    bool checkIfObstacleBetweenDeviceAndPlayer = false;
};

/// Events raised on every press of the use action.
struct interactionActionInfo {
    std::string Name;
    CallbackList<> eventOnInteraction;
    bool canBeUsedOnGamePaused = false;
};

/// An input of the character that triggers some interactions of a multiple-interaction device.
struct multipleInteractionInfo {
    std::string inputName;
    List<std::string> multipleInteractionNameList;
};

/// An alternative layout of the prompt, chosen by name.
struct iconButtonInfo {
    std::string Name;
    Ref<SceneObject> iconButtonPanel;
    Ref<engine::Label> keyText;
    Ref<engine::Label> actionText;
    Ref<engine::Label> objectNameText;
    Ref<SceneObject> touchButtonIcon;
    std::string extraTextStartActionKey = "[";
    std::string extraTextEndActionKey = "]";
    Ref<engine::RawPicture> objectImage;
    Ref<engine::Label> objectDescriptionText;
    bool useFixedPosition = false;
    Ref<Transform> fixedPositionTransform;
    bool setNewTouchButtonRawImageIcon = false;
    Shared<engine::Texture> newTouchButtonRawImageIcon;
    bool useMultipleInteractionInfo = false;  ///< One key and action text for each interaction of the device.
    Ref<engine::Picture> holdInteractionSlider;  ///< Fills while the use button is held.
    bool showHoldInteractionTimer = false;
    Ref<engine::Label> holdInteractionTimerText;
    List<Ref<engine::Label>> keyTextList;
    List<Ref<engine::Label>> actionTextList;
};

/// The devices in a character's reach: it lists those whose triggers touch it, chooses the one the player would use,
/// prompts for it, and uses it by sending it "setCurrentUser" and "activateDevice". The device decides what a use
/// means.
class usingDevicesSystem : public engine::Component {
public:
    // Detection and choice
    bool canUseDevices = false;
    List<std::string> tagsForDevices;  ///< Objects with these tags count as devices when their triggers touch us.
    bool useObjectListToIgnore = false;
    List<Ref<SceneObject>> objectListToIgnore;
    bool checkIfDevicesObjectDetectedNotActive = false;  ///< Drop a listed device whose object went inactive.
    bool getClosestDeviceToCameraCenter = false;  ///< Choose by distance to the screen centre, not to the character.
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 20;  ///< Pixels from the screen centre, in that mode.
    bool useMinDistanceToUseDevices = false;
    float minDistanceToUseDevices = 4;  ///< Metres; a device may set its own.
    bool useOnlyDeviceIfVisibleOnCamera = false;
    bool ignoreCheckIfObstacleBetweenDeviceAndPlayer = true;
    bool searchingDevicesWithRaycast = false;  ///< A camera ray picks parts of a device.
    float raycastDistance = 0;  ///< Metres, of the camera ray and the obstacle ray.
    LayerMask layer;
    bool usedByAI = false;  ///< No search and no trigger listing: others add devices and use them.

    // Prompt, markers and outline
    Ref<SceneObject> iconButton;  ///< The prompt panel.
    Ref<Transform> iconButtonRectTransform;
    Ref<engine::Label> actionText;
    Ref<engine::Label> keyText;
    Ref<engine::Label> objectNameText;
    Ref<engine::RawPicture> objectImage;
    Ref<engine::Label> objectDescriptionText;
    Ref<engine::Label> objectAmountText;
    Ref<SceneObject> currentDeviceAmountTextPanel;
    Ref<engine::Label> currentDeviceAmountText;
    Ref<SceneObject> touchButton;  ///< The on-screen use button.
    Ref<SceneObject> touchButtonIcon;  ///< Its icon inside the prompt.
    Ref<engine::RawPicture> touchButtonRawImage;
    Shared<engine::Texture> originalTouchButtonRawImage;
    std::string extraTextStartActionKey = "[";  ///< Written before the key's name.
    std::string extraTextEndActionKey = "]";
    int defaultDeviceNameFontSize = 17;  ///< When the device sets no size of its own.
    std::string useDevicesActionName = "Activate Device";  ///< The input action whose key the prompt shows.
    bool showUseDeviceIconEnabled = true;
    bool showCurrentDeviceAmount = true;
    bool usePickUpAmountIfEqualToOne = false;
    bool useFixedDeviceIconPosition = false;  ///< The prompt stays where it starts.
    bool deviceOnScreenIfUseFixedIconPosition = false;  ///< ...only while the device is on screen.
    bool showInteractionPanelIfObjectNotOnScreen = false;
    bool disableInteractionTouchButtonIfNotDevicesDetected = false;
    bool keepInteractionTouchButtonAlwaysActive = false;
    bool useIconButtonInfoList = false;
    List<iconButtonInfo> iconButtonInfoList;
    std::string defaultIconButtonName = "Default";
    bool showDetectedDevicesIconOnScreen = false;
    Ref<SceneObject> detectedDevicesIconTemplate;
    Ref<Transform> detectedDevicesIconParent;
    bool useDeviceFoundShader = false;
    Shared<engine::Material> deviceFoundShader;
    float shaderOutlineWidth = 0;
    Color shaderOutlineColor;
    Ref<SceneObject> interactionMessagePanel;
    Ref<engine::Label> interactionMessageText;

    // Use
    std::string useDeviceFunctionName = "activateDevice";
    std::string setCurrentUserOnDeviceFunctionName = "setCurrentUser";
    bool holdButtonToTakePickupsAround = false;
    float holdButtonTime = 0.5f;  ///< Seconds that the use button is held to take every pickup around.
    bool holdInteractionButtonEnabled = false;  ///< Devices may ask for the use button to be held.
    bool useInteractionActions = false;
    List<interactionActionInfo> interactionActionInfoList;
    List<multipleInteractionInfo> multipleInteractionInfoList;
    bool ignoreIfPlayerMenuActiveState = false;
    bool ignoreIfUsingDeviceActiveState = false;
    bool pauseVehicleGetOffInput = false;
    bool useDeviceButtonEnabled = true;

    // References
    Ref<playerController> playerControllerManager;
    Ref<grabObjects> grabObjectsManager;
    Ref<playerInputManager> playerInput;
    Ref<engine::Camera> mainCamera;
    Ref<playerCamera> playerCameraManager;
    Ref<Transform> mainCameraTransform;
    Ref<engine::Collider> mainCollider;
    Ref<engine::Camera> examinateDevicesCamera;  ///< Looks at an object being examined.
    Ref<SceneObject> examineObjectRenderTexturePanel;  ///< Shows what the examine camera draws, over a blur.
    Ref<SceneObject> examineObjectBlurPanelParent;

    // State
    List<deviceInfo> deviceList;
    List<Ref<SceneObject>> deviceObjectList;  ///< The objects of `deviceList`, by index.
    bool deviceListContainsElements = false;
    int deviceListCount = 0;
    Ref<SceneObject> objectToUse;  ///< The chosen device.
    std::optional<deviceInfo> currentDeviceInfo;
    Ref<deviceStringAction> deviceStringManager;  ///< The chosen device's settings.
    Ref<deviceStringAction> secondaryDeviceStringManager;  ///< Of the part that the camera ray rests on.
    std::optional<deviceInfo> secondaryDeviceInfo;
    bool secondaryDeviceFound = false;
    Ref<SceneObject> lastSecondaryObjectHit;
    bool iconButtonCanBeShown = true;
    bool iconButtonActive = false;
    std::optional<int> currentIconButtonInfo;  ///< The index of the layout in use.
    Ref<SceneObject> currentTouchButtonIcon;
    Ref<engine::Label> currentKetText;
    std::string currentExtraTextStartActionKey;
    std::string currentExtraTextEndActionKey;
    Ref<engine::Label> currentActionText;
    Ref<engine::Label> currentObjectNameText;
    List<Ref<engine::Label>> currentKeyTextList;
    List<Ref<engine::Label>> currentActionTextList;
    Ref<engine::RawPicture> currentObjectImage;
    Ref<engine::Label> currentObjectDescriptionText;
    bool useMultipleInteractionInfo = false;
    std::string currentDeviceActionText;
    std::string currenDeviceActionName;
    int currentDeviceNameTextFontSize = 0;
    Shared<engine::Texture> currentDeviceIconTexture;
    std::string currentDeviceDescription;
    int currentDeviceDescriptionFontSize = 0;
    bool currentDeviceIsPickup = false;
    bool usingNewTouchButtonRawImageIcon = false;
    Ref<SceneObject> currentDeviceToUseFound;  ///< The outlined device.
    bool cameraViewChecked = false;  ///< First person, as of the last placement.
    Vec3 originalDeviceIconPosition;  ///< Of the prompt panel, before the first frame.
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;  ///< The prompt's canvas is drawn by a camera in screen space.
    Ref<SceneObject> currentVehicle;
    bool driving = false;
    bool examiningObject = false;
    bool firstPersonActive = false;
    bool holdingInteractionButtonActive = false;
    Ref<SceneObject> currentDeviceToUseHoldInteraction;
    float currentHoldInteractionButtonDuration = 0;  ///< Seconds.
    Ref<engine::Picture> currentHoldInteractionSlider;
    bool showHoldInteractionTimer = false;
    Ref<engine::Label> holdInteractionTimerText;
    bool holdingButton = false;
    float lastTimePressedButton = 0;
    bool usingDevicePreviously = false;
    Ref<SceneObject> objectToRemoveAferStopUse;
    bool checkMultipleInteractionActive = false;
    std::string currentMultipleInteractionName;

    // Input
    void inputActivateDevice();
    void inputActivateDeviceByName(const std::string& interactionName);
    void inputHoldToPickObjectsAround();
    void inputReleaseToPickObjectsAround();

    // Use
    /// Uses the chosen or ray-picked device; since devices toggle, also stops the current use.
    void useDevice();
    void useCurrentDevice(Ref<SceneObject> device);
    void checkIfStopUseDevice();
    void checkIfRemoveDeviceFromList();
    void setObjectToRemoveAferStopUse(Ref<SceneObject> object) { objectToRemoveAferStopUse = object; }

    // The list
    /// Unless it is on the ignore list; an object may be listed twice.
    void addDeviceToList(Ref<SceneObject> device);
    void removeDeviceFromList(Ref<SceneObject> device);
    /// After a hundredth of a second, with its outline.
    void removeDeviceFromListExternalCall(Ref<SceneObject> device);
    void removeDeviceFromListUsingParent(Ref<SceneObject> parent);
    void removeVehicleFromList();
    /// Empties the devices in reach, and their markers.
    void clearDeviceList();
    void clearDeviceListButOne(Ref<SceneObject> device);
    bool existInDeviceList(Ref<SceneObject> device) const;
    bool hasDeviceToUse() const { return static_cast<bool>(objectToUse); }
    bool isCurrentDeviceToUseFound(Ref<SceneObject> device) const;
    /// One choice step without markers or camera tests.
    void updateClosestDeviceList();
    /// The index of the chosen entry, or -1.
    int getclosestDevice(bool activeDevicesIcons, bool checkForCameraDistance);
    /// The trigger handling, for a collider that another part reports.
    void checkTriggerInfo(Ref<engine::Collider> collider, bool isEnter);

    // Flags
    void setExamineteDevicesCameraState(bool state, bool useBlurUIPanel);
    bool isExaminingObject() const { return examiningObject; }
    Ref<engine::Camera> getExaminateDevicesCamera() const { return examinateDevicesCamera; }
    Ref<SceneObject> getExamineObjectRenderTexturePanel() const { return examineObjectRenderTexturePanel; }
    Ref<SceneObject> getExamineObjectBlurPanelParent() const { return examineObjectBlurPanelParent; }
    void setUseDeviceButtonEnabledState(bool state);
    void setPauseUseDeviceButtonForDurationState(float seconds);
    void stopSetPauseUseDeviceButtonForDurationState();
    void setDrivingState(bool state);
    void setCurrentVehicle(Ref<SceneObject> vehicle) { currentVehicle = vehicle; }
    void setCurrentVehicleGameObject(Ref<SceneObject> vehicle) { currentVehicle = vehicle; }
    void removeCurrentVehicle(Ref<SceneObject> vehicle);
    void disableIcon();
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setCanUseDevicesState(bool state) { canUseDevices = state; }
    void setIgnoreIfPlayerMenuActiveState(bool state) { ignoreIfPlayerMenuActiveState = state; }
    void setIgnoreIfUsingDeviceActiveState(bool state) { ignoreIfUsingDeviceActiveState = state; }
    void setUseMinDistanceToUseDevicesState(bool state) { useMinDistanceToUseDevices = state; }
    void setPauseVehicleGetOffInputState(bool state) { pauseVehicleGetOffInput = state; }
    bool ispauseVehicleGetOffInputActive() const { return pauseVehicleGetOffInput; }

    // Prompt and outline
    void setCurrentDeviceStringManagerInfo(deviceInfo& entry);
    /// Reloads the prompt's texts from the ray-picked device, else the chosen one.
    void checkDeviceName();
    void updateUIInfo() { checkDeviceName(); }
    void reloadDeviceStringActionOnPlayer(Ref<SceneObject> device);
    void setInteractionButtonName();
    void setKeyText(bool state);
    const std::string& getCurrentDeviceActionText() const { return currentDeviceActionText; }
    /// Shows the message for `waitTime` seconds; 0 keeps it until stopped or replaced.
    void checkShowObjectMessage(const std::string& message, float waitTime);
    void stopShowObjectMessage();
    void setIconButtonState(bool state);
    void enableOrDisableIconButton(bool state);
    void setIconButtonCanBeShownState(bool state) { iconButtonCanBeShown = state; }
    bool getCurrentIconButtonState() const { return iconButtonActive; }
    void enableOrDisableTouchButton(bool state);
    void checkIfSetNewShaderToDeviceFound(Ref<SceneObject> device);
    void checkIfSetOriginalShaderToPreviousDeviceFound(Ref<SceneObject> device);

protected:
    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void readPromptStartValues();
    void loadTextsFrom(const deviceStringAction& settings);
    void chooseIconButtonLayout(const deviceStringAction& settings);
    void writeActionAndName();
    void writeIconAndDescription();
    void writeAmount();
    void placePrompt(deviceInfo& entry);
    void placeMarkers(int chosen);
    bool screenPointOf(Vec3 point, Vec3& placed) const;
    /// Puts a widget at a point that `screenPointOf` gave.
    void placeOnScreen(Transform& widget, Vec3 placed) const;
    /// Moves the prompt, placed in screen pixels, a little off the places that the floating labels keep off, such as
    /// the player's own figure, where it would stand on his head.
    void keepOffFigure(Transform& prompt) const;
    /// While the use button is held on a device that went out of view, keeps the prompt inside the edge of the screen
    /// on the device's side, so that the bar still shows how far the hold has come. False where it cannot.
    bool pinHoldPromptToEdge(Vec3 point);
    Vec3 iconPointOf(const deviceInfo& entry) const;
    Routine showMessageFor(float waitTime);
    bool isDeviceTagged(const SceneObject& device) const;
    bool isIgnored(Ref<SceneObject> device) const;
    void fillFromSettings(deviceInfo& entry, deviceStringAction& settings);
    void dropEntry(int index);
    void clearChoiceWhenEmpty();
    bool rejectedByDistanceOrView(const deviceInfo& entry) const;
    bool rejectedByAngle(const deviceInfo& entry) const;
    bool blockedByObstacle(const deviceInfo& entry) const;
    void checkCameraRayOnDeviceParts();
    bool useBlockedByHold(Ref<SceneObject> target, deviceStringAction* settings);
    void sendUseMessages(Ref<SceneObject> target);
    void afterUse(Ref<SceneObject> target);
    void runInteractionActions();
    void takeEveryPickupAround();
    void cancelHoldInteraction();
    Routine holdInteraction();
    /// The bar and the seconds left of a hold that has run for `elapsed` seconds.
    void showHoldProgress(float elapsed);
    Routine removeLater(Ref<SceneObject> device);
    Routine pauseUseButton(float seconds);
    bool controllerUsingDevice() const;

    RoutineHandle holdRoutine;
    RoutineHandle pauseRoutine;
    RoutineHandle messageRoutine;
    bool touchButtonFound = false;
    bool touchButtonShownOnFirstStep = false;
};

}  // namespace Velmora
