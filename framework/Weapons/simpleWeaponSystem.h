#pragma once

#include "engine/Physics/RayHit.h"
#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"
#include "framework/Weapons/weaponInfo.h"

namespace engine {
class ClipPlayer;
class Rigidbody;
}  // namespace engine

namespace Velmora {

class noiseMeshSystem;
class playerWeaponsManager;
class projectileSystem;
struct projectileInfo;

/// A firing component for an object that only has to shoot: the bow, the ranged attacks of melee weapons, a grenade
/// thrown back. No hand IK, no weapon HUD, and not one of the weapons the manager carries; it reads the character's
/// `playerWeaponsManager` only for the view, the gravity, the screen-space camera and two layers. Its settings are a
/// `weaponInfo` of which it reads a part, without any stat; the authored `clipSize` is the magazine's capacity.
class simpleWeaponSystem : public engine::Component {
public:
    // Settings and what it works with
    weaponInfo weaponSettings;
    Shared<engine::AudioClip> outOfAmmo;  ///< The dry-fire click; at start the clip of its element.
    Audio::AudioElement outOfAmmoAudioElement;
    Ref<SceneObject> weaponProjectile;  ///< Template of a shot: a `projectileSystem` and a rigid body.
    LayerMask layer;  ///< Every aim and shot ray.
    bool projectilesPoolEnabled = true;  ///< Shots, casings and muzzle particles come from the pool.
    int maxAmountOfPoolElementsOnWeapon = 30;  ///< First size of a template's pool.
    LayerMask targetToDamageLayer;  ///< What the shots damage and the seeker looks for.
    bool sendProjectileEventOnFire = false;
    CallbackList<Ref<SceneObject>> projectileEventOnFire;  ///< After each muzzle has fired, with its last shot.
    bool useRemoteEventOnObjectsFound = false;  ///< Copied into each shot.
    List<std::string> remoteEventNameList;
    bool useRemoteEventOnObjectsFoundOnExplosion = false;
    std::string remoteEventNameOnExplosion;
    Ref<Transform> mainCameraTransform;  ///< Origin and direction of every shot.
    Ref<engine::Camera> mainCamera;
    Ref<engine::AudioSource> weaponsEffectsSource;  ///< Shot, click and reload sounds.
    Ref<engine::ClipPlayer> weaponAnimation;  ///< Plays the weapon's fire clip.
    Ref<engine::Collider> playerCollider;  ///< Skipped by the aim rays, ignored by dropped magazines.
    Ref<SceneObject> playerControllerGameObject;  ///< Owner of the shots and origin of their noise.
    Ref<SceneObject> playerCameraGameObject;  ///< Its up is the up of a lobbed shot's arc.
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;  ///< Needed for firing.
    std::string mainDecalManagerName = "Decal Manager";
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";
    int impactDecalIndex = 0;  ///< Surface kind of this weapon's shots.
    std::string impactDecalName;
    List<std::string> impactDecalList;  ///< The decal manager's surface kinds and an empty one, for set-up.
    bool getImpactListEveryFrame = false;  ///< Refresh that list in the editor while not playing.

