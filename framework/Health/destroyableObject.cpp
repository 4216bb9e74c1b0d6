/*
 * Breaks a prop apart on one call of `destroyObject`: effect and sound, its meshes thrown as loose
 * bodies, idle colliders switched off, then the events and an optional explosion. From the next
 * update, `onUpdate` waits, fades the materials gathered in `rendererParts` and removes the
 * object. The `destroyed` flag joins the two halves, as it turns away a second break-up and lets
 * the countdown run.
 */
#include "framework/Health/destroyableObject.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Layers.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/brokenPieces.h"
#include "framework/Health/propExplosion.h"
#include "framework/Map/mapObjectInformation.h"

namespace Velmora {

using namespace engine;

namespace {
/// Renderers on this layer belong to the scanner's view and are left as they are.
constexpr std::string_view scannerLayerName = "Scanner";
/// Thrown meshes are pushed as if the centre lay this much lower, so that they fly up as well as out.
constexpr float meshesUpwardModifier = 3;
}  // namespace

// The header declares `ForceMode` without its values, so these two defaults can't be given there.
destroyableObject::destroyableObject() : forceMode(ForceMode::Force), meshesExplosionForceMode(ForceMode::Force) {}

void destroyableObject::onCreate() {
    // A clip already in the audio element stays when no separate sound is set; its source is
    // overwritten either way.
    if (destroyedSound) destroyedAudioElement.clip = destroyedSound;
    if (destroyedSource)
        destroyedAudioElement.audioSource = destroyedSource;
    else
        destroyedAudioElement.audioSource = getComponent<AudioSource>();
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    if (!mapInformationManager) mapInformationManager = getComponent<mapObjectInformation>();
}

void destroyableObject::destroyObject() {
    if (!explosionEnabled || destroyed) return;
    // Marked first, so that a receiver's death event that calls this again finds it done.
    destroyed = true;
    if (destroyedParticles)
        instantiate(destroyedParticles, transform().position(), transform().rotation(), Ref(transform()));
    Audio::AudioPlayer::PlayOneShot(&destroyedAudioElement, Ref(object()), 1);

    // Has to come before the meshes are thrown: if the body's own object draws a mesh,
    // `throwMeshesOf` sets this same body free again.
    if (mainRigidbody) {
        mainRigidbody->setVelocity(Vec3::zero);
        mainRigidbody->setKinematic(true);
    }
    if (storeRendererParts) {
        if (fadePiecesEnabled && transparentShader.empty())
            transparentShader =
                defaultShaderName.empty() ? brokenPieces::defaultTransparentShaderName : defaultShaderName;
        throwMeshesOf(object());
        if (useExtraParts)
            for (const Ref<SceneObject>& part : extraParts)
                if (part) throwMeshesOf(*part);
    }
    // Runs after the throw, so the box colliders just added stay on, since they sit on objects
    // with a renderer.
    if (disableColliders) switchOffCollidersThatDrawNothing();

    if (mapInformationManager) mapInformationManager->removeMapObject();
    if (useEventOnObjectBeforeDestroyed) eventOnObjectBeforeDestroyed();
    if (useExplosionForceWhenDestroyed) explode();
    if (useEventOnObjectDestroyed) eventOnObjectDestroyed();
}

void destroyableObject::throwMeshesOf(SceneObject& root) {
    // Empty when the project has no such layer; then no piece is skipped for its layer.
    const std::optional<int> scannerLayer = Layers::find(scannerLayerName);
    for (const Ref<MeshRenderer>& renderer : root.getComponentsInChildren<MeshRenderer>()) {
        if (!renderer || !renderer->enabled()) continue;
        SceneObject& piece = renderer->object();
        if (scannerLayer && piece.layer() == *scannerLayer) continue;
        if (fadePiecesEnabled) brokenPieces::makeTransparent(*renderer, rendererParts);
        piece.setLayer(Layers::ignoreRaycast);
        // A body already on the piece may be kinematic, as the main one is by now, so it is
        // released before the push.
        Ref<Rigidbody> body = piece.getComponent<Rigidbody>();
        if (body) {
            body->setKinematic(false);
            body->setUseGravity(true);
        } else {
            body = Ref(piece.addComponent<Rigidbody>());
        }
        // Without a collider of its own the piece would fall through the ground.
        if (!piece.getComponent<Collider>()) piece.addComponent<BoxCollider>().fitToMeshes();
        // Extra parts are pushed from this object's position too, not from their own.
        body->addExplosionForce(meshesExplosionForce, transform().position(), meshesExplosionRadius,
                                meshesUpwardModifier, meshesExplosionForceMode);
    }
}

// The renderer must be on the collider's own object: a collider whose mesh hangs on a child counts
// as drawing nothing.
void destroyableObject::switchOffCollidersThatDrawNothing() {
    for (const Ref<Collider>& collider : getComponentsInChildren<Collider>())
        if (!collider->object().getComponent<Renderer>()) collider->setEnabled(false);
}

void destroyableObject::explode() {
    if (!explosionCenter) explosionCenter = Ref(transform());
    const Ref<SceneObject> self = Ref(object());
    explosionSettings explosion = propExplosion(*this);
    explosion.explosionPosition = explosionCenter->position();
    explosion.explosionRadius = explosionRadius;
    // As owner the object is the attacker of the hits; as projectile it makes a character with
    // several parts in range take the damage once.
    explosion.explosionOwner = self;
    explosion.projectile = self;
    explosion.pushCharacters = pushCharactersOnExplosion;
    explosion.forceMode = forceMode;
    explosion.explosionOwnerTransform = Ref(transform());
    explosion.remoteEventNameToActivate = removeEventName;
    applyDamage::setExplosion(explosion);
}

// With `timeToFadePieces` at 2 and frames of 0.5 seconds, four updates count down and the fifth
// starts the fade.
void destroyableObject::onUpdate() {
    if (!destroyed || !destroyObjectAfterFacePieces || objectDisabled) return;
    if (timeToFadePieces > 0) {
        timeToFadePieces -= Time::delta();
        return;
    }
    // With nothing to fade, the first two tests already decide and the object goes as soon as the
    // wait is over.
    if (!storeRendererParts || !fadePiecesEnabled ||
        brokenPieces::fade(rendererParts, Time::delta() / brokenPieces::fadeTime)) {
        // Keeps later updates from asking for the removal again.
        objectDisabled = true;
        destroy(Ref(object()));
    }
}

}  // namespace Velmora
