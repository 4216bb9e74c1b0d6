#pragma once

#include "framework/Framework.h"

namespace Velmora {

class zeroGravityRoomSystem;

/// The marker of an object while something holds it: who holds it, and the zero-gravity room it is in.
class grabbedObjectState : public engine::Component {
public:
    bool removeComponentOnDropObject = true;  ///< `removeGrabbedObjectComponent` takes the marker away.
    bool insideZeroGravityRoom = false;
    bool grabbed = false;
    bool carryingObjectPhysically = false;  ///< Held in the hands as a physical object.
    Ref<SceneObject> currentHolder;  ///< The character holding it; unset when nobody does.
    bool useEventsOnGrabbedState = false;
    CallbackList<> eventOnGrabObject;
    CallbackList<> eventOnDropObject;
    Ref<zeroGravityRoomSystem> currentZeroGravityRoom;

    /// Inside a zero-gravity room, hands the object back to that room.
    void checkGravityRoomState();
    /// Sets the held flag and raises the grab or the drop event when such events are used.
    void setGrabbedState(bool state);
    bool isGrabbed() const { return grabbed; }
    void setCurrentHolder(Ref<SceneObject> holder) { currentHolder = holder; }
    Ref<SceneObject> getCurrentHolder() const { return currentHolder; }
    void setInsideZeroGravityRoomState(bool state) { insideZeroGravityRoom = state; }
    bool isInsideZeroGravityRoom() const { return insideZeroGravityRoom; }
    void setCurrentZeroGravityRoom(Ref<zeroGravityRoomSystem> room) { currentZeroGravityRoom = room; }
    Ref<zeroGravityRoomSystem> getCurrentZeroGravityRoom() const { return currentZeroGravityRoom; }
    void setCarryingObjectPhysicallyState(bool state) { carryingObjectPhysically = state; }
    bool isCarryingObjectPhysically() const { return carryingObjectPhysically; }
    void removeGrabbedObjectComponent();
};

}  // namespace Velmora
