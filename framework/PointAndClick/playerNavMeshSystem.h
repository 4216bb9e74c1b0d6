#pragma once

#include "framework/AI/navigationMeshWalker.h"

namespace engine {
class Camera;
class Label;
struct Ray;
}  // namespace engine

namespace Velmora {

class menuPause;
class pointAndClickElement;
class usingDevicesSystem;

/// The player's click-to-move navigation: a tap on the ground sends the character there along the navigation mesh,
/// and a tap on a `pointAndClickElement` walks it to the element's standing point and offers its device on a panel.
/// Camera zones, actions and scripted walks switch it on; other systems may hand it a point or a route of waypoints.
/// Put it on the character with a `NavigationAgent` on an object of its own (speed 1), and the layers to press.
class playerNavMeshSystem : public navigationMeshWalker {
public:
    playerNavMeshSystem();
    ~playerNavMeshSystem() override;

    bool playerNavMeshEnabled = false;

    // What a press may hit
    LayerMask layerToPress;
    LayerMask layerForGround;  ///< Walked to.
    LayerMask layerForElements;  ///< Clickable elements; also what the hover ray hits.
    LayerMask layerToFindGround;  ///< Searched below standing points and steep presses.
    float maxSurfaceAngle = 80;  ///< Degrees from the character's up; a surface this steep is refused.
    bool searchCorrectSurfaceOnHighAngle = false;  ///< Instead of refusing, walk to the ground below the press.
    float minDistanceToSurface = 0;  ///< Metres.
    float lookAtTargetSpeed = 15;  ///< How fast the look turns to the target.

    // Elements
    bool useDoubleClickToMoveTowardDevices = false;  ///< A device out of reach needs two presses.
    float timeBetweenClicks = 0;  ///< Seconds within which the second press must come.
    bool useCheckHoverPointAndClickElements = false;

    // The element panel
    bool usePointAndClickPanel = false;
    Ref<SceneObject> pointAndClickPanel;
    bool disablePointAndClickPanelOnSurfacePressed = false;
    bool useElementInfoText = false;
    Ref<engine::Label> elementInfoText;
    bool useElementNameText = false;
    Ref<engine::Label> elementNameText;
    bool useDeviceButtons = false;
    Ref<SceneObject> startUseDeviceButton;
    Ref<SceneObject> stopToUseDeviceButton;
    Ref<engine::Label> startUseDeviceButtonText;
    Ref<engine::Label> stopToUseDeviceButtonText;
    std::string cancelActionName = "Cancel";

    // The marker of the walk's end
    Ref<Transform> transformToFollow;  ///< Made at the start when not set.
    Ref<SceneObject> particlesInTransformToFollow;
    bool useParticlesToTargetPosition = true;

    // Debug
    bool debugMoveEnabled = true;  ///< The move reaches the controller only while set.
    bool showDebugPrint = false;

    // References
    Ref<menuPause> pauseManager;
    Ref<usingDevicesSystem> devicesManager;
    Ref<engine::Camera> mainCamera;  ///< Presses are rays from it; the rig's camera when not set.
    Ref<Transform> playerTransform;  ///< The controller's when not set.

    // State
    Ref<Transform> targetToReach;  ///< The marker, or a transform set from outside.
    bool targetIsSurface = false;
    bool playerIsUsingDevice = false;
    bool usingPlayerNavmeshExternally = false;  ///< A scene script drives it, not the player's clicks.
    bool showCursorPaused = false;  ///< The cursor is left alone when it is switched.
    bool useCustomElementMinDistance = false;
    float customElementMinDistance = 0;  ///< Metres.
    Vec3 positionToReach;
    Ref<SceneObject> currentObjectPressed;
    Vec2 currentTouchPosition;
    bool canUseTargetParticles = true;
    bool touchPlatform = false;
    float lastTimePressed = 0;

    // A route of waypoints
    bool waypointListActive = false;
    List<Ref<Transform>> waypointList;
    Ref<Transform> currentWayPoint;
    int currentPointIndex = 0;

