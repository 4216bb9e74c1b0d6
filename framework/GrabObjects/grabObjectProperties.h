#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// An object's own grab settings: its weight, an extra hold distance, the mass its throws use and its grab events.
class grabObjectProperties : public engine::Component {
public:
    bool objectUsesWeight = true;
    float objectWeight = 0;  ///< Compared with the grabber's strength.
    bool useExtraGrabDistance = false;
    float extraGrabDistance = 0;  ///< Added to the hold distance.
    bool useCustomMassToThrow = false;
    float customMassToThrow = 0;  ///< Throws use it instead of the body's mass.
    float customObjectMassDividerOnThrow = 1;
    bool useEventsOnGrabObject = false;
    CallbackList<> eventOnGrabObject;
    bool useEventsOnDropObject = false;
    CallbackList<> eventOnDropObject;
    bool useEventToSetPlayer = false;
    CallbackList<Ref<SceneObject>> eventToSetPlayer;  ///< Given the grabbing character.
    Ref<engine::Collider> mainTrigger;

    float getObjectWeight() const { return objectUsesWeight ? objectWeight : 0; }
    float getExtraGrabDistance() const { return useExtraGrabDistance ? extraGrabDistance : 0; }
    void checkEventsOnGrabObject();
    void checkEventsOnDropObject();
    void checkEventToSetPlayer(Ref<SceneObject> player);
    Ref<engine::Collider> getMainTrigger() const { return mainTrigger; }
};

/// On a collider of a larger object: grabbing the collider takes that object, whatever the collider's tag.
class grabObjectParent : public engine::Component {
public:
    Ref<SceneObject> objectToGrab;

    Ref<SceneObject> getObjectToGrab() const { return objectToGrab; }
};

/// Events of an object as it is grabbed and dropped.
class grabObjectEventSystem : public engine::Component {
public:
    bool useEventOnGrab = true;
    CallbackList<> eventOnGrab;
    bool useEventOnDrop = false;
    CallbackList<> eventOnDrop;

    void callEventOnGrab();
    void callEventOnDrop();
};

}  // namespace Velmora
