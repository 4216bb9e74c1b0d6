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

class mapObjectInformation;

/// An object whose own meshes fly apart and fade when it is destroyed (usually by its `health` dying), with an
/// optional explosion; the object goes once the pieces are clear.
class destroyableObject : public engine::Component {
public:
    bool explosionEnabled = true;  ///< `destroyObject` works only when set.

    // Effects.
    Ref<SceneObject> destroyedParticles;  ///< Effect template, made a child of the object.
    Shared<engine::AudioClip> destroyedSound;
    Audio::AudioElement destroyedAudioElement;
    Ref<engine::AudioSource> destroyedSource;

    // The explosion.
    bool useExplosionForceWhenDestroyed = false;
    Ref<Transform> explosionCenter;  ///< The object's own transform unless set.
    float explosionRadius = 0;  ///< Metres.
    float explosionForce = 0;
    float explosionDamage = 0;
    bool ignoreShield = false;
    int damageTypeID = -1;  ///< -1 for none.
    bool killObjectsInRadius = false;
    engine::ForceMode forceMode;  ///< A plain force unless set.
    bool applyExplosionForceToVehicles = true;
    float explosionForceToVehiclesMultiplier = 0.2f;
    bool pushCharactersOnExplosion = true;
    bool damageTargetOverTime = false;
    float damageOverTimeDelay = 0;
    float damageOverTimeDuration = 0;
    float damageOverTimeAmount = 0;
    float damageOverTimeRate = 0;
    bool damageOverTimeToDeath = false;
    bool userLayerMask = false;
    LayerMask layer;
    bool useRemoteEventOnObjectsFound = false;
    std::string removeEventName;

    // The thrown meshes.
    bool storeRendererParts = true;  ///< Throw the meshes apart and keep their materials for fading.
    bool fadePiecesEnabled = true;
    float timeToFadePieces = 0;  ///< Seconds before the fade starts.
    std::string transparentShader;  ///< The shader of fading pieces; found by name when empty.
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";
    bool disableColliders = true;  ///< Switch off the colliders of objects that draw nothing.
    bool destroyObjectAfterFacePieces = true;  ///< Remove the object once the pieces are gone.
    float meshesExplosionForce = 500;
    float meshesExplosionRadius = 50;  ///< Metres.
    engine::ForceMode meshesExplosionForceMode;  ///< A plain force unless set.
    bool useExtraParts = false;
    List<Ref<SceneObject>> extraParts;  ///< Further objects whose meshes are thrown too.

    bool useEventOnObjectDestroyed = false;
    CallbackList<> eventOnObjectDestroyed;
    bool useEventOnObjectBeforeDestroyed = false;
    CallbackList<> eventOnObjectBeforeDestroyed;

    Ref<engine::Rigidbody> mainRigidbody;  ///< The object's own when none is set.
    Ref<mapObjectInformation> mapInformationManager;  ///< The object's own when none is set.

    // Run-time state.
    bool destroyed = false;
    bool objectDisabled = false;
    List<Shared<engine::Material>> rendererParts;
    bool showGizmo = false;  ///< The explosion radius, in red, in an editor.

    destroyableObject();

    void destroyObject();

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void throwMeshesOf(SceneObject& root);
    void switchOffCollidersThatDrawNothing();
    void explode();
};

}  // namespace Velmora
