#pragma once

#include "engine/Physics/RayHit.h"
#include "framework/Framework.h"

namespace Velmora {

/// Tells what the camera looks at when a photo is taken that it was photographed: the character or vehicle it belongs
/// to first, else the object itself, through its `eventObjectFoundOnCaptureSystem`.
class remoteEventOnCameraCaptureSystem : public engine::Component {
public:
    bool checkObjectFoundOnCaptureEnabled = true;
    LayerMask layermaskToUse;
    float maxRaycastDistance = 20;  ///< Metres.
    bool sendObjectOnSurfaceDetected = false;
    Ref<SceneObject> objectToSendOnSurfaceDetected;  ///< Handed to what was photographed.
    bool useCapsuleRaycast = false;  ///< Everything within `capsuleCastRadius` of the line of sight counts.
    float capsuleCastRadius = 0;
    Ref<Transform> cameraTransform;

    void checkCapture();
    void setNewCameraTransform(Ref<Transform> newCamera) { cameraTransform = newCamera; }
    void checkObjectDetected(Ref<SceneObject> objectDetected);

private:
    engine::RayHit hit;
    List<Ref<engine::Collider>> hits;
};

}  // namespace Velmora
