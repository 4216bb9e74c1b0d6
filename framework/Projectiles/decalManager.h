#pragma once

#include <string>

#include "engine/Physics/RayHit.h"
#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace Velmora {

/// The scene's impact marks: one authored entry per kind of surface, with the sound, decal and particles of a
/// projectile hitting it. It also places projectiles' own scorch marks, sticks projectiles into surfaces, and keeps
/// "Decal Parent", under which marks, stuck projectiles and impact sounds live. Projectiles call its static
/// operations, which read a state shared by the whole program and copied from the manager when it starts.
class decalManager : public engine::Component {
public:
    /// One kind of surface. Its place in the list is its impact index.
    struct impactInfo {
        std::string name;  ///< Offered to `decalTypeInformation`.
        bool decalEnabled = true;  ///< The entry takes part at all.
        std::string surfaceName;  ///< A label; not read.
        Shared<engine::AudioClip> impactSound;
        Audio::AudioElement impactAudioElement;  ///< The impact sound as played.
        Ref<SceneObject> scorch;  ///< Template of the single decal.
        float scorchScale = 0;  ///< Scale factor of the placed decal.
        bool fadeScorch = false;
        float timeToFade = 0;  ///< Fade speed handed to the decal's fade component.
        Ref<SceneObject> impactParticles;  ///< Template of the single particle effect.
        bool useRandomImpactParticles = false;  ///< Picks from the list instead.
        List<Ref<SceneObject>> randomImpactParticlesList;
        bool useRandomScorch = false;  ///< Picks from the list instead.
        List<Ref<SceneObject>> randomScorchList;
        bool checkTerrain = false;  ///< Stands for a terrain texture.
        int terrainTextureIndex = 0;  ///< That texture's layer in the terrain.
        bool useNoise = true;  ///< Hits and steps on it make noise.
    };

    /// Impact index of no surface type.
    static constexpr int noSurface = -1;
    /// Impact index of a terrain, whose texture at the hit point picks the entry.
    static constexpr int terrainSurface = -2;

    // Settings.
    bool disableFullDecallSystem = false;  ///< No surface decals, sounds or particles at all. Content spells it so.
    bool decalsPlacedOnSurfacesEnabled = true;
    bool particlesPlacedOnSurfaceEnabled = true;
    bool soundsPlacedOnSurfaceEnabled = true;
    bool fadeDecals = false;  ///< Projectile scorch marks fade.
    float fadeSpeed = 0;
    List<impactInfo> impactListInfo;

    // What projectiles call; all read the shared state.
    static int checkIfHasDecalImpact(Ref<SceneObject> objectToCheck);
    /// Sound, decal and particles of the surface; true when its entry handled the impact.
    static bool setImpactDecal(int impactIndex, Ref<Transform> projectile, Ref<SceneObject> objectToDamage,
                               float projectileRayDistance, LayerMask projectileLayer, bool useSorch,
                               bool projectilesPoolEnabled);
    /// A projectile's own scorch mark; never on a character's body part.
    static void setScorch(Quat rotation, Ref<SceneObject> scorch, const engine::RayHit& hit,
                          Ref<SceneObject> objectDetected, bool projectilesPoolEnabled);
    /// A surface entry's decal.
    static void setScorchFromList(Quat rotation, Ref<SceneObject> scorch, const engine::RayHit& hit,
                                  Ref<SceneObject> objectDetected, float scorchScale, bool fadeScorch, float timeToFade,
                                  bool projectilesPoolEnabled);
    static void setScorchParent(Ref<Transform> hitTransform, Ref<SceneObject> decal, Vec3 impactPosition);
    /// Places and parents a sticking projectile; always true.
    static bool placeProjectileInSurface(Quat rotation, Ref<Transform> projectile, const engine::RayHit& hit,
                                         Ref<SceneObject> objectToDamage, bool attachToLimbs,
                                         bool ignoreSetProjectilePositionOnImpact);
    static void setImpactSoundParent(Ref<Transform> impactSound);
    /// The terrain layer with the largest share at the position (the first of equals; 0 when none has any).
    static int GetMainTexture(Vec3 position, Ref<SceneObject> terrain);
    /// Null until a manager starts.
    static Ref<Transform> decalParent();

    bool surfaceUseNoise(int surfaceIndex);
    /// Scene-setup hook: each entry's sound becomes the clip of its element.
    void InitializeAudioElements();

protected:
    void onCreate() override;

private:
    /// Spawns from the pool or copies a template at the pose.
    static Ref<SceneObject> spawnEffect(Ref<SceneObject> templateObject, Vec3 position, Quat rotation,
                                        bool projectilesPoolEnabled);
    static void placeDecal(Ref<SceneObject> decal, Quat rotation, const engine::RayHit& hit);
    static Ref<Transform> particlesParent(Ref<SceneObject> objectDetected);
};

}  // namespace Velmora
