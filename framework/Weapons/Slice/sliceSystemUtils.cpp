/*
 * Decides what a cut does to an object and carries it out, for cut areas and for projectile shots.
 * A shot enters at processObjectToSlice, while a cut area asks cutOrTreat first and then calls the
 * cutting functions itself; both end in cutObject for a plain mesh or in cutDeadBody for a
 * character. The functions keep no state between calls: what they need comes in as settings, a
 * placement and the surfaceToSlice found on the object. A living character has to be killed before
 * its body part is cut, because the dead or living state picks the path. Mesh work is left to
 * MeshSlicer, and the pieces get their bodies, colliders and surfaces here.
 */
#include "framework/Weapons/Slice/sliceSystemUtils.h"

#include "engine/Core/Random.h"
#include "engine/Destruction/MeshSlicer.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/Weapons/Slice/simpleSliceSystem.h"
#include "framework/Weapons/Slice/surfaceToSlice.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float farthestBodyPart = 1000;  ///< Body parts this far from a cut are not taken.
constexpr float characterPlaneSize = 0.2f;  ///< Metres from a shot's hit to the points of its cut plane.
constexpr float bodyPartQuerySize = 0.1f;  ///< Half extents of the box in which a shot finds a body part.
constexpr float projectileBlastRadius = 10;  ///< Of the blast that pushes a shot's pieces apart, and shattered ones.
constexpr float projectileBlastUpward = 1;

/// Where a piece's mesh lies: its drawn bounds, else its origin.
Vec3 pieceCentre(const SceneObject& piece) {
    // After a cut both pieces are given the pose of the whole object, so their origins coincide
    // and cannot tell them apart; the centre of what is drawn can.
    if (const Ref<Renderer> renderer = piece.getComponent<Renderer>()) return renderer->bounds().center;
    return piece.transform().position();
}

}  // namespace

// Unlike cutOrTreat, this leaves an object that cannot be cut alone, without damage or push. For a
// living character it works in a loop of two: processCharacter kills it and calls back here with
// the body part, which then takes the dead path.
void sliceSystemUtils::processObjectToSlice(Ref<SceneObject> objectToCheck, Ref<Collider> objectCollider,
                                            const projectileSlice& slice) {
    if (!objectToCheck) return;
    const Ref<surfaceToSlice> surface = sliceCutter::findSurface(objectToCheck, false);
    if (!surface || !surface->cutSurfaceEnabled || !surface->sliceCanBeActivated(slice.minDelayToSliceSameObject))
        return;

    if (surface->objectIsCharacter) {
        if (sliceCutter::isLiving(objectToCheck)) {
            processCharacter(objectToCheck, slice);
            return;
        }
        // Three points about the hit, across the shot: their plane's normal points along right × forward.
        const Vec3 p = slice.slicePosition;
        // With the hit at the origin, right (1,0,0) and forward (0,0,1), the points are
        // (-0.2,0,0), (0.2,0,0) and (0,0,-0.2). Their centre lies about 0.067 behind the hit, and
        // the normal is (0,-0.08,0).
        const Vec3 a = p - slice.sliceRightDirection * characterPlaneSize;
        const Vec3 b = p + slice.sliceRightDirection * characterPlaneSize;
        const Vec3 c = p - slice.sliceForwardDirection * characterPlaneSize;
        sliceCutSettings settings;
        settings.updateLastObjectSpeed = true;
        sliceCutter::cutDeadBody(*surface, objectToCheck, objectCollider, p, settings,
                                 {.planeCentre = (a + b + c) / 3, .planeNormal = cross(c - a, b - a)}, true);
        return;
    }

    // This becomes the normal of the cut plane. Turning it about the shot's forward axis rolls the
    // plane around the line of flight and keeps the angle between the normal and that line.
    Vec3 up = slice.sliceUpDirection;
    if (slice.randomSliceDirection)
        up = Quat::angleAxis(static_cast<float>(Random::range(0, 361)), slice.sliceForwardDirection) * up;
    // The pieces are treated as the plasma cutter's shot treats them.
    const sliceCutSettings settings{.forceToApplyToCutPart = slice.forceToApplyToCutPart,
                                    .forceRadius = projectileBlastRadius,
                                    .forceUp = projectileBlastUpward,
                                    .activateRigidbodiesOnNewObjects = slice.activateRigidbodiesOnNewObjects,
                                    .destroyCutObject = false};
    // The material comes from the surface alone, with no fallback. As destroyCutObject is false, a
    // split object stays in the scene, inactive.
    sliceCutter::cutObject(*surface, objectToCheck, surface->crossSectionMaterial, settings,
                           {.cutOrigin = slice.slicePosition, .cutNormal = up}, nullptr);
}

