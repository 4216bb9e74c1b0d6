#pragma once

#include "framework/Camera/cameraAxis.h"

namespace Velmora {

/// One zone of locked cameras: a scene object that holds its cameras.
class cameraElement {
public:
    std::string name;
    Ref<Transform> parentList;  ///< The zone's object, parent of its cameras.
    List<Shared<cameraAxis>> cameraTransformList;
    bool isCurrentCameraTransform = false;  ///< Whether the last switch matched a camera of this zone.
    bool setCameraToFree = false;  ///< Entering any camera of this zone gives the character its free camera back.
    bool showGizmo = true;
};

/// Replaces a character's free orbit camera by authored views. Place one in a scene and author its zones: each camera
/// has floor trigger volumes, and a character walking into one is switched to that camera (fixed, following, 2.5D,
/// top-down…), or back to its free camera in a zone marked free. One component serves every character in turn.
class lockedCameraSystem : public engine::Component {
public:
    LayerMask layerToPlaceNewCamera;  ///< Hit by the ray that places new cameras and waypoints.
    bool useRaycastToPlaceCameras = false;  ///< Place every new camera by ray, not at the last one.
    Vec3 eventTriggerScale;  ///< Scale of the trigger box of a new camera.
    List<cameraElement> lockedCameraList;

    // Scene-view drawing.
    bool showGizmo = false;
    bool showGizmoOnPlaying = false;
    Color gizmoColor;
    Color gizmoLabelColor;
    float gizmoRadius = 0.3f;
    float gizmoArrowLength = 1.4f;
    float gizmoArrowLineLength = 3.4f;
    float gizmoArrowAngle = 20;  ///< Degrees.
    Color gizmoArrowColor;

    Ref<SceneObject> cameraTransformTemplate;  ///< Carries a `cameraAxisComponentsInfo`.
    Ref<SceneObject> cameraTriggerTemplate;  ///< Carries an event trigger and a box collider.

    bool useFreeHandle = false;
    float handleRadius = 0.1f;
    Color handleGizmoColor;
    Color boundColor = Color::red;
    bool showDoPositionHandles = false;
    bool showButtons = true;
    float buttonsSize = 0.1f;
    bool showFloorTriggersCubes = false;
    Color floorTriggersCubesColor;
    bool showWaypointList = false;
    Color waypointListColor;

    Ref<playerCamera> playerCameraManager;  ///< The rig of the character handed in last.
    Ref<SceneObject> currentPlayer;

    // Used while the game runs.
    /// Remembers the character (or the driver of a driven vehicle) and its camera rig.
    void getPlayerObject(Ref<SceneObject> newPlayer);
    /// Switches the remembered rig to the camera whose view object this is.
    void setCameraTransform(Ref<SceneObject> cameraTransform);
    void findPlayerOnScene();
    void addLookAtCustomMultipleTargetsList(Ref<Transform> newTarget);
    void removeLookAtCustomMultipleTargetsList(Ref<Transform> newTarget);
    /// On the first camera of the first zone.
    void addOrRemoveLookAtCustomMultipleTargetsList(Ref<Transform> newTarget, bool addTarget);
    void assignPlayerToStartOnLockedCamera(Ref<SceneObject> newPlayer);

    // Authoring: used while a scene is built. Indices must name existing entries.
    void addNewCameraZone();
    void removeCameraZone(int zoneIndex, bool updateList);
    void removeAllCameraZones();
    void addNewCameraTransformElememnt(int zoneIndex);
    void removeNewCameraTransformElememnt(int zoneIndex, int cameraIndex, bool updateList);
    void removeAllCameraTransformElements(int zoneIndex);
    void duplicateLockedCamera(int zoneIndex, int cameraIndex);
    void addCameraTrigger(int zoneIndex, int cameraIndex);
    void removeCameraTrigger(int zoneIndex, int cameraIndex, int triggerIndex, bool updateList);
    void removeAllCameraTriggers(int zoneIndex, int cameraIndex);
    void selectCurrentTrigger(int zoneIndex, int cameraIndex, int triggerIndex);
    void addWaypoint(int zoneIndex, int cameraIndex);
    void removeWaypoint(int zoneIndex, int cameraIndex, int waypointIndex, bool updateList);
    void removeAllWaypoints(int zoneIndex, int cameraIndex);
    void addLockedCameraPivot(int zoneIndex, int cameraIndex);
    void addLockedCameraPivot2_5d(int zoneIndex, int cameraIndex);
    void addLockedCameraPivotTopDown(int zoneIndex, int cameraIndex);
    /// Needs the editor's view; does nothing in the game.
    void setLockedCameraToEditorCameraPosition(int zoneIndex, int cameraIndex);
    void setEditorCameraPositionToLockedCamera(int zoneIndex, int cameraIndex);
    void setEditorCameraPosition(Ref<Transform> transformToUse);
    /// Switches the character handed in last to that camera at once.
    void changeViewToCameraInEditor(int zoneIndex, int cameraIndex);
    void setGizmosState(bool state);
    void setCameraParentListName(const std::string& newName, int zoneIndex);
    void updateTriggers();
    void updateComponent();

    // One flag on every camera of every zone.
    void setAllCamerasAsPointAndClickOrFree(bool state);
    void setCanChangeCameraToFreeViewByInputInAllCameras(bool state);
    void setAllCamerasAsTankControlsOrRegular(bool state);
    void setAllCamerasAsRelativeMovementsOrRegular(bool state);
    void setAllCamerasAsChangeRootMotionEnabledOrDisabled(bool state);
    void setAllCamerasAsUseRootMotionEnabledOrDisabled(bool state);
    void setAllCamerasAsUseClampAimDirectionEnabledOrDisabled(bool state);

protected:
    void onStart() override;

private:
    void captureCameraPoses();
    Routine startWithAuthoredViewsLater();
    void startWithAuthoredViews();
    /// Calls `setCameraTransform` for the camera without its smooth transition unless it asks for one at start.
    void switchWithoutTransitionUnlessAsked(cameraAxis& camera, Ref<SceneObject> player);
    void setFlagOnAllCameras(bool cameraAxis::*flag, bool state);
    /// Where a new camera or waypoint goes: the editor view's ray, else the component's position.
    Vec3 placementByRay() const;
    Ref<SceneObject> newTrigger(cameraAxis& camera);
    void destroyCamera(cameraElement& zone, int cameraIndex);
};

}  // namespace Velmora