    // Elements and hovering
    Ref<pointAndClickElement> currentPointAndClickElement;  ///< The last pressed.
    Ref<SceneObject> currentElementToUse;  ///< Its device.
    Ref<SceneObject> previousElementToUse;
    std::string currentElementDeviceActionText;
    bool currentElementUseOnOffDeviceState = false;
    Ref<pointAndClickElement> currentHoverPointAndClickElement;
    Ref<SceneObject> currentHoveredObject;
    Ref<SceneObject> lastHoveredObject;

    // Switching
    /// Switches the navigation, its agent, the controller's and the camera's flags and the cursor on or off.
    void setPlayerNavMeshEnabledState(bool state);
    /// The same without the cursor, the menu and the marker.
    void enablePlayerNavmeshWithoutPointAndClick(bool state);
    bool isPlayerNavMeshEnabled() const { return playerNavMeshEnabled; }
    void setUsingPlayerNavmeshExternallyState(bool state) { usingPlayerNavmeshExternally = state; }
    bool isUsingPlayerNavmeshExternallyActive() const { return usingPlayerNavmeshExternally; }
    void setShowCursorPausedState(bool state) { showCursorPaused = state; }

    // Targets from outside
    /// A press straight down onto `position`.
    void checkRaycastPositionWithVector3(Vec3 position);
    /// A ground target without any ray or layer test.
    void setPlayerTargetPosition(Vec3 position);
    /// Walks the route from its waypoint nearest to the character; an empty one ends the route.
    void setNewWaypointList(const List<Ref<Transform>>& waypoints);
    void setTarget(Ref<Transform> newTarget) { targetToReach = newTarget; }
    /// A friendly target ends attacking, following, waiting and hiding.
    void setTargetType(bool isFriendly, bool isObject, bool isSurface);
    void removeTarget();
    void setCanUseTargetParticlesState(bool state) { canUseTargetParticles = state; }
    /// Handles a press along the ray: ground, an element, or something else to walk to.
    void checkRaycastPosition(const engine::Ray& ray);

    // Pause and look
    void pauseAI(bool state);
    void lookAtTaget(bool state) { AIMoveInput.lookAtTarget = state; }

    // The element panel's buttons
    void startToUseDevice();
    void stopToUseDevice();
    void disablePanelInfo();
    void setStartAndStopUseDeviceButtonsState(bool startState, bool stopState);

    /// Turns a wanted movement into the record, round obstacles, and hands it to the controller.
    void moveNavMesh(Vec3 moveInput, bool crouch, bool jump);

protected:
    void onStart() override;
    Ref<Transform> walkerTransform() const override;

private:
    Routine updateEveryFrame();
    void update();
    void standDownWhileDead();
    /// Answers false when the frame ends there, on a press meant for the panel.
    bool readPresses();
    void checkDeviceUseChange();
    void navigate();
    /// Turns the look, at its rate, to face along `direction`, upright on the character.
    void turnLookAlong(Vec3 direction);
    void arrive();
    void followPath(Vec3 destination);
    void stopNavigating();
    void switchOn(bool state, bool withPointAndClick);
    void walkToPressedPoint();
    /// Answers whether to walk.
    bool pressElement(Ref<pointAndClickElement> element);
    bool pressDevice(pointAndClickElement& element);
    void fillElementTexts(pointAndClickElement& element);
    void showDeviceButtons();
    void forgetPreviousElement();
    void showTargetParticles();
    void hoverTest(Vec2 touchPosition);
    Ref<engine::Camera> pressCamera(Vec2 point) const;
    void setPanelActive(bool state);
    static std::string translated(const std::string& text);
    void debugPrint(std::string_view text) const;

    RoutineHandle updateRoutine;
    bool mainCameraFromRig = false;  ///< `mainCamera` was not set in the scene but taken from the rig.
};

}  // namespace Velmora
