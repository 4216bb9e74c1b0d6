#pragma once

#include "framework/Framework.h"

namespace engine {
class SphereCollider;
}  // namespace engine

namespace Velmora {

class characterFactionManager;
class characterStateIconSystem;
class checkCollisionType;
class vehicleHUDManager;

/// The eyes and the target choice of an automatic turret, on the turret's object beside its `AITurret`. Enemies of
/// the turret's faction that enter its detection sphere (`fovTrigger`) are registered; each frame the nearest is
/// tested for sight, the vision cone, crouching and visibility to AI, and once it is acquired the turret is told
/// "setOnSpottedState" and fires until no enemy is left. A view trigger reports suspects, which the eyes inspect for
/// `timeToCheckSuspect` seconds. A shot at the turret, an alert of its faction or a failed hack make it acquire a
/// crouching enemy too; a successful hack makes it a friend.
class manageAITarget : public engine::Component {
public:
    // Detection.
    LayerMask layerToCheckTargets;  ///< Only objects on these layers are considered, by the sphere and as suspects.
    LayerMask layerMask;  ///< What the ray of a suspect check hits.
    bool checkRaycastToViewTarget = true;  ///< An enemy must be in plain sight to be acquired.
    LayerMask layerToCheckRaycastToViewTarget;  ///< What that sight ray hits.
    /// The sight ray starts this part of the way from the turret to the aim point, so that the turret's own parts
    /// do not block it.
    float checkIfTargetIsPhysicallyVisibleRadius = 0.2f;
    float visionRange = 90;  ///< Degrees: the full opening of the vision cone.
    float minDistanceToAdquireTarget = 2;  ///< Metres within which an enemy is acquired outside the cone.
    bool allowDetectionWhenTooCloseEvenNotVisible = false;  ///< That close, even a character hidden from AI.
    bool ignoreVisionRangeActive = false;  ///< The cone is not applied.
    float extraFieldOfViewRadiusOnSpot = 0;  ///< Metres added to the target's distance for the sphere while spotted.
    float timeToCheckSuspect = 0;  ///< Seconds a suspect must be seen, or may be missed, before the decision.
    bool alertFactionOnSpotted = false;  ///< Tell the faction's members near the turret about the target.
    float alertFactionRadius = 10;  ///< Metres.
    std::string factionToChangeName = "Friend Turrets";  ///< The faction that a successful hack moves it to.
    std::string surprisedCharacterStateName = "Surprised";  ///< The state icon shown on acquiring a target.
    std::string wonderingCharacterStateName = "Wondering";  ///< The state icon shown while a suspect is checked.

    bool useEventsOnSpotted = false;
    CallbackList<> eventOnSpotted;
    CallbackList<> eventOnNoTargetsToAttack;

    /// Drawn in an editor: a wire sphere of the alert radius and the sight rays.
    bool showGizmo = false;
    Color gizmoColor = Color::red;

    // Parts.
    Ref<Transform> rayCastPosition;  ///< The eyes: the cone is measured along their forward, and they turn to look.
    Ref<engine::SphereCollider> fovTrigger;  ///< The detection sphere.
    Ref<checkCollisionType> viewTrigger;  ///< Relays the suspects that the view trigger sees; off while spotted.
    Ref<SceneObject> hackDevice;  ///< Carries the hack panel; optional.
    Ref<characterFactionManager> factionManager;
    Ref<characterStateIconSystem> characterStateIconManager;  ///< Optional.

    // The enemies.
    List<Ref<SceneObject>> enemies;
    /// Characters with a faction inside the sphere that are not enemies, judged again on "checkCharactersAroundAI".
    List<Ref<SceneObject>> notEnemies;
    /// Every object ever registered as an enemy; they stay enemies until a successful hack empties the list.
    List<Ref<SceneObject>> fullEnemyList;

