#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
class AudioClip;
class AudioSource;
class Material;
class Rigidbody;
enum class ForceMode;
}  // namespace engine

namespace Velmora {

/// An object that swaps itself for a set of pieces when it breaks (on a knock or when told to, usually by its
/// `health` dying), may explode around itself, lets the pieces fade, and can be repaired.
class simpleBreakObject : public engine::Component {
public:
    // When it may break.
    bool breakObjectEnabled = true;
    bool canBreakWithCollisionsEnabled = true;
    float minVelocityToBreak = 0;  ///< Metres a second of its own.
    bool canBreakStatePaused = false;

    // Effects.
    Shared<engine::AudioClip> explosionSound;
    Audio::AudioElement explosionAudioElement;
    Ref<engine::AudioSource> mainAudioSource;
    Ref<SceneObject> explosionParticles;  ///< Effect template.

    // The intact object.
    bool disableMainObject = false;
    bool disableMainObjectMesh = false;  ///< Hide its own collider and mesh, rather than `mainObjectToDisable`.
    Ref<SceneObject> mainObjectToDisable;
    bool objectIsKinematic = false;  ///< How its body rests, and is left again by a repair.
    Ref<engine::Rigidbody> mainRigidbody;  ///< The object's own when none is set.

    // The pieces.
    bool breakInPieces = false;
    Ref<SceneObject>
        brokenObjectPiecesParent;  ///< A switched-off child, or a template with `spawnBrokenObjectPiecesEnabled`.
    bool spawnBrokenObjectPiecesEnabled = false;
    bool removePiecesParent = false;  ///< Leave the pieces in the scene's root rather than under the object.
    float explosionForceToPieces = 5;
    float explosionRadiusToPieces = 30;  ///< Metres.
    engine::ForceMode forceModeToPieces;  ///< An impulse unless set.

    // Fading.
    bool fadePiecesEnabled = false;
    float fadePiecesSpeed = 5;  ///< Seconds from opaque to clear.
    float timeToRemovePieces = 3;  ///< Seconds before the fade starts.
    bool destroyObjectAfterFade = false;
    bool destroyFadedPieces = false;
    std::string transparentShader;  ///< The shader of fading pieces; found by name when empty.
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";

    // The explosion around it.
    bool useExplosionAroundEnabled = false;
    float explosionDamage = 0;
    bool ignoreShield = false;
    float damageRadius = 0;  ///< Metres.
    float explosionDelay = 0;  ///< Seconds that `waitToBreak` waits.
    bool canDamageToObjectOwner = false;
    int damageTypeID = -1;  ///< -1 for none.
    float explosionForce = 300;
    engine::ForceMode explosionForceMode;  ///< A plain force unless set.
    bool pushCharacters = true;
    bool killObjectsInRadius = false;
    bool userLayerMask = false;
    LayerMask layer;
    bool applyExplosionForceToVehicles = true;
    float explosionForceToVehiclesMultiplier = 0.2f;
    bool damageTargetOverTime = false;
    float damageOverTimeDelay = 0;
    float damageOverTimeDuration = 0;
    float damageOverTimeAmount = 0;
    float damageOverTimeRate = 0;
    bool damageOverTimeToDeath = false;
    bool useRemoteEventOnObjectsFound = false;
    std::string remoteEventName;
    Ref<SceneObject> objectOwner;  ///< Who broke it, and the explosion's owner; the object itself when none is set.

    bool useEventOnObjectBroken = false;
    CallbackList<> eventOnObjectBroken;

    // Run-time state.
    bool broken = false;
    bool fadeInProcess = false;
    List<Shared<engine::Material>> rendererParts;
    List<Ref<SceneObject>> piecesLit;
    float currentTimeToRemovePieces = 0;
    bool showGizmo = false;  ///< The damage radius, in yellow, in an editor.

    simpleBreakObject();

    void activateBreakObject();
    /// After `explosionDelay` seconds when that is above 0, otherwise at once.
    void waitToBreak();
    void fixBrokenObject();
    void setCanBreakStatePaused(bool state) { canBreakStatePaused = state; }
    void setObjectOwner(Ref<SceneObject> newOwner) { objectOwner = newOwner; }
    void setExplosionValues(float force, float radius) {
        explosionForce = force;
        damageRadius = radius;
    }
    /// Stops the fading.
    void stopUpdateCoroutine();

protected:
    /// Takes the object's own body when none is set.
    void onCreate() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    void hideIntactObject(bool hidden);
    void explodeAround();
    void letPiecesFly();
    Routine breakLater();
    Routine fadePieces();

    RoutineHandle fading;
};

}  // namespace Velmora
