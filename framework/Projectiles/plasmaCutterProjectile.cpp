/*
 * Handles the hits of a shot that cuts. checkObjectDetected takes a hit and passes it to
 * processObject, which asks sliceCutter whether the object is to be cut, and sliceCurrentObject
 * then picks the way: body cut, shatter or mesh cut. A living character goes through
 * processCharacter, which kills it and sends one body part back into processObject as part of a
 * dead body. cutSettings and cutPlacement gather what sliceCutter needs, afresh for each use. The
 * cut count and the remembered pieces last for the whole flight, until resetProjectile.
 */
#include "framework/Projectiles/plasmaCutterProjectile.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Health/applyDamage.h"
#include "framework/Weapons/Slice/surfaceToSlice.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float blastRadius = 10;  ///< Of the blast that pushes pieces apart.
constexpr float blastUpward = 1;

}  // namespace

// Leaves shatterObjectActive as it is, so a reused shot keeps the last mode until it is set again.
void plasmaCutterProjectile::resetProjectile() {
    projectileSystem::resetProjectile();
    currentNumberOfCuts = 0;
    objectsDetected.clear();
}

void plasmaCutterProjectile::setProjectileSpecialActionActiveState(bool state) {
    shatterObjectActive = state;
}

void plasmaCutterProjectile::setShatterObjectActiveState(bool state) {
    shatterObjectActive = state;
}

Vec3 plasmaCutterProjectile::cutPosition() const {
    return cutPositionTransform ? cutPositionTransform->position() : transform().position();
}

Transform& plasmaCutterProjectile::cutDirection() const {
    return cutDirectionTransform ? *cutDirectionTransform : transform();
}

void plasmaCutterProjectile::checkObjectDetected(Ref<Collider> col) {
    if (!col || !canActivateEffect(col)) return;
    // Each hit may shatter once, so the mark of the previous hit has to go before processObject
    // runs.
    objectShattered = false;
    if (const Shared<projectileInfo> info = currentProjectileInfo; info && info->impactAudioElement.clip) {
        info->impactAudioElement.audioSource = getComponent<AudioSource>();
        Audio::AudioPlayer::PlayOneShot(&info->impactAudioElement, Ref(object()), 1);
    }

    objectToDamage = Ref(col->object());
    processObject(objectToDamage, col, cutPosition());

    // Checked after the cut, so the current hit is already counted. With useCutLimit on, a
    // cutLimit of 3 and one count per hit, the shot flies on at 1 and 2 and stops at 3. With a
    // cutLimit of 0 it stops at the first hit.
    if (cutMultipleTimesActive && currentNumberOfCuts < cutLimit) return;
    projectileUsed = true;
    // The body is frozen and the shot marked used before removal. A pooled shot is reset inside
    // destroyProjectile, which clears these flags and makes the body non-kinematic again.
    if (const Ref<Rigidbody> body = object().getComponent<Rigidbody>()) body->setKinematic(true);
    projectilePaused = true;
    destroyProjectile();
}

void plasmaCutterProjectile::processObject(Ref<SceneObject> objectToCheck, Ref<Collider> objectCollider,
                                           Vec3 slicePosition) {
    if (!objectToCheck) return;
    // A shot that flies on would otherwise meet its own fresh pieces and cut them again.
    if (cutMultipleTimesActive && objectsDetected.contains(objectToCheck)) return;

    const sliceCutSettings settings = cutSettings();
    // The placement goes in as a function, so it is worked out only if the cutter asks for it.
    // Going on needs currentSurfaceToSlice to be set, since the material is taken from it next.
    if (!sliceCutter::cutOrTreat(objectToCheck, settings, currentSurfaceToSlice, [this] { return cutPlacement(); }))
        return;
    sliceCurrentObject(objectToCheck, objectCollider, sliceCutter::cutMaterial(*currentSurfaceToSlice, settings),
                       slicePosition);
}

void plasmaCutterProjectile::sliceCurrentObject(Ref<SceneObject> objectToCheck, Ref<Collider> objectCollider,
                                                Shared<Material> crossSectionMaterial, Vec3 slicePosition) {
    const Ref<surfaceToSlice> surface = currentSurfaceToSlice;
    if (!surface) return;
    // Counted before the way of cutting is chosen. A living character can therefore count twice:
    // once here, and once more when its body part comes back through processObject.
    if (useCutLimit) ++currentNumberOfCuts;

    if (surface->objectIsCharacter) {
        // Only a living character takes the detour through processCharacter. On the way back it is
        // dead and falls through to cutDeadBody, which ends the recursion.
        if (sliceCutter::isLiving(objectToCheck)) {
            processCharacter(objectToCheck);
            return;
        }
        sliceCutter::cutDeadBody(*surface, objectToCheck, objectCollider, slicePosition, cutSettings(), cutPlacement(),
                                 true);
        return;
    }
    if (shatterObjectActive) {
        shatterObject(objectToCheck, std::move(crossSectionMaterial));
        return;
    }
    sliceCutPlacement placement = cutPlacement();
    placement.cutOrigin = transform().position();
    placement.cutNormal = cutDirection().up();
    // Pieces are collected only for a shot that flies on; one that stops after this hit has no use
    // for the list.
    sliceCutter::cutObject(*surface, objectToCheck, std::move(crossSectionMaterial), cutSettings(), placement,
                           cutMultipleTimesActive ? &objectsDetected : nullptr);
}