// Does its work within the call, with no wait for the end of the frame. Getting up is not paused
// here, so the early exits have nothing to resume.
void sliceSystemUtils::processCharacter(Ref<SceneObject> currentCharacter, const projectileSlice& slice) {
    applyDamage::pushCharacterWithoutForce(currentCharacter);
    // Half extents of 0.1 make a box 0.2 wide around the hit, turned with the shot.
    const List<Ref<Collider>> hits = Physics::overlapBox(slice.slicePosition, Vec3::one * bodyPartQuerySize,
                                                         slice.sliceRotation, slice.targetToDamageLayer);
    if (slice.showSliceGizmo) {
        Log::debug("objects detected amount {}", hits.count());
        for (const Ref<Collider>& hit : hits) Log::debug("{}", hit->object().name());
    }
    const Ref<Collider> winner = sliceCutter::nearestBodyPart(hits, slice.slicePosition);
    // With no body part in the box the character is not killed.
    if (!winner) return;
    if (currentCharacter) {
        applyDamage::killCharacter(currentCharacter);
        // Cut while it still lives, the body part would come straight back here, without end.
        if (!applyDamage::checkIfDead(currentCharacter)) return;
    }
    if (slice.showSliceGizmo) Log::debug("body part detected {}", winner->object().name());
    // The character now counts as dead, so this second pass goes to cutDeadBody with the part's
    // own collider.
    processObjectToSlice(Ref(winner->object()), winner, slice);
}

// cutDirection is the normal of the cut plane; cutObject passes its cutNormal here.
void sliceSystemUtils::sliceObject(Vec3 slicePosition, Ref<SceneObject> objectToSlice, Vec3 cutDirection,
                                   Shared<Material> crossSectionMaterial, bool& objectSliced, Ref<SceneObject>& object1,
                                   Ref<SceneObject>& object2) {
    // The outputs are reset before the first exit, so a failed cut cannot leave the caller with
    // pieces from an earlier one.
    objectSliced = false;
    object1 = nullptr;
    object2 = nullptr;
    // A zero normal describes no plane, so it counts as a failed cut.
    if (!objectToSlice || cutDirection == Vec3{}) return;
    // No colliders are asked for because cutObject adds them itself, as a box or a mesh according
    // to the surface.
    const SlicedPieces pieces =
        MeshSlicer::slice(*objectToSlice, slicePosition, cutDirection,
                          {.crossSectionMaterial = std::move(crossSectionMaterial), .collider = PieceCollider::None});
    if (!pieces) return;
    objectSliced = true;
    object1 = pieces.front;
    object2 = pieces.behind;
}

// The source object is left as it is; shatterIntoPieces takes it out of the physics afterwards and
// gives the pieces their colliders. An empty list stands for no object, an inactive request or no
// pieces.
List<Ref<SceneObject>> sliceSystemUtils::shatterObject(Ref<SceneObject> obj, Vec3 shatterPosition,
                                                       Shared<Material> crossSectionMaterial, bool shaterActive) {
    if (!obj || !shaterActive) return {};
    ShatterSettings settings;
    settings.pieces.crossSectionMaterial = std::move(crossSectionMaterial);
    settings.pieces.collider = PieceCollider::None;
    return MeshSlicer::shatter(*obj, shatterPosition, settings);
}

Ref<surfaceToSlice> sliceSystemUtils::getSurfaceToSlice(Ref<SceneObject> currentSurface) {
    if (!currentSurface) return nullptr;
    if (const Ref<surfaceToSlice> above = currentSurface->getComponentInParent<surfaceToSlice>()) return above;
    // A ragdoll's bones leave the character's hierarchy while it lies: the character they belong to has the surface.
    const Ref<SceneObject> character = applyDamage::getCharacterOrVehicle(currentSurface);
    // Null when there is no owner or when the owner is the very object asked about.
    return character && character != currentSurface ? character->getComponent<surfaceToSlice>() : nullptr;
}

