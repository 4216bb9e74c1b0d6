#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
class AudioClip;
class Material;
class Rigidbody;
enum class ForceMode;
}  // namespace engine

namespace Velmora {

/// A barrel that explodes on a hard knock or when told to (usually by its `health` dying), hurting and pushing
/// everything around it, and bursts into pieces that fade away.
class explosiveBarrel : public engine::Component {
public:
    // The pieces.
    bool breakInPieces = false;
    Ref<SceneObject> brokenBarrel;  ///< Template of the pieces.
    float explosionForceToBarrelPieces = 5;
    float explosionRadiusToBarrelPieces = 30;  ///< Metres.
    engine::ForceMode forceModeToBarrelPieces;  ///< An impulse unless set.
    Ref<SceneObject> explosionParticles;  ///< Effect template.

    // The explosion.
    bool canExplode = true;
    bool canDamageToExplosiveBarrelOwner = true;
    float explosionDamage = 0;
    bool ignoreShield = false;
    float damageRadius = 0;  ///< Metres.
    float minVelocityToExplode = 0;  ///< Metres a second of an impact.
    float explosionDelay = 0;  ///< Seconds that `waitToExplode` waits.
    float explosionForce = 300;
    int damageTypeID = -1;  ///< -1 for none.
    bool pushCharacters = true;
    bool killObjectsInRadius = false;
    engine::ForceMode explosionForceMode;  ///< A plain force unless set.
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
    Ref<SceneObject> barrelOwner;  ///< Who set it off; the barrel itself when none is set.

    // Sound and removal.
    Shared<engine::AudioClip> explosionSound;
    Audio::AudioElement explosionAudioElement;  ///< Played through the pieces' audio source.
    bool fadeBrokenPieces = true;
    bool removeBrokenPiecesEnabled = true;
    float timeToRemove = 3;  ///< Seconds before the pieces start to fade.
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";
    bool useCustomShader = false;
    std::string customShader;
    std::string transparentShader;  ///< The shader of fading pieces; found by name when empty.
    bool showDebugPrint = false;
    bool showGizmo = false;  ///< The damage radius, in yellow, in an editor.

    // Run-time state.
    bool exploded = false;
    Ref<engine::Rigidbody> mainRigidbody;
    List<Shared<engine::Material>> rendererParts;

    explosiveBarrel();

    void explodeBarrel();
    /// After `explosionDelay` seconds when that is above 0, otherwise at once.
    void waitToExplode();
    void canExplodeState(bool state) { canExplode = state; }
    void setExplosiveBarrelOwner(Ref<SceneObject> newOwner) { barrelOwner = newOwner; }
    void setExplosionValues(float force, float radius) {
        explosionForce = force;
        damageRadius = radius;
    }
    void setBarrelRigidbody(Ref<engine::Rigidbody> body) { mainRigidbody = body; }
    /// The object's own when none is set.
    Ref<engine::Rigidbody> getBarrelRigidbody();

protected:
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    void hideIntactBarrel();
    void chooseTransparentShader();
    void explode();
    void burstIntoPieces();
    Routine explodeLater();

    RoutineHandle removal;
};

}  // namespace Velmora
