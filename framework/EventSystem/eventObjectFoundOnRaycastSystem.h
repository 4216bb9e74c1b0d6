#pragma once

#include "framework/EventSystem/eventParameters.h"

namespace Velmora {

/// Casts a ray from a transform after each physics step and reacts to each new object that it finds.
class eventObjectFoundOnRaycastSystem : public engine::Component {
public:
    bool checkObjectsEnabled = true;
    Ref<Transform> raycastTransform;  ///< The ray starts here and runs along its forward direction.
    float rayDistanceToCheckObjectFound = 0;  ///< Metres.
    LayerMask layerToCheckObjectFound;
    bool checkObjectsOnUpdate = false;
    bool checkEventsOnFoundCaptureSystem = true;
    bool sendObjectOnSurfaceDetected = false;
    Ref<SceneObject> objectToSendOnSurfaceDetected;
    bool showDebugPrint = false;
    bool checkEventsOnRemoteEventSystem = false;
    std::string remoteEventToCall;
    bool useRemoteEventList = false;
    List<std::string> removeEventNameList;
    bool useEventToCallObjecObjectDetected = false;
    CallbackList<> eventToCallOnObjectDetected;

    Ref<SceneObject> currentObjectDetected;
    Ref<SceneObject> previousObjectDetected;
    bool raycastTransformLocated = false;

    /// Each call starts one more check after every physics step.
    void activateRaycastDetectionOnUpdate();
    void checkObjectWithRaycast();
    void setRaycastTransform(Ref<Transform> transform);
    void setCheckObjectsEnabledState(bool state);

protected:
    void onStart() override;

private:
    Routine checkAfterEveryPhysicsStep();
    void reactTo(SceneObject& found);
};

}  // namespace Velmora