// The object must be set, as it is dereferenced at once. A surface on the object itself wins over
// one found through its parents or its owner.
Ref<surfaceToSlice> sliceCutter::findSurface(Ref<SceneObject> obj, bool showDebugPrint) {
    Ref<surfaceToSlice> surface = obj->getComponent<surfaceToSlice>();
    if (!surface) surface = sliceSystemUtils::getSurfaceToSlice(obj);
    if (showDebugPrint) Log::debug("processing object {}", obj->name());
    return surface;
}

// The order of the tests matters. A disabled surface gets damage or nothing, whatever its delay,
// while an enabled one that was cut too recently is treated like an object without a surface:
// damage and push.
sliceCutter::sliceOutcome sliceCutter::outcomeFor(const Ref<surfaceToSlice>& surface, float minDelayToSliceSameObject,
                                                  bool showDebugPrint) {
    if (!surface) return sliceOutcome::damageAndPush;
    const bool ready = surface->sliceCanBeActivated(minDelayToSliceSameObject);
    if (showDebugPrint)
        Log::debug("Surface cut enabled state {} can activate slice {}", surface->cutSurfaceEnabled ? "True" : "False",
                   ready ? "True" : "False");
    if (!surface->cutSurfaceEnabled)
        return surface->ignoreRegularDamageIfCutSurfaceNotEnabled ? sliceOutcome::nothing : sliceOutcome::damageOnly;
    return ready ? sliceOutcome::cut : sliceOutcome::damageAndPush;
}

Shared<Material> sliceCutter::cutMaterial(const surfaceToSlice& surface, const sliceCutSettings& settings) {
    return surface.crossSectionMaterial ? surface.crossSectionMaterial : settings.defaultSliceMaterial;
}

void sliceCutter::damage(Ref<SceneObject> obj, const sliceCutSettings& settings, const sliceCutPlacement& placement) {
    if (!settings.activateDamageOnSlice) return;
    // A dead object takes the damage at its own position, others at the place given by the cut.
    const Vec3 position = applyDamage::checkIfDead(obj) ? obj->transform().position() : placement.damagePosition;
    applyDamage::checkCanBeDamaged(
        settings.projectile, obj, settings.damageAmountToApplyOnSlice, placement.damageDirection, position,
        settings.owner, true, true, settings.ignoreShieldOnDamage, false, true,
        settings.canActivateReactionSystemTemporally, settings.damageReactionID, settings.damageTypeID);
}

void sliceCutter::pushWhenAllowed(Ref<SceneObject> obj, const sliceCutSettings& settings, Vec3 direction) {
    if (!settings.applyForcesOnObjectsDetected) return;
    // Layer and tag must both match. An object on an allowed layer with an unlisted tag is not
    // pushed, and with an empty tag list nothing is.
    if (settings.checkObjectLayerAndTagToApplyForces && (!settings.targetToApplyForceLayer.contains(obj->layer()) ||
                                                         !settings.tagetToApplyForceTagList.contains(obj->tag())))
        return;
    push(obj, settings, direction);
}

// Applies no filter of its own beyond what applyDamage allows; pushWhenAllowed adds the switch and
// the layer and tag test. Without a body there is no push.
void sliceCutter::push(Ref<SceneObject> obj, const sliceCutSettings& settings, Vec3 direction) {
    Vec3 force = direction * settings.addForceMultiplier;
    Ref<Rigidbody> body;
    if (settings.applyImpactForceToVehicles) {
        body = applyDamage::applyForce(obj);
        if (!body) return;
        // The vehicle factor comes on top of the general one: multipliers of 5 and 3 scale the
        // direction by 15.
        if (applyDamage::isVehicle(obj)) force = force * settings.impactForceToVehiclesMultiplier;
    } else {
        if (!applyDamage::canApplyForce(obj)) return;
        body = obj->getComponent<Rigidbody>();
        if (!body) return;
        if (settings.showDebugPrint) Log::debug("{}", obj->name());
    }
    // Multiplying by the mass cancels it out in the Force mode, so light and heavy bodies speed up
    // alike. With a scaled direction of length 5, a mass of 2 gets a force of 10 and a mass of 20
    // gets 100, and both accelerate by 5.
    body->addForce(force * body->mass(), settings.forceMode);
}

// Needs both tests, since a crate is not dead either, yet has no character or vehicle behind it.
bool sliceCutter::isLiving(Ref<SceneObject> obj) {
    return applyDamage::getCharacterOrVehicle(obj) && !applyDamage::checkIfDead(obj);
}

