/*
 * A break starts from a hard enough collision, a delayed call or a direct one, and each route ends
 * in activateBreakObject, which the broken flag lets through once until fixBrokenObject clears it.
 * That method hides the intact object, sets off the explosion and effects, releases the pieces and
 * kills the object if it still lives. letPiecesFly fills piecesLit and hands rendererParts to be
 * filled, and the fadePieces coroutine works on both lists, so the pieces must be out before the
 * fade starts.
 */
#include "framework/Health/simpleBreakObject.h"

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/brokenPieces.h"
#include "framework/Health/propExplosion.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

simpleBreakObject::simpleBreakObject() : forceModeToPieces(ForceMode::Impulse), explosionForceMode(ForceMode::Force) {}

void simpleBreakObject::onCreate() {
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
}

void simpleBreakObject::onCollisionEnter(const Collision&) {
    if (!canBreakWithCollisionsEnabled || !mainRigidbody || canBreakStatePaused || broken) return;
    if (mainRigidbody->velocity().length() > minVelocityToBreak) activateBreakObject();
}

// While the delay runs, broken is still false, so a collision can break the object first; the
// delayed call then returns without effect unless a repair came in between.
void simpleBreakObject::waitToBreak() {
    if (explosionDelay > 0) {
        start(breakLater());
        return;
    }
    activateBreakObject();
}

Routine simpleBreakObject::breakLater() {
    co_await seconds(explosionDelay);
    activateBreakObject();
}

void simpleBreakObject::activateBreakObject() {
    if (!breakObjectEnabled || broken) return;
    // Marked before the receiver dies, so that its death event, which calls this again, finds it done.
    broken = true;
    // Has to come before explodeAround, which passes the owner on. The default is stored, so it
    // also holds for later breaks.
    if (!objectOwner) objectOwner = Ref(object());
    if (disableMainObject) hideIntactObject(true);
    if (!objectIsKinematic && mainRigidbody) mainRigidbody->setKinematic(true);
    if (fadePiecesEnabled && transparentShader.empty())
        transparentShader = defaultShaderName.empty() ? brokenPieces::defaultTransparentShaderName : defaultShaderName;
    if (useExplosionAroundEnabled) explodeAround();

    if (explosionParticles)
        instantiate(explosionParticles, transform().position(), transform().rotation(), Ref(transform()));
    if (explosionSound) explosionAudioElement.clip = explosionSound;
    if (mainAudioSource) explosionAudioElement.audioSource = mainAudioSource;
    Audio::AudioPlayer::PlayOneShot(&explosionAudioElement, Ref(object()), 1);

    piecesLit.clear();
    if (breakInPieces) letPiecesFly();
    // An object broken by its own death is already dead here; one broken by a knock still has to
    // be killed.
    if (!applyDamage::checkIfDead(Ref(object()))) applyDamage::killCharacter(Ref(object()));
    if (useEventOnObjectBroken) eventOnObjectBroken();

    // fadePieces loops only while this is set, so it must be true before the coroutine is started.
    fadeInProcess = true;
    currentTimeToRemovePieces = timeToRemovePieces;
    if (fadePiecesEnabled) restart(fading, fadePieces());
    VLM_Utils::checkDropObject(Ref(object()));
}

void simpleBreakObject::hideIntactObject(bool hidden) {
    if (disableMainObjectMesh) {
        if (const Ref<Collider> collider = getComponent<Collider>()) collider->setEnabled(!hidden);
        if (const Ref<MeshRenderer> renderer = getComponent<MeshRenderer>()) renderer->setEnabled(!hidden);
    } else if (mainObjectToDisable) {
        mainObjectToDisable->setActive(!hidden);
    }
}

void simpleBreakObject::explodeAround() {
    applyDamage::setExplosion(ownedPropExplosion(*this, objectOwner, canDamageToObjectOwner));
}

void simpleBreakObject::letPiecesFly() {
    if (!brokenObjectPiecesParent) return;
    Ref<SceneObject> pieces = brokenObjectPiecesParent;
    if (spawnBrokenObjectPiecesEnabled)
        pieces = instantiate(brokenObjectPiecesParent, transform().position(), transform().rotation());
    pieces->setActive(true);
    pieces->transform().setParent(removePiecesParent ? nullptr : Ref(transform()));

    for (const Ref<MeshRenderer>& renderer : pieces->getComponentsInChildren<MeshRenderer>()) {
        SceneObject& piece = renderer->object();
        Rigidbody& body = piece.getOrAddComponent<Rigidbody>();
        if (!piece.getComponent<Collider>()) piece.addComponent<BoxCollider>().fitToMeshes();
        // The force is centred on each piece's own position, not on a point shared by them all.
        body.addExplosionForce(explosionForceToPieces, piece.transform().position(), explosionRadiusToPieces, 1,
                               forceModeToPieces);
        if (fadePiecesEnabled) brokenPieces::makeTransparent(*renderer, rendererParts);
        piecesLit.add(Ref(piece));
    }
}

// Counts in physics steps. With the default 3 seconds and a step of 0.02, about 150 steps pass
// before the fade begins; each later step hands 0.02 / 5 = 0.004 to brokenPieces::fade until that
// reports the end.
Routine simpleBreakObject::fadePieces() {
    while (fadeInProcess) {
        co_await afterPhysicsStep();
        if (currentTimeToRemovePieces > 0) {
            currentTimeToRemovePieces -= Time::physicsStep();
            continue;
        }
        if (!brokenPieces::fade(rendererParts, Time::physicsStep() / fadePiecesSpeed)) continue;
        if (destroyObjectAfterFade)
            destroy(Ref(object()));
        else
            fadeInProcess = false;
        if (destroyFadedPieces)
            for (const Ref<SceneObject>& piece : piecesLit)
                if (piece) destroy(piece);
        co_return;
    }
}

void simpleBreakObject::stopUpdateCoroutine() {
    fading.stop();
}

// Puts the body back to its resting kinematic state and allows another break. Pieces already out
// are left alone, and a running fade goes on.
void simpleBreakObject::fixBrokenObject() {
    hideIntactObject(false);
    if (mainRigidbody) mainRigidbody->setKinematic(objectIsKinematic);
    broken = false;
}

}  // namespace Velmora