    // Run-time state
    bool reloading = false;
    float lastShoot = 0;  ///< Game time of the last shot or click.
    bool weaponHasAnimation = false;
    bool animationForwardPlayed = false;
    bool animationBackPlayed = false;
    bool shellCreated = false;  ///< The last shot's casings are out.
    float weaponSpeed = 1;  ///< Pitch of its sounds.
    float originalWeaponSpeed = 0;
    Vec3 aimedZone;
    bool objectiveFound = false;
    bool surfaceFound = false;
    engine::RayHit surfaceFoundHit;
    bool usingScreenSpaceCamera = false;
    float currentRaycastDistance = 0;  ///< Infinite once started.
    bool externalProjectileToFireAssigned = false;
    Ref<SceneObject> externalProjectileToFire;
    Ref<SceneObject> currentProjectile;
    Ref<projectileSystem> currentProjectileSystem;
    Ref<engine::Rigidbody> currentProjectileRigidbody;
    List<Ref<projectileSystem>> lastProjectilesSystemListFired;
    List<Ref<SceneObject>> shells;  ///< Casings waiting for removal.
    float destroyShellsTimer = 0;
    bool shellsActive = false;
    bool shellsOnSceneToRemove = false;
    bool holdShootActive = false;
    Ref<noiseMeshSystem> noiseMeshManager;
    bool noiseMeshManagerFound = false;
    Audio::AudioElement newClipToShell;  ///< The drop sound of the next casing.
    RoutineHandle reloadCoroutine;
    RoutineHandle holdShootCoroutine;
    RoutineHandle muzzleFlashCoroutine;

    // Firing
    void inputShootWeaponOnPressDown();
    void inputShootWeaponOnPressUp();
    /// Held: fires only an automatic weapon.
    void inputShootWeaponOnPress();
    void inputHoldOrReleaseShootWeapon(bool holdingButton);
    /// Stops hold-fire; true starts it again, firing after every physics step.
    void setHoldShootWeaponState(bool state);
    /// A press and a release.
    void shootWeaponExternally();
    /// In the manager's view.
    void shootWeapon(bool shootAtKeyDown);
    void shootWeapon(bool isThirdPersonView, bool shootAtKeyDown);
    /// That object becomes the projectile of the next shot; none clears it.
    void addExternalProjectileToFire(Ref<SceneObject> projectile);
    /// Clears it when it is that object.
    void removeExternalProjectileToFire(Ref<SceneObject> projectile);
    /// Hands a remote event to the waiting outside projectile.
    void sendRemoteEventToExternalProjectile(const std::string& remoteEventName);
    /// Replaces the muzzles.
    void setCustomprojectilePosition(const List<Ref<Transform>>& newProjectilePosition);
    Ref<projectileSystem> getCurrentProjectileSystem();
    const List<Ref<projectileSystem>>& getLastProjectilesSystemListFired();
    /// The weapon draws no trajectory.
    void checkParableTrayectory(bool usingThirdPerson, bool usingFirstPerson);
    void setReducedVelocity(float multiplier);
    void setNormalVelocity();
    const std::string& getWeaponSystemName();
    void getImpactListInfo();

    // Rounds and reload
    void manualReload();
    /// Starts the reload after `delay` seconds; a running one starts over.
    void reloadWeapon(float delay);
    void getAmmo(int amount);
    void getAndUpdateAmmo(int amount);
    void useAmmo();
    /// Never below empty.
    void useAmmo(int amount);
    void addAuxRemainAmmo(int amount);
    bool canIncreaseRemainAmmo();
    bool hasMaximumAmmoAmount();
    bool hasAmmoLimit();
    int ammoAmountToMaximumLimit();
    bool hasAnyAmmo();
    bool remainAmmoInClip();
    int getWeaponClipSize();
    /// "7/12", or "7/Inf".
    std::string getCurrentAmmoText();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    // Firing steps
    bool checkCrossingSurface(bool isThirdPersonView, Vec3 origin, Vec3 direction);
    void fireProjectile(const Ref<Transform>& muzzle, bool crossing, Vec3 origin, Vec3 direction);
    Ref<SceneObject> takeProjectile(const Ref<Transform>& muzzle);
    void launchProjectile(Vec3 origin, Vec3 direction);
    Shared<projectileInfo> createProjectileInfo(Vec3 cameraForward);
    void spawnMuzzleParticles();
    Routine holdShoot();

    // Rounds and reload steps
    Routine reloadSequence(float delay);
    void checkRemainAmmo();

    // Effects
    void playShotSound();
    void playDryFireSound();
    void ejectShells();
    void updateFireAnimation();
    void removeShellsAfterTime();
};

}  // namespace Velmora
