/*
 * Implements the shared steps of taking, holding, aiming and throwing objects as free functions
 * that keep no state of their own. What an object had before is written to the caller's record or
 * reference parameters, and the caller passes it back on release. Each store therefore pairs with
 * one restore: storeAndSetTagAndLayer with restoreTagAndLayer, setHeldTagAndLayer with
 * restoreHeldTagAndLayer, and markHeld with clearHeldMark. Most functions dereference the object
 * they are given, so it must not be null.
 */
#include "framework/GrabObjects/heldObjects.h"

#include "engine/Animation/Animator.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RagdollJoint.h"
#include "engine/Scene/Scene.h"
#include "framework/Devices/deviceStringAction.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/GrabObjects/grabObjectProperties.h"
#include "framework/GrabObjects/grabbedObjectState.h"
#include "framework/GrabObjects/objectToPlaceSystem.h"
#include "framework/Gravity/artificialObjectGravity.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/characterDamageReceiver.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Powers/launchedObjects.h"
#include "framework/Projectiles/noiseSystem.h"

namespace Velmora::heldObjects {

using namespace engine;

// Call it once for each taking: a second call before the restore would record the held tag and
// layer as the object's own.
void storeAndSetTagAndLayer(grabbedObject& record, const heldObjectSettings& settings) {
    SceneObject& object = *record.objectToMove;
    record.objectTag = object.tag();
    record.objectLayer = object.layer();
    object.setTag(settings.heldTag);
    object.setLayer(Layers::named(settings.heldLayerName));
}

void restoreTagAndLayer(const grabbedObject& record) {
    if (!record.objectToMove) return;
    record.objectToMove->setTag(record.objectTag);
    record.objectToMove->setLayer(record.objectLayer);
}

void setPartsHeldState(Ref<SceneObject> object, bool state, const heldObjectSettings& settings) {
    if (const Ref<artificialObjectGravity> gravity = object->getComponent<artificialObjectGravity>())
        gravity->active = !state;
    if (const Ref<grabObjectProperties> properties = object->getComponent<grabObjectProperties>()) {
        if (state)
            properties->checkEventsOnGrabObject();
        else
            properties->checkEventsOnDropObject();
    }
    if (const Ref<objectToPlaceSystem> placing = object->getComponent<objectToPlaceSystem>())
        placing->setObjectInGrabbedState(state);
    // The pick-up trigger is told only of the taking; letting go has no counterpart here.
    if (state)
        if (const Ref<pickUpObject> pickUp = object->getComponent<pickUpObject>()) pickUp->activateObjectTrigger();
    if (settings.hideDeviceIcon)
        if (const Ref<deviceStringAction> device = object->getComponentInChildren<deviceStringAction>())
            device->iconEnabled = !state;
    if (settings.useGrabEventComponent)
        if (const Ref<grabObjectEventSystem> events = object->getComponent<grabObjectEventSystem>()) {
            if (state)
                events->callEventOnGrab();
            else
                events->callEventOnDrop();
        }
}

void markHeld(Ref<SceneObject> object, Ref<SceneObject> holder) {
    Ref<grabbedObjectState> mark = object->getComponent<grabbedObjectState>();
    if (!mark) mark = Ref(object->addComponent<grabbedObjectState>());
    // The holder is stored before the state is set, so listeners of the grab event can already
    // read it.
    mark->setCurrentHolder(holder);
    mark->setGrabbedState(true);
}

bool clearHeldMark(Ref<SceneObject> object) {
    const Ref<grabbedObjectState> mark = object->getComponent<grabbedObjectState>();
    if (!mark) return false;
    // Read before the room is called, so the answer and the decision to destroy do not depend on
    // what the room does to the marker. Inside a room the marker stays, with its held flag
    // cleared.
    const bool insideRoom = mark->isInsideZeroGravityRoom();
    mark->checkGravityRoomState();
    mark->setGrabbedState(false);
    if (!insideRoom) destroy(mark);
    return insideRoom;
}

float chargedThrow(float charge, float frameTime, const heldObjectSettings& settings) {
    // With the default settings, a charge of 3490 and a frame of 0.02 s give 3490 + 30 = 3520; the
    // next frame returns 3520 unchanged.
    return charge < settings.maxThrowCharge ? charge + frameTime * settings.chargeSpeed : charge;
}

bool throwsAt(float charge, const heldObjectSettings& settings) {
    // The comparison is strict: with the default minimum, 300 lets the object fall and 301 throws
    // it.
    return charge > settings.minThrowCharge;
}

std::optional<Vec3> aimPointAlongView(Vec3 origin, Vec3 direction, LayerMask layers, Ref<Collider> holder,
                                      float pastHolder) {
    const std::optional<RayHit> hit = Physics::castRay(origin, direction, infinity, layers);
    if (!hit) return std::nullopt;
    if (!holder || hit->collider != holder) return hit->point;
    // Normalizing makes pastHolder a true distance whatever the length of direction. The second
    // hit is returned without another holder check, and a miss gives no point.
    const std::optional<RayHit> beyond =
        Physics::castRay(hit->point + direction.normalized() * pastHolder, direction, infinity, layers);
    return beyond ? std::optional<Vec3>(beyond->point) : std::nullopt;
}

void callRemoteEvents(Ref<SceneObject> object, const List<std::string>& names) {
    const Ref<remoteEventSystem> events = object->getComponent<remoteEventSystem>();
    if (!events) return;
    for (const std::string& name : names) events->callRemoteEvent(name);
}

void launch(Ref<SceneObject> object, Ref<SceneObject> player, Ref<Collider> playerCollider) {
    // An object launched before keeps its component and only gets the new player and collider, so
    // repeated throws add no second one.
    Ref<launchedObjects> launched = object->getComponent<launchedObjects>();
    if (!launched) launched = Ref(object->addComponent<launchedObjects>());
    launched->setCurrentPlayerAndCollider(player, playerCollider);
}

void launch(Ref<SceneObject> object, Ref<SceneObject> player) {
    object->getOrAddComponent<launchedObjects>().setCurrentPlayer(player);
}

bool canBeGrabbed(Ref<SceneObject> object, const List<std::string>& ableToGrabTags, bool vehicles) {
    if (!object) return false;
    // The tests are alternatives, so one match is enough: a damage receiver passes through its
    // character's tag even when its own tag is not listed, and a grab parent passes whatever the
    // tags are.
    if (ableToGrabTags.contains(object->tag())) return true;
    if (vehicles && applyDamage::isVehicle(object)) return true;
    if (const Ref<characterDamageReceiver> part = object->getComponent<characterDamageReceiver>())
        if (part->character && ableToGrabTags.contains(part->character->tag())) return true;
    return bool(object->getComponent<grabObjectParent>());
}

Ref<SceneObject> grabParentTarget(Ref<SceneObject> object) {
    const Ref<grabObjectParent> parent = object->getComponent<grabObjectParent>();
    return parent && parent->getObjectToGrab() ? parent->getObjectToGrab() : object;
}

Ref<SceneObject> ragdollHips(Ref<SceneObject> character) {
    const Ref<Animator> animator = character->getComponent<Animator>();
    if (!animator) return nullptr;
    const Ref<Transform> hips = animator->bone(HumanBone::Hips);
    return hips ? Ref(hips->object()) : nullptr;
}

Ref<SceneObject> limbChainRoot(Ref<SceneObject> limb) {
    constexpr int longestChain = 64;
    Ref<SceneObject> current = limb;
    // A forearm jointed to an upper arm that is jointed to a spine without a RagdollJoint gives
    // the spine's object. A limb without such a joint is returned itself.
    for (int links = 0; links < longestChain; ++links) {
        const Ref<RagdollJoint> joint = current->getComponent<RagdollJoint>();
        if (!joint || !joint->connectedBody()) break;
        current = Ref(joint->connectedBody()->object());
    }
    return current;
}

void setHeldTagAndLayer(SceneObject& held, Ref<SceneObject> ragdollCharacter, const std::string& tag, int layer,
                        std::string& keptTag, int& keptLayer, List<int>& keptBodyLayers) {
    keptTag = held.tag();
    const std::optional<List<int>> bodyLayers =
        ragdollCharacter ? applyDamage::getBodyColliderLayerList(ragdollCharacter) : std::nullopt;
    // Only one of keptBodyLayers and keptLayer is written. The body layers are copied before they
    // are overwritten, and restoring needs the same ragdollCharacter to choose the matching one.
    if (bodyLayers) {
        keptBodyLayers = *bodyLayers;
        applyDamage::setBodyColliderLayerList(ragdollCharacter, layer);
    } else {
        keptLayer = held.layer();
    }
    held.setTag(tag);
    held.setLayer(layer);
}

bool restoreHeldTagAndLayer(SceneObject& held, Ref<SceneObject> ragdollCharacter, const std::string& keptTag,
                            int keptLayer, const List<int>& keptBodyLayers) {
    held.setTag(keptTag);
    if (ragdollCharacter && !keptBodyLayers.empty()) {
        applyDamage::setBodyColliderLayerList(ragdollCharacter, keptBodyLayers);
        // False tells the caller that the body layers were put back and keptLayer was not used.
        return false;
    }
    held.setLayer(keptLayer);
    return true;
}

void makeNoiseWhenThrownHard(Ref<SceneObject> thrown, float force, bool canMakeNoise, float minForce) {
    // A force equal to minForce is enough. This only arms the noise component, and an object
    // without one stays silent.
    if (!canMakeNoise || force < minForce) return;
    if (const Ref<noiseSystem> noise = thrown->getComponent<noiseSystem>()) noise->useNoise = true;
}

}  // namespace Velmora::heldObjects
