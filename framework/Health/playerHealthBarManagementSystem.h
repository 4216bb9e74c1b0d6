#pragma once

#include "framework/Health/healthBarManagementSystem.h"

namespace Velmora {

/// Shows the world health bars on one player's HUD: places them over their owners each physics step, shows those in
/// view, near enough and not behind walls, and can show the target nearest the screen centre in one larger panel.
class playerHealthBarManagementSystem : public engine::Component {
public:
    /// When a bar may show.
    enum class checkBarTypes {
        raycast,  ///< Near enough and nothing of the obstacle layers between the owner and the camera.
        distance,  ///< Near enough.
        always_visible,
    };
    /// How the player first finds an owner; bars show only after that.
    enum class showSliderModeFirstTime {
        raycast,  ///< The camera looks straight at it.
        distance,  ///< It comes near enough.
        inScreen,  ///< It comes into view.
    };

    bool showSlidersActive = true;  ///< Off when no registry could be found.
    bool disableHealthBarsOnLockedCamera = false;  ///< Hides every bar while the camera is a locked one.
    bool showSlidersPaused = false;
    LayerMask layer;  ///< What hides a bar in third person.
    LayerMask layerForFirstPerson;  ///< What hides a bar in first person.
    float distanceToShowSlider = 200;  ///< Metres.
    checkBarTypes checkBarType = checkBarTypes::raycast;
    showSliderModeFirstTime showSliderFirstTimeMode = showSliderModeFirstTime::raycast;
    std::string mainManagerName = "Health Bar Manager";
    std::string mainPanelName = "Health Bar Info";  ///< The HUD panel that holds the bars.
    bool useCanvasGroupOnIcons = false;  ///< Fades the bars instead of switching them on and off.
    bool useHealthSlideInfoOnScreen = false;  ///< Shows the on-screen target nearest the centre in one panel.
    Ref<SceneObject> mainHealtSliderInfoOnScreenGameObject;
    Ref<AIHealtSliderInfo> mainHealtSliderInfoOnScreen;
    bool showGizmo = false;

    List<healthSliderInfo> healthSliderInfoList;

    Ref<engine::Camera> mainCamera;
    Ref<Transform> mainCameraTransform;
    Ref<SceneObject> playerGameObject;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Transform> healtSlidersParent;  ///< The HUD panel named `mainPanelName` when unset.
    Ref<healthBarManagementSystem> healthBarManager;
    Vec3 upDirection{0, 1, 0};  ///< Lifts the start of the visibility ray above the owner.
    int previousTargetIndex = -1;  ///< The target shown in the panel.

    void addNewTargetSlider(Ref<SceneObject> sliderOwner, Ref<SceneObject> sliderPrefab, Vec3 sliderOffset,
                            float healthAmount, float shieldAmount, const std::string& ownerName, Color textColor,
                            Color sliderColor, int objectID, bool healthBarSliderActiveOnStart,
                            bool useHealthSlideInfoOnScreenValue, bool useCircleHealthSlider);
    void removeTargetSlider(int objectID);
    /// Also tells the registry, so that the other players drop the bar.
    void removeElementFromListByPlayer(int objectID);
    void udpateSliderInfo(int objectID, const std::string& newName, Color textColor, Color backgroundColor);
    void setSliderInfo(int objectID, const std::string& newName, Color textColor, Color backgroundColor) {
        udpateSliderInfo(objectID, newName, textColor, backgroundColor);
    }
    void updateSliderAmount(int objectID, float value);
    void setSliderAmount(int objectID, float value) { updateSliderAmount(objectID, value); }
    void updateShieldSliderAmount(int objectID, float value);
    void setShieldSliderAmount(int objectID, float value) { updateShieldSliderAmount(objectID, value); }
    void updateSliderMaxValue(int objectID, float newMaxValue);
    void updateShieldSliderMaxValue(int objectID, float newMaxValue);
    /// The height of the bar above its owner.
    void updateSliderOffset(int objectID, float value);
    void setSliderVisibleState(int objectID, bool state);
    void setSliderLocatedState(int objectID, bool state);
    void enableOrDisableHealhtBars(bool state);
    void enableHealhtBars() { enableOrDisableHealhtBars(true); }
    void disableHealhtBars() { enableOrDisableHealhtBars(false); }
    /// Shows or hides the bar of `currentHealthSliderInfo`.
    void setCurrentHealthSliderState(bool state);
    void pauseOrResumeShowHealthSliders(bool state);
    Ref<SceneObject> getPlayerGameObject() const { return playerGameObject; }
    /// Where the owner's bar stands on this player's screen, in pixels, while it is drawn there.
    std::optional<engine::Rect> shownBarScreenRect(const Transform& owner) const;
    void setShowSlidersActiveState(bool state) { showSlidersActive = state; }

protected:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;

private:
    healthSliderInfo* findEntry(int objectID);
    bool locateParent();
    void showBar(healthSliderInfo& entry, bool state);
    bool isVisibleFromCamera(const healthSliderInfo& entry, Vec3 ownerPosition, Vec3 rayStart);
    void checkFirstLocation(healthSliderInfo& entry, Vec3 ownerPosition);
    void placeBar(healthSliderInfo& entry);
    /// Keeps the shown bars readable, by the rules of the labels that float over a scene: nearest first, off each
    /// other and off the player's figure, each moved a little or else hidden.
    void keepBarsClear();
    /// Where the owner's figure stands on the screen, from his feet up to where his bar is anchored; nothing for a bar
    /// anchored at his feet or for one behind the camera.
    std::optional<engine::Rect> figureScreenRect(const healthSliderInfo& entry) const;
    /// What the bars need not keep off: their own panel and parts, and the player's floating numbers of damage.
    List<Ref<Transform>> barsAndNumbers() const;
    /// The player's own body hides the owner from the camera.
    bool isBehindPlayer(Vec3 chest, Vec3 barPoint) const;
    /// A camera drawn after this one fills the whole screen.
    bool isViewCovered() const;
    void drawBar(healthSliderInfo& entry, bool drawn);
    static engine::Rect screenRectOf(const engine::Widget& bar);
    void showPanelTarget();

    // Scratch of a step.
    Vec3 screenPoint;
    Vec3 currentPosition;
    Vec3 mainCameraPosition;
    Vec3 mainCameraForward;
    Vec3 positionUpDirection;
    Vec3 direction;
    float distanceToMainCamera = 0;
    int currentHealthSliderInfo = -1;  ///< The index of the entry at hand.
    LayerMask currentLayer;
    bool activeIcon = false;
    bool checkDisableHealthBars = false;
    bool viewCovered = false;  ///< Another camera's view covers this one's, and the bars were hidden for it.
    bool isLockedCameraActive = false;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    Vec2 iconPosition2d;
    bool usingScreenSpaceCamera = false;
    bool targetOnScreen = false;
    float screenWidth = 0;
    float screenHeight = 0;
    Vec3 centerScreen;
    int healthSliderInfoListCount = 0;
    float currentDistanceToTarget = 0;
    float minDistanceToTarget = 0;
    int currentTargetIndex = -1;
    int currentTargetID = -1;
    Vec3 currentSliderOffset;
    bool mainPanelParentLocated = false;
    bool mainPanelParentChecked = false;
};

}  // namespace Velmora
