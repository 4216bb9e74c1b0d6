/*
 * Sets off a barrel after a fast enough collision or on a call from outside, at once or after a
 * delay. The routes meet in `explodeBarrel`, which hides the intact barrel, hands the blast to
 * `applyDamage`, spawns the broken copy, kills the barrel's own health and starts the timed
 * removal. The `exploded` flag lets this happen once, and `rendererParts` carries the pieces'
 * materials from the burst to the removal.
 */
#include "framework/Health/explosiveBarrel.h"

#include "engine/Audio/AudioSource.h"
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

explosiveBarrel::explosiveBarrel()
    : forceModeToBarrelPieces(ForceMode::Impulse), explosionForceMode(ForceMode::Force) {}

// Looked up on first use and kept, so a body given through `setBarrelRigidbody` wins. Null when
// there is none, which callers test for.
Ref<Rigidbody> explosiveBarrel::getBarrelRigidbody() {
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    return mainRigidbody;
}

// `canExplode` is tested here alone: it bars collisions, not direct calls of `explodeBarrel`.
void explosiveBarrel::onCollisionEnter(const Collision& collision) {
    if (!canExplode || exploded) return;
    const float impactSpeed = collision.relativeVelocity.length();
    if (showDebugPrint) Log::debug("Collision velocity {}", impactSpeed);
    const Ref<Rigidbody> body = getBarrelRigidbody();
    // Either speed is enough, and it has to be above the limit: with a limit of 10, a knock at 10
    // does nothing and one at 10.5 sets the barrel off.
    if (impactSpeed > minVelocityToExplode || (body && body->velocity().length() > minVelocityToExplode))
        explodeBarrel();
}

void explosiveBarrel::waitToExplode() {
    if (explosionDelay > 0) {
        // Further calls during the wait start further countdowns; the first to end explodes, and
        // `exploded` turns the others away.
        start(explodeLater());
        return;
    }
    explodeBarrel();
}

Routine explosiveBarrel::explodeLater() {
    co_await seconds(explosionDelay);
    explodeBarrel();
}

void explosiveBarrel::explodeBarrel() {
    if (exploded) return;
    // Marked before the receiver dies, so that its death event, which calls this again, finds it done.
    exploded = true;
    // Must be settled before `explode`, which passes the owner on.
    if (!barrelOwner) barrelOwner = Ref(object());
    // The collider goes before the pieces appear in the same place, or they would spawn inside it.
    hideIntactBarrel();
    chooseTransparentShader();
    explode();
    if (explosionParticles)
        instantiate(explosionParticles, transform().position(), transform().rotation(), Ref(transform()));
    if (breakInPieces) burstIntoPieces();
    // After a collision the barrel's health may still be alive; after a death event it is already
    // dead and is left alone.
    if (!applyDamage::checkIfDead(Ref(object()))) applyDamage::killCharacter(Ref(object()));
    // Comes after the burst, which fills `rendererParts`.
    restart(removal, brokenPieces::removeWhenFaded(object(), timeToRemove, fadeBrokenPieces, removeBrokenPiecesEnabled,
                                                   rendererParts));
    VLM_Utils::checkDropObject(Ref(object()));
}

void explosiveBarrel::hideIntactBarrel() {
    if (const Ref<Collider> collider = getComponent<Collider>()) collider->setEnabled(false);
    if (const Ref<MeshRenderer> renderer = getComponent<MeshRenderer>()) renderer->setEnabled(false);
    if (const Ref<Rigidbody> body = getBarrelRigidbody()) body->setKinematic(true);
}

// A custom shader wins, then a name that is already set, then the default name, and last the
// fallback of `brokenPieces`.
void explosiveBarrel::chooseTransparentShader() {
    if (!fadeBrokenPieces) return;
    if (useCustomShader)
        transparentShader = customShader;
    else if (transparentShader.empty())
        transparentShader = defaultShaderName.empty() ? brokenPieces::defaultTransparentShaderName : defaultShaderName;
}

void explosiveBarrel::explode() {
    applyDamage::setExplosion(ownedPropExplosion(*this, barrelOwner, canDamageToExplosiveBarrelOwner));
}

// The explosion sound plays through the pieces' audio source, so without a template there is no
// sound either.
void explosiveBarrel::burstIntoPieces() {
    if (!brokenBarrel) return;
    const Ref<SceneObject> pieces =
        instantiate(brokenBarrel, transform().position(), transform().rotation(), Ref(transform()));
    pieces->transform().setLocalScale(transform().localScale());
    pieces->setActive(true);
    if (explosionSound) explosionAudioElement.clip = explosionSound;
    explosionAudioElement.audioSource = pieces->getComponent<AudioSource>();
    Audio::AudioPlayer::PlayOneShot(&explosionAudioElement, pieces, 1);

    for (const Ref<MeshRenderer>& renderer : pieces->getComponentsInChildren<MeshRenderer>()) {
        SceneObject& piece = renderer->object();
        Rigidbody& body = piece.getOrAddComponent<Rigidbody>();
        if (!piece.getComponent<Collider>()) piece.addComponent<BoxCollider>().fitToMeshes();
        // The centre is the piece's own position, not the barrel's, so a piece far from the middle
        // is pushed no less.
        body.addExplosionForce(explosionForceToBarrelPieces, piece.transform().position(),
                               explosionRadiusToBarrelPieces, 1, forceModeToBarrelPieces);
        if (fadeBrokenPieces) brokenPieces::makeTransparent(*renderer, rendererParts);
    }
}

}  // namespace Velmora