void plasmaCutterProjectile::checkForceToApplyOnObject(Ref<SceneObject> objectToDamage) {
    sliceCutter::push(objectToDamage, cutSettings(), cutDirection().forward());
}

void plasmaCutterProjectile::processCharacter(Ref<SceneObject> currentCharacter) {
    // The character is knocked down first, then the box is searched and the nearest body part
    // chosen. If no part is found, the character is pushed but not killed.
    applyDamage::pushCharacterWithoutForce(currentCharacter);
    const Vec3 position = cutPosition();
    const LayerMask layers = currentProjectileInfo ? currentProjectileInfo->targetToDamageLayer : LayerMask{};
    const List<Ref<Collider>> hits =
        Physics::overlapBox(position, cutOverlapBoxSize, cutDirection().rotation(), layers);
    const Ref<Collider> winner = sliceCutter::nearestBodyPart(hits, position);
    if (!winner) return;
    if (currentCharacter) {
        applyDamage::killCharacter(currentCharacter);
        // The body part belongs to the character: cut while it still lives, it would come straight back here.
        if (!applyDamage::checkIfDead(currentCharacter)) return;
    }
    processObject(Ref(winner->object()), winner, position);
}

void plasmaCutterProjectile::shatterObject(Ref<SceneObject> objectToCheck, Shared<Material> crossSectionMaterial) {
    if (objectShattered) return;
    // Taken out of its parent before the first pass, so the object breaks as one that stands
    // alone.
    objectToCheck->transform().setParent(nullptr);
    objectsToShatter = {objectToCheck};
    // Each pass works on what the one before left. If every object breaks in two, three passes
    // turn 1 object into 2, 4 and then 8.
    for (int pass = 0; pass < shatterAmount; ++pass) randomShatter(crossSectionMaterial);
    objectShattered = true;
}

void plasmaCutterProjectile::randomShatter(Shared<Material> crossSectionMaterial) {
    // Walks a copy, because the loop changes objectsToShatter. New pieces thus wait for the next
    // pass instead of being broken again in this one.
    const List<Ref<SceneObject>> pass = objectsToShatter;
    for (const Ref<SceneObject>& candidate : pass) {
        const std::optional<List<Ref<SceneObject>>> pieces = randomShatterSingle(candidate, crossSectionMaterial);
        if (!pieces) continue;
        objectsToShatter.remove(candidate);
        for (const Ref<SceneObject>& piece : *pieces) objectsToShatter.add(piece);
    }
}

std::optional<List<Ref<SceneObject>>> plasmaCutterProjectile::randomShatterSingle(
    Ref<SceneObject> objectToShatter, Shared<Material> crossSectionMaterial) {
    if (!objectToShatter) return std::nullopt;
    List<Ref<SceneObject>> pieces =
        sliceCutter::shatterIntoPieces(objectToShatter, objectToShatter->transform().position(),
                                       {.crossSectionMaterial = std::move(crossSectionMaterial),
                                        .applyForceOnShatter = applyForceOnShatter,
                                        .forceToApplyToCutPart = forceToApplyToCutPart,
                                        .forceMode = forceMode,
                                        .addSliceComponentToPieces = addSliceComponentToPieces});
    // The cutter answers nothing broken with no pieces: the object stays on the list, as one that gave no answer.
    if (pieces.empty()) return std::nullopt;
    return pieces;
}

sliceCutSettings plasmaCutterProjectile::cutSettings() const {
    const Shared<projectileInfo>& info = currentProjectileInfo;
    // Starts from the fields that this class shares with the cutter's settings; the lines below
    // then set the values that are fixed for this projectile or come from its current record.
    sliceCutSettings settings = sliceCutter::settingsOf(*this);
    settings.projectile = Ref(object());
    settings.owner = info ? info->owner : nullptr;
    settings.forceRadius = blastRadius;
    settings.forceUp = blastUpward;
    settings.addRigidbodyToBothSlicedObjects = addRigidbodyToBothSlicedObjects;
    settings.piecesKeepObjectSpeed = false;
    settings.destroyCutObject = false;
    settings.showDebugPrint = false;
    return settings;
}

sliceCutPlacement plasmaCutterProjectile::cutPlacement() {
    // A plane point that is not set counts as the world origin.
    const Vec3 p1 = planeDefiner1 ? planeDefiner1->position() : Vec3{};
    const Vec3 p2 = planeDefiner2 ? planeDefiner2->position() : Vec3{};
    const Vec3 p3 = planeDefiner3 ? planeDefiner3->position() : Vec3{};
    positionInWorldSpace = (p1 + p2 + p3) / 3;
    // The order of the three points decides which way the normal faces. For (0,0,0), (1,0,0) and
    // (0,0,1) it is (0,-1,0); swapping the last two gives (0,1,0). Its length is twice the area of
    // the triangle.
    normalInWorldSpace = cross(p2 - p1, p3 - p1);
    // Damage is placed at the cut position and runs against its forward axis, while the mesh cut
    // goes through the projectile's own position. The two differ when cutPositionTransform is set.
    const Transform& position = cutPositionTransform ? *cutPositionTransform : transform();
    return {.damagePosition = position.position(),
            .damageDirection = -position.forward(),
            .pushDirection = cutDirection().forward(),
            .cutOrigin = transform().position(),
            .cutNormal = cutDirection().up(),
            .planeCentre = positionInWorldSpace,
            .planeNormal = normalInWorldSpace};
}

}  // namespace Velmora
