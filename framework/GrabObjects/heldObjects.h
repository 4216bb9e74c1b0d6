#pragma once

#include <optional>
#include <string>

#include "framework/Framework.h"

namespace engine {
class Rigidbody;
}

namespace Velmora {

/// What sets apart the components that hold objects off the body and throw them with a charge: the gravity gun, the
/// attraction weapon, the grab power and the grabber. The steps they share are in `heldObjects`.
struct heldObjectSettings {
    std::string heldTag = "Untagged";  ///< Tag of a held object.
    std::string heldLayerName = "Ignore Raycast";  ///< Layer of a held object.
    float minThrowCharge = 300;  ///< A charge above it throws; one at it or below lets the object fall.
    float maxThrowCharge = 3500;  ///< The charge grows while below it.
    float chargeSpeed = 1500;  ///< Charge gained a second.
    bool ignoreHolderCollisions = true;  ///< Held objects pass through the holder's collider until thrown or dropped.
    bool hideDeviceIcon = true;  ///< A held device shows no use prompt.
    bool useGrabEventComponent = false;  ///< The object's `grabObjectEventSystem` hears the grab and the drop.
};

/// One held object, with what it had before it was taken.
struct grabbedObject {
    Ref<SceneObject> objectToMove;  ///< Cleared when the object was dropped on its own.
    std::string objectTag;
    int objectLayer = 0;
    Ref<engine::Rigidbody> mainRigidbody;
    Ref<engine::Collider> objectCollider;  ///< The collider it was found by.
};

namespace heldObjects {

/// Keeps the object's tag and layer in the record and gives it the held ones.
void storeAndSetTagAndLayer(grabbedObject& record, const heldObjectSettings& settings);
/// Puts the stored tag and layer back.
void restoreTagAndLayer(const grabbedObject& record);
/// Tells the object's own parts that it was taken (`state`) or let go: its artificial gravity, grab properties,
/// placing, pick-up trigger, device prompt and grab events, as the settings ask.
void setPartsHeldState(Ref<SceneObject> object, bool state, const heldObjectSettings& settings);
/// The object's `grabbedObjectState`, added when missing, held by `holder`.
void markHeld(Ref<SceneObject> object, Ref<SceneObject> holder);
/// Clears the object's `grabbedObjectState`, hands it back to its zero-gravity room and removes the marker outside
/// one; true when it is inside one. False without a marker.
bool clearHeldMark(Ref<SceneObject> object);
/// The charge after one frame of holding the throw input: grows by the frame's share while below the cap, so it may
/// end one frame's growth above it.
float chargedThrow(float charge, float frameTime, const heldObjectSettings& settings);
/// Whether a release at that charge throws.
bool throwsAt(float charge, const heldObjectSettings& settings);
/// The first point along the view that is not the holder: a hit on `holder` is looked past, from `pastHolder`
/// beyond the hit, once.
std::optional<Vec3> aimPointAlongView(Vec3 origin, Vec3 direction, LayerMask layers, Ref<engine::Collider> holder,
                                      float pastHolder);
/// Calls each named event on the object's remote events, when it has them.
void callRemoteEvents(Ref<SceneObject> object, const List<std::string>& names);
/// Marks the object as thrown by the player, so that it hurts what it hits.
void launch(Ref<SceneObject> object, Ref<SceneObject> player, Ref<engine::Collider> playerCollider);
/// The same, for a holder that names no collider: one the object was given before is kept.
void launch(Ref<SceneObject> object, Ref<SceneObject> player);

// The gravity gun and the grabber.
/// Grabbable: its tag is in the list, it is a vehicle (when `vehicles`), it is a damage receiver of a character whose
/// tag is in the list, or it carries a grab parent.
bool canBeGrabbed(Ref<SceneObject> object, const List<std::string>& ableToGrabTags, bool vehicles);
/// The object that the object's grab parent names, else the object itself.
Ref<SceneObject> grabParentTarget(Ref<SceneObject> object);
/// The hips bone of the character's animator, which is what is held of a ragdoll; none without one.
Ref<SceneObject> ragdollHips(Ref<SceneObject> character);
/// Up the chain of limb joints through their connected bodies to the first body that hangs from none. Hinges and other
/// joints are no limbs; a chain that loops ends after 64 links.
Ref<SceneObject> limbChainRoot(Ref<SceneObject> limb);
/// Gives the held object the tag and the layer and keeps its own tag in `keptTag`. Of a ragdoll (`ragdollCharacter`
/// set) the layers of all body colliders are kept in `keptBodyLayers` and all take the layer; otherwise, or when the
/// character has no such list, the object's own layer is kept in `keptLayer`.
void setHeldTagAndLayer(SceneObject& held, Ref<SceneObject> ragdollCharacter, const std::string& tag, int layer,
                        std::string& keptTag, int& keptLayer, List<int>& keptBodyLayers);
/// Puts back what `setHeldTagAndLayer` kept: the body collider layers of a ragdoll when some were kept, else the
/// object's own layer, which is when it answers true.
bool restoreHeldTagAndLayer(SceneObject& held, Ref<SceneObject> ragdollCharacter, const std::string& keptTag,
                            int keptLayer, const List<int>& keptBodyLayers);
/// Lets a thrown object make noise when it lands, when the holder allows it and the force reaches the minimum.
void makeNoiseWhenThrownHard(Ref<SceneObject> thrown, float force, bool canMakeNoise, float minForce);

}  // namespace heldObjects

}  // namespace Velmora