    // The target.
    Ref<SceneObject> enemyToShoot;
    Ref<SceneObject> previousEnemy;
    Ref<Transform> placeToShoot;  ///< Where to aim; also the aim point of the suspect under check.
    bool differentEnemy = false;
    bool targetIsCharacter = false;
    bool targetIsVehicle = false;
    bool targetIsDriving = false;  ///< The last faction check judged a vehicle by its driver.
    bool seeingCurrentTarget = false;
    Ref<playerController> currentPlayerController;
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    Ref<characterFactionManager> characterFactionToCheck;
    Vec3 currentPosition;
    Vec3 targetDirection;
    float currentDistance = 0;

    // State.
    bool onSpotted = false;
    bool paused = false;  ///< Also written by the turret while it is under manual control.
    bool hacking = false;
    bool hackFailed = false;
    bool hasBeenAttacked = false;
    bool enemyAlertActive = false;

    // The suspect under check.
    Ref<SceneObject> posibleThreat;  ///< Content spells it so.
    bool checkingThreat = false;
    bool threatInfoStored = false;
    float timeToCheck = 0;  ///< Seconds the threat ray was on the suspect.
    float timeWithoutThreatFound = 0;  ///< Seconds it was on something else; kept from check to check until a reset.

    // The sight ray.
    Ref<Transform> temporalPlaceToShoot;
    Ref<vehicleHUDManager> temporalVehicleHUDManagerToCheck;
    Ref<SceneObject> currentObjectDetectedByRaycast;
    Vec3 rayCastOrigin;
    Vec3 rayCastStart;
    Vec3 rayCastDirection;

    float originalFOVRadius = 0;  ///< Metres: the sphere as authored.
    float speedMultiplier = 1;  ///< Factor on the suspect timers.

    // Detection through the sphere.
    void checkTriggerInfo(Ref<engine::Collider> col, bool isEnter);
    /// As if the object had entered the sphere; nothing without a collider.
    void checkPossibleTarget(Ref<SceneObject> objectToCheck);
    /// As an attacker when `damageReceived`, which lets a friendly faction turn on it.
    bool checkCharacterFaction(Ref<SceneObject> character, bool damageReceived);

    // The enemies.
    void enemyDetected(Ref<SceneObject> other);
    void enemyLost(Ref<SceneObject> other);
    void addEnemy(Ref<SceneObject> enemy);
    void removeEnemy(Ref<SceneObject> enemy);
    void addNotEnemey(Ref<SceneObject> other);  ///< Content spells it so.
    void removeNotEnemy(Ref<SceneObject> other);
    /// Sent by the faction: judges again those in the sphere that were not enemies.
    void checkCharactersAroundAI();
    /// Sent by the faction: a member spotted this target.
    void enemyAlert(Ref<SceneObject> target);
    /// Bound to the damage event that passes the attacker.
    void checkShootOrigin(Ref<SceneObject> attacker);

    // The target.
    void closestTarget();
    void targetAdquired();
    bool checkIfTargetIsPhysicallyVisible(Ref<SceneObject> targetToCheck, bool checkingSuspect);
    void lootAtTarget(Ref<Transform> objective);  ///< Content spells it so.

    // Suspects, reported by the view trigger.
    void checkSuspect(Ref<SceneObject> currentSuspect);
    /// Any enemy that leaves the view trigger ends the running check.
    void cancelCheckSuspect(Ref<SceneObject> col);
    bool canCheckSuspect(int suspectLayer);
    void resetCheckThreatValues();

    /// Sent by "pauseAI".
    void pauseAI(bool state);

    // Hacking, bound to the hack panel's events.
    void activateHack();
    void setCorrectlyHackedState();
    void setIncorrectlyHackedState();
    void setHackResult(bool state);

    /// Bound to the death event: the turret stops looking.
    void setAIStateToDead();
    void setCharacterStateIcon(const std::string& stateName);
    void disableCharacterStateIcon();
    void checkEventsOnSpotted(bool state);
    /// Does nothing: the turret shoots by itself.
    void shootTarget();

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void checkSuspectStep();
    void leaveSpottedState();
    /// Takes the driving character's controller or the vehicle's hub; false when the enemy is dropped.
    bool classifyTarget(const Ref<SceneObject>& enemy);
    void tryToAcquire(const Ref<SceneObject>& enemy);
    bool factionSaysEnemy(const Ref<characterFactionManager>& other, bool damageReceived);
};

}  // namespace Velmora
