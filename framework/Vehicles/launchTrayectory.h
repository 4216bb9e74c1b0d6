#pragma once

#include "engine/Physics/RayHit.h"
#include "framework/Framework.h"

namespace engine {
class Collider;
class LineRenderer;
}  // namespace engine

namespace Velmora {

class playerCamera;

/// Draws the arc that a lobbed shot or a thrown object will fly, from its launch point to the surface under the aim,
/// bent up more the farther it reaches, with an optional marker lying on that surface. Place it on a child of the
/// weapon or character that throws; the owner switches it on and off and sets its launch point and camera.
class launchTrayectory : public engine::Component {
public:
    LayerMask layer;  ///< What the aim ray can hit.
    float width = 0;  ///< Of the line at both ends.
    float numberOfPoints = 0;  ///< The line has this many points plus one; a fraction is dropped.
    bool animateTexture = false;
    float animationSpeed = 0;
    float tillingOffset = 0;
    Color textureColor = Color::clear;
    bool useMaxDistanceWhenNoSurfaceFound = false;  ///< With nothing hit, draw to a point this far along the aim.
    float maxDistanceWhenNoSurfaceFound = 0;
    bool raycastCheckingEnabled =
        true;  ///< The aim ray has no length limit; off, it is `maxDistanceWhenNoSurfaceFound`.
    bool checkIfLockedCameraActive = false;  ///< Aim from the player camera's ray while its camera is not free.
    Ref<playerCamera> mainPlayerCamera;
    bool checkForPlayerCollider = false;  ///< Look through the shooter's own collider.
    Ref<engine::Collider> playerCollider;
    bool showTargetPositionIcon = false;
    Ref<SceneObject> targetPositionIcon;  ///< Lies on the aimed surface.
    bool rotateTargetPositionIcon = false;
    float rotateTargetPositionIconSpeed = 0;  ///< Degrees a second about its up axis.
    Ref<Transform> shootPosition;  ///< Where the arc starts; set by the owner.
    Ref<SceneObject> character;  ///< Whose up bends the arc; this object's up while unset.
    Ref<Transform> mainCameraTransform;  ///< The aim; set by the owner.
    Ref<engine::LineRenderer> lineRenderer;
    bool showGizmo = false;

    // Run-time state.
    bool parableEnabled = false;
    Vec3 startPosition;
    Vec3 endPosition;
    Vec3 rayPoint;
    Vec3 currentRendererPosition;
    Vec3 raycastOrigin;
    Vec3 raycastDirection;
    engine::RayHit hit;
    bool rayColliding = false;
    float hitDistance = 0;
    float currentRaycastDistance = 0;
    float currentAnimationOffset = 0;

    /// Shows the arc and follows the aim, or hides it with its target mark.
    void changeParableState(bool state);
    void setMainCameraTransform(Ref<Transform> newCameraTransform) { mainCameraTransform = newCameraTransform; }
    /// The point of the arc at `t` from 0 (the start) to 1 (the end).
    Vec3 getParablePoint(Vec3 start, Vec3 end, float t);
    void updateTrayectoryState();
    void updateShowTargetPositionIcon(bool surfaceLocated);
    Routine updateCoroutine();
    void stopUpdateCoroutine();

protected:
    void onStart() override;

private:
    Vec3 characterUp() const;

    RoutineHandle mainCoroutine;
};

}  // namespace Velmora