// True means that the caller still has to make the cut; false means that the object has been dealt
// with. The surface is written in both cases and may be null after false.
bool sliceCutter::cutOrTreat(Ref<SceneObject> obj, const sliceCutSettings& settings, Ref<surfaceToSlice>& surface,
                             const std::function<sliceCutPlacement()>& placement) {
    surface = findSurface(obj, settings.showDebugPrint);
    const sliceOutcome outcome = outcomeFor(surface, settings.minDelayToSliceSameObject, settings.showDebugPrint);
    if (!surface && settings.showDebugPrint) Log::debug("Surface to slice not found on {}", obj->name());
    switch (outcome) {
        case sliceOutcome::cut: return true;
        case sliceOutcome::damageAndPush: {
            // Built once, so that damage and push work from the same placement.
            const sliceCutPlacement where = placement();
            damage(obj, settings, where);
            pushWhenAllowed(obj, settings, where.pushDirection);
            return false;
        }
        case sliceOutcome::damageOnly: damage(obj, settings, placement()); return false;
        case sliceOutcome::nothing: return false;
    }
    return false;
}

// The cutting is left to the surface's mainSimpleSliceSystem, and the result tells whether there
// was one. The cut event follows either way; slow motion depends on the caller.
bool sliceCutter::cutDeadBody(surfaceToSlice& surface, Ref<SceneObject> obj, Ref<Collider> objectCollider,
                              Vec3 slicePosition, const sliceCutSettings& settings, const sliceCutPlacement& placement,
                              bool slowTime) {
    const bool handedOver = static_cast<bool>(surface.mainSimpleSliceSystem);
    if (handedOver) {
        const Ref<Rigidbody> body = obj->getComponent<Rigidbody>();
        // Read ahead of the hand-over, because the slice may change the body. An object without a
        // body hands on a zero speed.
        const Vec3 lastSpeed = body ? body->velocity() : Vec3{};
        surface.mainSimpleSliceSystem->activateSlice(objectCollider, placement.planeNormal, placement.planeCentre,
                                                     slicePosition, settings.updateLastObjectSpeed, lastSpeed);
    }
    surface.checkEventOnCut();
    if (slowTime) surface.checkTimeBulletOnCut();
    return handedOver;
}

