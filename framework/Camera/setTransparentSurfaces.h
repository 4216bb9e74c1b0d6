#pragma once

#include "engine/Rendering/Shading.h"
#include "framework/Framework.h"

namespace Velmora {

class setTransparentSurfacesSystem;

/// Makes the walls between the camera and its character see-through: each frame a capsule from the camera to the
/// character finds the surfaces in the way, and the scene's `setTransparentSurfacesSystem` fades them for this player.
class setTransparentSurfaces : public engine::Component {
public:
    bool checkSurfaceEnabled = true;
    bool checkSurfaceActiveAtStart = false;
    bool checkSurfaceActive = false;
    bool lockedCameraActive = false;  ///< Casts from the locked camera's pair of points.
    LayerMask layer;  ///< The surfaces that may turn see-through.
    float capsuleCastRadius = 0.3f;  ///< Metres.
    bool useCustomShader = false;
    engine::Shading customShader = engine::Shading::Transparent;
    std::string mainManagerName = "Set Transparent Surfaces Manager";

    bool surfaceFound = false;
    bool surfaceFoundPreviously = false;
    bool playerIsUsingDevices = false;
    bool playerIsUsingDevicesPreviously = false;
    List<Ref<SceneObject>> currentSurfaceObjectFoundList;  ///< The surfaces this player has claimed.

    bool useEventsOnStartCheckSurface = false;
    CallbackList<> eventOnStartCheckSurface;
    bool useEventsOnStopCheckSurface = false;
    CallbackList<> eventOnStopCheckSurface;
    bool useEventOnSurfaceFound = false;
    CallbackList<> eventOnSurfaceFound;
    bool useEventOnNoSurfaceFound = false;
    CallbackList<> eventOnNoSurfaceFound;

    bool showGizmo = false;
    Color sphereColor = Color::green;
    Color cubeColor = Color::blue;

    Ref<playerController> playerControllerManager;
    int playerID = 0;
    Ref<Transform> rayOriginPositionFreeCamera;
    Ref<Transform> rayTargetPositionFreeCamera;
    Ref<Transform> rayOriginPositionLockedCamera;
    Ref<Transform> rayTargetPositionLockedCamera;
    Ref<setTransparentSurfacesSystem> setTransparentSurfacesManager;

    void setCheckSurfaceActiveState(bool state);
    void setLockedCameraActiveState(bool state) { lockedCameraActive = state; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void checkDeviceUse();
    void claimSurfacesHit(const List<Ref<engine::Collider>>& hits);
    void releaseSurfacesMissed();

    // Scratch of a frame.
    float distanceToTarget = 0;
    Vec3 rayDirection;
    List<Ref<SceneObject>> surfaceObjectList;  ///< What the capsule touched this frame.
    Vec3 point1;
    Vec3 point2;
    Vec3 currentRayOriginPosition;
    Vec3 currentRayTargetPosition;
    bool playerLocated = false;
};

}  // namespace Velmora
