/*
 * Breaks a crate once, from a collision or a direct call, and swaps it for a broken copy with
 * flying pieces. `breakCrate` hides the crate, spawns and pushes the pieces, makes sure its health
 * is dead, then starts the delayed removal. `rendererParts` links the steps: `throwPieces` fills
 * it and the removal routine fades what it holds.
 */
#include "framework/Health/crate.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/brokenPieces.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

// Set here because the header merely forward-declares `ForceMode` and cannot name its values.
crate::crate() : forceMode(ForceMode::Force) {}

Ref<Rigidbody> crate::getCrateRigidbody() {
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    return mainRigidbody;
}

void crate::onCollisionEnter(const Collision&) {
    if (!canBeBroken || broken) return;
    const Ref<Rigidbody> body = getCrateRigidbody();
    // The comparison is strict: with the default of 0 a crate at rest stays whole, while one with
    // any speed breaks.
    if (body && body->velocity().length() > minVelocityToBreak) breakCrate();
}

void crate::breakCrate() {
    if (broken) return;
    // Marked before the receiver dies, so that its death event, which calls this again, finds it done.
    broken = true;
    // The velocity is read before the body turns kinematic below, as the pieces inherit it.
    // Without a body it counts as zero.
    const Ref<Rigidbody> body = getCrateRigidbody();
    const Vec3 crateVelocity = body ? body->velocity() : Vec3();
    if (const Ref<Collider> collider = getComponent<Collider>()) collider->setEnabled(false);
    if (const Ref<MeshRenderer> renderer = getComponent<MeshRenderer>()) renderer->setEnabled(false);
    if (body) body->setKinematic(true);

    if (brokenCrate) {
        const Ref<SceneObject> brokenOne =
            instantiate(brokenCrate, transform().position(), transform().rotation(), Ref(transform()));
        brokenOne->transform().setLocalScale(transform().localScale());
        brokenOne->setActive(true);
        if (brokenSound) brokenAudioElement.clip = brokenSound;
        brokenAudioElement.audioSource = brokenOne->getComponent<AudioSource>();
        Audio::AudioPlayer::PlayOneShot(&brokenAudioElement, brokenOne, 1);
        chooseTransparentShader();
        throwPieces(*brokenOne, crateVelocity);
    }

    // A crate broken by its health dying is already dead here and is not killed twice.
    if (!applyDamage::checkIfDead(Ref(object()))) applyDamage::killCharacter(Ref(object()));
    // The routine takes these fields by reference, so changing them during the wait still has an
    // effect.
    restart(removal, brokenPieces::removeWhenFaded(object(), timeToRemove, fadeBrokenPieces, removeBrokenPiecesEnabled,
                                                   rendererParts));
    VLM_Utils::checkDropObject(Ref(object()));
}

void crate::chooseTransparentShader() {
    if (!fadeBrokenPieces) return;
    if (useCustomShader)
        transparentShader = customShader;
    else if (transparentShader.empty())
        transparentShader = defaultShaderName.empty() ? brokenPieces::defaultTransparentShaderName : defaultShaderName;
}

void crate::throwPieces(SceneObject& brokenOne, Vec3 crateVelocity) {
    const bool wasMovingFast = crateVelocity.length() > minVelocityToBreak;
    for (const Ref<MeshRenderer>& renderer : brokenOne.getComponentsInChildren<MeshRenderer>()) {
        SceneObject& piece = renderer->object();
        Rigidbody& body = piece.getOrAddComponent<Rigidbody>();
        if (!piece.getComponent<MeshCollider>()) piece.addComponent<MeshCollider>().setConvex(true);
        if (fadeBrokenPieces) brokenPieces::makeTransparent(*renderer, rendererParts);
        // At rest, with a `breakForce` of 10, a piece 0.5 to the right of the centre gets a push
        // of 5 to the right.
        const Vec3 push =
            wasMovingFast ? crateVelocity : breakForce * (piece.transform().position() - transform().position());
        body.addForce(push, forceMode);
    }
}

}  // namespace Velmora