// The steps depend on their order: the mesh is split while the object is still active, its
// velocity is read before it is switched off, and it is destroyed only after the pieces have been
// set up. The object must be set; remembered may be null.
bool sliceCutter::cutObject(surfaceToSlice& surface, Ref<SceneObject> obj, Shared<Material> material,
                            const sliceCutSettings& settings, const sliceCutPlacement& placement,
                            List<Ref<SceneObject>>* remembered) {
    bool objectSliced = false;
    Ref<SceneObject> object1;
    Ref<SceneObject> object2;
    sliceSystemUtils::sliceObject(placement.cutOrigin, obj, placement.cutNormal, std::move(material), objectSliced,
                                  object1, object2);
    const Vec3 position = obj->transform().position();
    const Quat rotation = obj->transform().rotation();
    const Ref<Transform> parent = obj->transform().parent();
    // A plane that misses the mesh ends here, before events, slow motion or changes to the object.
    if (!objectSliced) return false;

    surface.checkEventOnCut();
    surface.checkTimeBulletOnCut();

    const Ref<Rigidbody> wholeBody = obj->getComponent<Rigidbody>();
    // Read before the object leaves the physics, which stops its body.
    const Vec3 lastSpeed = wholeBody ? wholeBody->velocity() : Vec3{};
    // The object goes out of the physics at once, so that its colliders do not push at the pieces until it is gone.
    obj->setActive(false);

    // The surface's own force, when switched on, replaces the one in the settings, even if it is
    // 0.
    const float force = surface.useCustomForceAmount ? surface.customForceAmount : settings.forceToApplyToCutPart;
    // Gives the piece a body if it has none. The blast starts at the cut itself, so pieces on
    // opposite sides of it are driven apart.
    const auto blast = [&](SceneObject& piece) {
        Rigidbody& body = piece.getOrAddComponent<Rigidbody>();
        body.addExplosionForce(force, placement.cutOrigin, settings.forceRadius, settings.forceUp, settings.forceMode);
    };
    for (const Ref<SceneObject>& piece : {object1, object2}) {
        // The pose is set after the parent, so that it has the last word on where the piece lies.
        if (parent) piece->transform().setParent(parent);
        piece->transform().setPose(position, rotation);
        // With a surface of its own a piece can be found by findSurface and cut again.
        surfaceToSlice& pieceSurface = piece->addComponent<surfaceToSlice>();
        surface.copySurfaceInfo(Ref(pieceSurface));
    }

    // One reason is enough for two moving pieces: the whole object had a body, or either setting
    // asks for them.
    if (wholeBody || settings.activateRigidbodiesOnNewObjects || settings.addRigidbodyToBothSlicedObjects) {
        for (const Ref<SceneObject>& piece : {object1, object2}) {
            Rigidbody& body = piece->getOrAddComponent<Rigidbody>();
            // The old velocity is set first and the blast adds to it. An object at rest, or one
            // without a body, has nothing to pass on.
            if (settings.updateLastObjectSpeed && settings.piecesKeepObjectSpeed && lastSpeed != Vec3{})
                body.setVelocity(lastSpeed);
            blast(*piece);
        }
    } else {
        // Without bodies only one piece flies off: the one whose centre lies farther from the
        // object's origin. For a post with its origin at the foot and piece centres 0.5 and 2
        // above it, the squares are 0.25 and 4, so the top gets a body and the stump stays put. On
        // a tie the first piece goes.
        const float first = (pieceCentre(*object1) - position).lengthSquared();
        const float second = (pieceCentre(*object2) - position).lengthSquared();
        blast(second > first ? *object2 : *object1);
    }

    // Done for both pieces, also for the one left without a body, so that the standing part still
    // has a collider.
    for (const Ref<SceneObject>& piece : {object1, object2}) {
        if (surface.useBoxCollider)
            piece->addComponent<BoxCollider>([](BoxCollider& box) { box.fit = true; });
        else
            piece->addComponent<MeshCollider>([](MeshCollider& collider) { collider.setConvex(true); });
        if (surface.setNewLayerOnCut) piece->setLayer(Layers::named(surface.newLayerOnCut));
        if (surface.setNewTagOnCut) piece->setTag(surface.newTagOnCut);
        // The list may carry over pieces from earlier calls, so a piece is added only if it is not
        // there yet.
        if (remembered && !remembered->contains(piece)) remembered->add(piece);
    }

    // Otherwise the object stays in the scene, inactive, and is left to the caller.
    if (settings.destroyCutObject) destroy(obj);
    return true;
}

// Measures to the collider's transform, not to its surface. Colliders that do not belong to a
// character are passed over, and the result is null if none is left.
Ref<Collider> sliceCutter::nearestBodyPart(const List<Ref<Collider>>& colliders, Vec3 position) {
    Ref<Collider> nearest;
    float nearestDistance = farthestBodyPart;
    for (const Ref<Collider>& collider : colliders) {
        if (!collider || !applyDamage::isCharacter(Ref(collider->object()))) continue;
        const float distance = (collider->transform().position() - position).length();
        // Strictly less, so of two parts at the same distance the first in the list wins, and one
        // at exactly 1000 is not taken.
        if (distance < nearestDistance) {
            nearest = collider;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The object is switched off but not destroyed, which leaves its removal to the caller. If no
// pieces come back it stays active and the empty list is returned.
List<Ref<SceneObject>> sliceCutter::shatterIntoPieces(Ref<SceneObject> obj, Vec3 position,
                                                      const shatterPieceSettings& settings) {
    List<Ref<SceneObject>> pieces = sliceSystemUtils::shatterObject(obj, position, settings.crossSectionMaterial, true);
    if (pieces.empty()) return pieces;
    // Out of the physics at once, so that its colliders do not push at the pieces until it is gone.
    obj->setActive(false);
    for (const Ref<SceneObject>& piece : pieces) {
        piece->addComponent<MeshCollider>([](MeshCollider& collider) { collider.setConvex(true); });
        Rigidbody& body = piece->getOrAddComponent<Rigidbody>();
        // Without this the pieces still get bodies, just no blast to drive them outward.
        if (settings.applyForceOnShatter)
            body.addExplosionForce(settings.forceToApplyToCutPart, position, projectileBlastRadius,
                                   projectileBlastUpward, settings.forceMode);
        // Only the cut face material is set on the new surface; the original's other surface
        // settings are not carried over as they are in cutObject.
        if (settings.addSliceComponentToPieces)
            piece->addComponent<surfaceToSlice>().crossSectionMaterial = settings.crossSectionMaterial;
    }
    return pieces;
}

}  // namespace Velmora
