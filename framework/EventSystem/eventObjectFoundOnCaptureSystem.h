#pragma once

#include "framework/EventSystem/eventParameters.h"

namespace Velmora {

/// How an object reacts when an in-game camera, the phone or a ray finds it. Each reaction happens once unless told
/// otherwise.
class eventObjectFoundOnCaptureSystem : public engine::Component {
public:
    bool eventEnabled = true;
    bool callEventMultipleTimes = false;
    bool showDebugPrint = false;
    bool eventTriggered = false;
    bool eventTriggeredWithGameObject = false;
    CallbackList<> eventToCallOnCapture;
    bool useEventToSendObject = false;
    eventParameters::eventToCallWithGameObject eventToSendObject;

    void callEventOnCapture();
    void callEventOnCaptureWithGameObject(Ref<SceneObject> newObject);
};

}  // namespace Velmora
