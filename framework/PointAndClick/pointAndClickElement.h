#pragma once

#include "framework/Framework.h"

namespace Velmora {

class playerNavMeshSystem;

/// Makes a scene object pressable while click-to-move is on: a device that the character walks up to and is offered
/// on the element panel, a vehicle, a friend or an enemy. Give it a collider on the elements' layer, and for a device
/// the object to use and the point where the character stands to use it.
class pointAndClickElement : public engine::Component {
public:
    enum class typeOfObject {
        device = 0,
        vehicle = 1,
        friend_ = 2,  ///< Named "friend" in content.
        enemy = 3,
    };

    bool elementEnabled = true;  ///< Pressable; its collider is switched with it.
    typeOfObject elementType = typeOfObject::device;
    Ref<SceneObject> objectToUse;  ///< The device that it stands for.
    Ref<Transform> positionForNavMesh;  ///< Where the character stands to use the device.
    bool useFrontRearPositionForNavMesh = false;  ///< A standing point on each side, by where the character is.
    Ref<Transform> frontPositionForNavMesh;
    Ref<Transform> rearPositionForNavMesh;
    bool useCustomElementMinDistance = false;
    float customElementMinDistance = 0;  ///< Metres from the standing point at which the character has arrived.
    bool useOnOffDeviceState = false;  ///< Switched on and off: once started, the stop button cancels it.
    bool isPickup = false;  ///< Goes away once its device has been used.
    bool activePanelAfterStopUse = false;
    bool disablePanelAfterUse = false;
    bool useElementTextInfo = false;
    std::string elementTextInfo;  ///< Shown on the element panel.
    bool useCustomElementName = false;
    std::string customElementName;  ///< For a device without a name of its own.
    bool followObjectToUsePosition = false;  ///< Moves with its device.
    LayerMask layerForElements;  ///< Characters whose colliders on these layers enter it are offered it.
    CallbackList<> activateElementEvent;
    CallbackList<> deactivateElementEvent;
    bool useEventsOnHover = false;
    CallbackList<> eventOnHoverOn;
    CallbackList<> eventOnHoverOff;
    Ref<engine::Collider> mainCollider;  ///< Its own when not set.
    bool showGizmo = false;
    Color gizmoColor = Color::white;
    Color gizmoLabelColor = Color::green;
    float gizmoRadius = 0.3f;

    // State
    bool usingElement = false;
    bool hovervingPointAndClickElement = false;
    Ref<Transform> objectToFollow;
    List<Ref<playerNavMeshSystem>> playerNavMeshSystemList;  ///< Of the characters inside its trigger.
    bool elementInstantiated = false;

    /// The standing point for a character at `playerPosition`: the front one when it is in front, else the rear.
    Ref<Transform> getPositionForNavMesh(Vec3 playerPosition) const;
    /// Hides the panel of every character inside the trigger.
    void setElementEnabledState(bool state);
    /// Fires its activate and deactivate events by turns.
    void usePointAndClickElement();
    void setHoveringPointAndClickElementState(bool state);

    const std::string& getPointAndClickElementTextInfo() const { return elementTextInfo; }
    Ref<SceneObject> getElementToUse() const { return objectToUse; }
    bool isDevice() const { return elementType == typeOfObject::device; }
    bool isFriend() const { return elementType == typeOfObject::friend_; }
    bool isEnemy() const { return elementType == typeOfObject::enemy; }
    bool checkIfRemove() const { return isPickup; }
    void removeElement();

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    Ref<playerNavMeshSystem> navigationOf(engine::Collider& other) const;
};

}  // namespace Velmora
