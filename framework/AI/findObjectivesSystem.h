#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
class SphereCollider;
}  // namespace engine

namespace Velmora {

class AIBehaviorInfo;
class AINavMesh;
class AIPatrolSystem;
class AIViewTriggerSystem;
class characterFactionManager;
class healthManagement;
class noiseReactionData;
class usingDevicesSystem;
class vehicleHUDManager;

/// How an AI character attacks; content and saved scenes give it by name, code compares it with `none` as 0.
enum class AIAttackType {
    none = 0,
    weapons = 1,
    closeCombat = 2,
    powers = 3,
    melee = 4,
};

/// The decision loop of an AI character: what it perceives, whom it fights and whom it follows.
///
/// Place it on the AI character beside its `playerController`, `AINavMesh` and `characterFactionManager`, with a
/// sphere trigger as its detection zone (`fovTrigger`) and an eyes transform (`rayCastPosition`). Every frame it picks
/// the nearest enemy that the trigger reported, decides whether the AI sees it, and hands it to navigation and to the
/// combat behaviour of its attack type; with no enemy it patrols, follows its partner, wanders or checks noises. It
/// never moves the character itself. The brains of the combat behaviours read and write its fields directly.
class findObjectivesSystem : public engine::Component {
public:
    /// One registered enemy: a character or a vehicle.
    struct enemyInfo {
        std::string Name;  ///< The enemy transform's name.
        Ref<SceneObject> enemyGameObject;
        Ref<Transform> enemyTransform;
        Ref<Transform> placeToShoot;  ///< Where to aim; may be empty.
        Ref<healthManagement> enemeyHealthManagement;
        Ref<playerController> enemyPlayerController;  ///< Set for characters.
        float lastTimeEnemyVisible = 0;  ///< Game seconds; the time the record was made.
        float characterRadius = 0;  ///< The controller's radius for characters, else 0.
        bool isCharacter = false;
        bool isVehicle = false;
        bool isOtherType = false;  ///< Not a character, but a vehicle.
        /// For a vehicle, the detected parts of it; the vehicle stays registered while one is left.
        List<Ref<SceneObject>> vehicleParts;
        /// Registered by entering the detection sphere, rather than by an attack, an alert or a watched suspect: it
        /// is seen only while the sphere holds it.
        bool detectedBySphere = false;
    };

    /// A named state of wandering with the events fired when a wander point is reached in it.
    struct wanderingInfo {
        std::string Name;
        bool isCurrentState = false;
        CallbackList<> eventOnWanderPositionReached;
    };

    // References (set in the scene).
    Ref<AIPatrolSystem> AIPatrolManager;  ///< Optional.
    Ref<Transform> rayCastPosition;  ///< The eyes: origin of every sight ray, and what turns to look.
    Ref<engine::SphereCollider> fovTrigger;  ///< The detection sphere, a trigger on the AI.
    Ref<AIViewTriggerSystem> mainAIViewTriggerSystem;  ///< Optional.
    Ref<SceneObject> viewTrigger;  ///< Optional second trigger object, switched off while spotted.
    Ref<AINavMesh> AINavMeshManager;
    Ref<characterFactionManager> factionManager;
    Ref<usingDevicesSystem> usingDevicesManager;  ///< Optional; how the AI takes pickups and vehicle seats.
    Ref<playerController> playerControllerManager;
    Ref<SceneObject> AIGameObject;  ///< The component's own object when left empty.

    // Detection.
    LayerMask layerMask;  ///< Layers of the attack sight ray and of the threat ray.
    LayerMask layerToCheckTargets;  ///< Only objects on these layers are judged by the trigger and as suspects.
    bool ignoreTriggersOnTargetDetection = true;
    bool avoidLoseTrackOfDetectedTargets = false;  ///< Leaving the detection sphere removes nothing.
    bool useMaxDistanceRangeToDetectTargets = false;
    float maxDistanceRangeToDetectTargets = 0;  ///< Metres; a farther attacker is not detected by its attack.
    bool useVisionRange = true;
    float visionRange = 90;  ///< Degrees: the full opening of the vision cone.
    float minDistanceToAdquireTarget = 2;  ///< Metres inside which a seen target is acquired outside the cone too.
    bool allowDetectionWhenTooCloseEvenNotVisible = false;  ///< A hidden target that is not in stealth, that close.
    bool checkRaycastToViewTarget = true;
    LayerMask layerToCheckRaycastToViewTarget;
    bool canSeeHiddenTargets = false;
    bool canSeeTargetsOnStealthMode = false;
    bool useMaxTimeToLoseTargetIfNotVisible = false;
    float maxTimeToLoseTargetIfNotVisible = 4;  ///< Seconds an unspotted enemy may stay out of sight.
    bool ignoreVisionRangeWhenGetUp = false;
    float timeToIgnoreVisionRange = 1;  ///< Seconds after a resume in which the cone is ignored.
    bool searchEnemiesAroundOnGetUpEnabled = true;
    float extraFieldOfViewRadiusOnSpot = 0;  ///< Metres added to the detection sphere on spotting.
    float delayToEnableViewTriggerAfterTargetLost = 1;  ///< Seconds.
    bool useDelayToResumeActivityAfterOnSpottedDisable = false;
    float delayToResumeActivityAfterOnSpottedDisable = 0;  ///< Seconds.
    bool alertFactionOnSpotted = false;
    float alertFactionRadius = 10;  ///< Metres around the AI in which its faction is alerted.
    bool alertFactionFromPlayerOnDeath = false;
    std::string surprisedCharacterStateName = "Surprised";
    std::string wonderingCharacterStateName = "Wondering";
    bool addAndRemoveEnemyAroundToDetectedPlayers = false;
    std::string sendCharacterAroundToAddName = "Add Character Around";
    std::string sendCharacterAroundToRemoveName = "Remove Character Around";
    bool sendRemoveEnemyAroundOnDeath = false;
    bool resetCameraRotationOnStart = false;
    bool useEventOnSpotted = false;
    CallbackList<> eventOnSpotted;
    bool useEventOnNoEnemies = false;
    CallbackList<> eventOnNoEnemies;
    bool useEventOnAnyTargetDetected = false;
    CallbackList<> eventOnAnyTargetDetected;
    bool showDebugPrint = false;
    // Drawing in a scene view (the sight rays, the alert sphere), kept for the scenes that set them; this program
    // has no scene view to draw in.
    bool showGizmo = false;
    Color gizmoColor = Color::red;
    float visionRangeGizmoRadius = 2;
    float longDistance = 100000;  ///< Length of unbounded rays, and the start of the nearest-distance search.

    // Attack type and its behaviours.
    AIAttackType attackType = AIAttackType::none;
    Ref<AIBehaviorInfo> mainWeaponAIBehavior;
    Ref<AIBehaviorInfo> mainPowerAIBehavior;
    Ref<AIBehaviorInfo> mainCloseCombatAIBehavior;
    Ref<AIBehaviorInfo> mainMeleAIBehavior;
    bool useAbilitiesBehavior = false;
    Ref<AIBehaviorInfo> abilitiesAIBehavior;  ///< Runs beside the current behaviour every frame.

    // Distances per attack type, in metres: the attack range, where navigation stops, and what the brains read.
    float minDistanceToDraw = 0;
    float minDistanceToEnemyUsingWeapons = 2;
    float minDistanceToAim = 0;
    float minDistanceToShoot = 0;
    float minDistanceToEnemyUsingPowers = 2;
    float minDistanceToAimPower = 5;
    float minDistanceToShootPower = 4;
    float minDistanceToCloseCombat = 1.5f;
    float minDistanceToEnemyUsingCloseCombat = 1;  ///< Metres kept to the enemy in close combat.
    float minDistanceToMelee = 1.5f;
    float minDistanceToEnemyUsingMelee = 1.5f;
    float minDistanceToMeleeAtDistance = 4.1f;  ///< The melee range of a weapon that attacks at a distance.
    float minDistanceToEnemyUsingMeleeAtDistance = 4;

    // Engagement.
    float minDistanceToLookAtTarget = 6;  ///< Metres of path beyond which the AI only approaches.
    bool attackAlwaysOnPlace = false;
    float maxRaycastDistanceToAlwaysAttackOnPlace = 200;
    float minDistanceToAttackOnPlace = 3;  ///< Metres that the path may be longer than the straight line...
    float maxDistanceToAttackOnPlace = 8;  ///< ...for the AI to attack from where it stands.
    float maxRaycastDistanceToAttackOnPlace = 7;
    bool useMinAngleToTargetToAttack = true;
    float minAngleToTargetToAttack = 60;  ///< Degrees: the full opening inside which attacks are allowed.
    float lookAtTargetSpeed = 10;  ///< The eyes' turn rate factor.
    float minDistanceToTargetToUseStrafeMode = 0;

    // Hearing.
    bool canHearNoises = true;
    bool checkNoiseDecibels = false;
    float decibelsDetectionAmount = 0.1f;  ///< Quieter noises are ignored unless forced.
    LayerMask layerToCheckNoises;  ///< Ground at the noise.
    float raycastDistanceToCheckNoises = 2;  ///< Metres of the downward probe at the noise.
    float timeToCheckNoise = 4;  ///< Seconds the AI lingers at the noise.
    bool useMaxHearDistance = false;
    float maxHearDistance = 0;  ///< Metres from the AI.
    bool checkNoisesEvenIfPartnerFound = true;
    bool useEventOnStartCheckNoise = false;
    CallbackList<> eventOnStartCheckNoise;
    bool useNoiseReactionInfo = false;
    bool checkRegularNoiseStateIfReactionInfoNotFound = true;
    Shared<noiseReactionData> mainNoiseReactionData;  ///< Special reactions by noise id.

    // Suspects.
    bool checkThreatsEnabled = true;
    bool pauseMovementWhenCheckingThreats = false;
    float timeToCheckSuspect = 0;  ///< Seconds a suspect must be seen, and may stay unseen, before the decision.

    // Wander.
    bool wanderEnabled = false;
    Vec2 delaySecondsToWanderToRandomPositionRange;  ///< Seconds, min and max.
    Vec2 wanderPositionRange;  ///< Metres, min and max radius.
    bool useMaxDistanceToWanderFromInitialPosition = false;
    float maxDistanceToWanderFromInitialPosition = 0;  ///< Metres from the AI's parent at start.
    bool wanderAlwaysFartherFromInitialPosition = false;
    LayerMask layerMaskToRaycastToWander;  ///< Ground for wander and repositioning points.
    bool useCustomMovementSpeedOnWonder = false;
    bool useRandomMovementSpeedOnWander = false;
    Vec2 randomRangeMovementSpeedOnWander;
    float movementSpeedOnWander = 0;
    bool useEventOnWanderPositionReached = false;
    CallbackList<> eventOnWanderPositionReached;
    bool useEventsOnInterruptWanderState = false;
    CallbackList<> eventsOnInterruptWanderState;
    bool useEventsOnWanderingInfoListOnPositionReached = false;
    List<wanderingInfo> wanderingInfoList;

    // Returning to a position.
    bool returnToPositionWhenNoiseChecked = false;
    Ref<Transform> positionToReturnAfterNoiseChecked;
    bool adjustPlayerRotationAfterNoiseChecked = false;
    bool returnToPositionWhenPartnerRemoved = false;
    Ref<Transform> positionToReturnAfterPartnerRemoved;
    bool adjustPlayerRotationAfterPlayerRemoved = false;
    bool returnToPositionAfterNoEnemiesFound = false;
    Ref<Transform> positionToReturnAfterNoEnemiesFound;
    bool adjustPlayerRotationAfterNoEnemiesFound = false;

    // Flight.
    bool avoidEnemies = false;  ///< Runs from what it spots instead of fighting.

    // Partner.
    bool followPartnerOnTrigger = true;
    std::string factionToFollowAsPartner = "Player";
    bool removePartnerIfTooFarFromAI = false;
    float minDistanceToRemovePartner = 0;  ///< Metres.
    bool removePartnerIfDead = false;
    bool removePartnerAfterDelay = false;
    float delayToRemoveCurrentPartner = 0;  ///< Seconds after it was found.
    bool useEventOnPartnerFound = false;
    CallbackList<> eventOnPartnerFound;

    // Registry.
    List<Ref<SceneObject>> enemies;  ///< Parallel to `enemyInfoList`.
    List<enemyInfo> enemyInfoList;
    List<Ref<SceneObject>> notEnemies;  ///< Characters with a faction in the sphere that are not enemies.
    List<Ref<SceneObject>> fullEnemyList;  ///< Every object ever registered as enemy: it is an enemy at once.

    // The current target.
    Ref<SceneObject> targetToAttack;
    Ref<Transform> placeToShoot;
    enemyInfo currentEnemyInfo;
    Ref<Transform> currentEnemyTransform;
    Vec3 currentEnemyPosition;
    Vec3 currentPosition;
    Ref<playerController> currentPlayerController;
    Ref<vehicleHUDManager> currentVehicleToAttack;
    bool targetIsCharacter = false;
    bool targetIsVehicle = false;
    bool targetIsOtherType = false;
    Ref<SceneObject> previousEnemy;
    bool previousEnemyAssigned = false;
    bool currentEnemyInfoStored = false;  ///< The record's fields were copied for the current target.
    float minimumDistance = 0;
    int currentTargetIndex = -1;
    int currentEnemiesCount = 0;
    float lastTimeEnemyVisible = 0;  ///< Game seconds.
    float lastTimeSpotted = 0;  ///< Game seconds of the last loss of the spotted state.
    float currentFovRadius = 0;
    float originalFOVRadius = 0;
    Ref<Transform> emptyTargetPositionTransform;  ///< A movable navigation target: noises, wander, walks.

    // Perception state.
    bool onSpotted = false;
    bool seeingCurrentTarget = false;
    bool AICanSeeCurrentTarget = false;
    bool AICanDetectCurrentTarget = false;
    bool hasBeenAttacked = false;
    bool enemyAlertActive = false;
    bool ignoreVisionRangeActive = false;
    bool gettingUpActive = false;
    float lastTimePaused = 0;
    bool AIPaused = false;
    bool AIDead = false;
    bool checkingIfCanMoveAfterGettingUp = false;
    bool targetDetectionActiveOnPausedAIState = false;
    bool checkTargetsOnTriggerPaused = false;
    float checkTargetsOnTriggerPausedDuration = 0;  ///< Seconds.
    float lastTimeCheckTargetsOnTriggerPaused = 0;
    bool searchingWeapon = false;  ///< The fire-weapons brain is fetching a weapon.
    bool resetVerticalCameraRotationActive = false;
    bool onGroundCheck = false;
    float originalRayCastPositionHeight = 0;  ///< The eyes' local height at start.

    // Engagement state.
    Ref<AIBehaviorInfo> currentAIBehavior;
    bool currentAIBehaviorAssigned = false;
    float currentDistanceToTarget = 0;  ///< Straight.
    float currentPathDistanceToTarget = 0;  ///< Along the navigation path.
    float distanceDifference = 0;
    float currentAngleWithTarget = 0;  ///< Degrees, signed about the AI's up.
    bool attackTargetDirectly = false;  ///< The AI attacks from where it stands.
    bool targetIsVisible = false;
    bool checkingIfTargetVisibleResult = false;
    bool canUseAttackActive = false;
    bool insideMinDistanceToAttack = false;
    bool minRangeToActivateAttackBehaviorActive = false;
    bool canAttackOnMinimumAngle = false;
    bool lookingAtTargetPosition = false;
    bool currentMeleeWeaponAtDistance = false;  ///< The melee weapon in hand attacks at a distance.
    float originalMinDistanceToDraw = 0;
    float originalMinDistanceToAim = 0;
    float originalMinDistanceToShoot = 0;
    float originalMinDistanceToAimPower = 0;
    float originalMinDistanceToShootPower = 0;
    float originalMinDistanceToCloseCombat = 0;
    float originalMinDistanceToMelee = 0;
    bool strafeModeActive = false;  ///< The AI may strafe; set by its melee weapon while one of its types strafes.
    bool strafeCurrentlyActive = false;
    bool strafeModeOnControllerActiveState = false;  ///< This loop switched the controller's strafe on.
    bool randomWalkPositionActive = false;
    bool behaviorStatesPaused = false;

    // Noise, suspect, wander and return state.
    bool checkingNoiseActive = false;
    float currentTimeCheckingNoise = 0;
    bool runningAway = false;
    bool runningAwayFromPosition = false;
    Vec3 lastPositionBeforeRunningAwayFromPosition;
    float distanceFromRunningAwayPosition = 0;
    Ref<SceneObject> posibleThreat;
    bool possibleThreatDetected = false;
    bool checkingThreatVisible = false;
    bool checkingThreatNotVisible = false;
    bool threatInfoStored = false;
    bool seeingCurrentThreath = false;
    float timeToCheckThreat = 0;
    float timeWithoutThreatFound = 0;
    float speedMultiplier = 1;
    Ref<Transform> temporalPlaceToShoot;
    Ref<healthManagement> temporalHealthManagementToCheck;
    bool targetIsDriving = false;
    bool wanderStateActive = false;
    bool wanderStatePaused = false;
    bool waitingToCalculateNextWanderPosition = false;
    bool checkingIfWanderPositionReached = false;
    float lastTimeWanderPositionCalculated = 0;
    float currentWaitTimeToCalculateNextWanderPosition = 0;
    float lastWanderPositionDistance = 0;
    int currentWanderingInfo = -1;  ///< An index into `wanderingInfoList`.
    bool wanderingInfoAssigned = false;
    bool originalWanderEnabled = false;
    bool returningToPositionActive = false;
    bool adjustRotationOnReturnToPositionActive = false;
    bool checkIfReturnCompleteActive = false;
    Ref<Transform> currentPositionToReturn;

    // Partner state.
    Ref<SceneObject> partner;
    bool partnerFound = false;
    Ref<playerController> playerControllerPartner;
    float lastTimePartnerFound = 0;
    bool characterOnVehicle = false;  ///< In, or getting into, the partner's vehicle.
    Ref<SceneObject> currentVehicle;
    Ref<vehicleHUDManager> currentVehicleHUDManagerToGetOn;
    Ref<Transform> AIParent;  ///< The AI's parent at start: the reference point of wandering.
    bool AIParentChecked = false;

    // Detection.
    void checkTriggerInfo(Ref<engine::Collider> col, bool isEnter);
    /// Whether a collider that a trigger of the AI's body reports as leaving is still within the detection sphere.
    bool stillInsideDetectionSphere(const engine::Collider& leaving) const;
    /// Whether the detection sphere holds a collider of `target` now, or there is no sphere to tell.
    bool detectionSphereHolds(const SceneObject& target) const;
    /// As if the object had entered the detection sphere; nothing without a collider.
    void checkObject(Ref<SceneObject> objectToCheck);
    /// As if the object had left the detection sphere; nothing without a collider.
    void setObjectOutOfRange(Ref<SceneObject> objectToCheck);
    bool checkCharacterFaction(Ref<SceneObject> character, bool damageReceived);
    void enemyDetected(Ref<SceneObject> newEnemy);
    /// Reached by message: an ally of the AI's faction spotted that target. Nothing while spotted.
    void enemyAlert(Ref<SceneObject> target);
    /// The AI was hit by the attacker; bound to the health's list that passes it.
    void checkShootOrigin(Ref<SceneObject> attacker);
    void addEnemy(Ref<SceneObject> enemy);
    void removeEnemy(Ref<SceneObject> enemy);
    void enemyLost(Ref<SceneObject> enemy);
    void closestTarget();
    void targetAdquired();
    void removeTargetInfo();
    bool checkIfTargetIsPhysicallyVisible(Ref<SceneObject> targetToCheck, bool checkingSuspect);
    /// Percent chance, drawn now, that the current target is acquired wherever it stands.
    void checkIfAIDetectsTargetOnRangeOutOfViewWithProbability(int probablityAmount);
    void alertAIFactionFromTargetToAttack(Ref<SceneObject> newTarget);
    void alertAIFactionToSearchAndAttackPlayer();
    void alertAIFactionToSearchAndAttackPlayerOnDeath();
    /// Reached by message: judges again every character around that was not an enemy.
    void checkCharactersAroundAI();
    /// Reached by message: forgets the object as enemy and as suspect.
    void sendSignalToRemoveCharacterAsTarget(Ref<SceneObject> objectToRemove);
    void removeCharacterAsTargetOnSameFaction();
    /// Drops the current target and searches again.
    void resetAITargets();
    void searchEnemiesAround();
    void clearFullEnemiesList();
    /// Switches the detection sphere off and on, so that everything inside enters anew.
    void forceFovTriggerToDetectAnythingAround();
    void checkEventOnSpottedStateChange();
    void resumeRegularActivity();

    // Pausing.
    void pauseAction(bool state);
    bool isAIPaused() const { return AIPaused; }
    void setTargetDetectionActiveOnPausedAIState(bool state) { targetDetectionActiveOnPausedAIState = state; }
    void setCheckTargetsOnTriggerPausedState(bool state);
    void setPauseTargetDetectionOnTriggerDuration(float newDuration);
    void setIgnoreVisionRangeActiveState(bool state) { ignoreVisionRangeActive = state; }
    void setSearchigWeaponState(bool state) { searchingWeapon = state; }
    bool isSearchingWeapon() const { return searchingWeapon; }

    // Queries.
    Ref<SceneObject> getCurrentTargetToAttack() const { return targetToAttack; }
    bool isOnSpotted() const { return onSpotted; }
    /// Straight, from the AI; -1 when not spotted or without a target.
    float getDistanceToTarget() const;
    /// Along the navigation path.
    float getRemainingDistanceToTarget() const;
    Ref<AINavMesh> getAINavMesh() const { return AINavMeshManager; }
    /// Puts the eyes at that local height.
    void setRayCastPositionOffsetValue(float offsetValue);
    void setOriginalRayCastPositionOffsetValue();

    // Settings from the editor: the field, and nothing more in play.
    void setExtraFieldOfViewRadiusOnSpotFromEditor(float value);
    void setAvoidEnemiesStateFromEditor(bool state);
    void setVisionRangeValueFromEditor(float value);
    void setUseVisionRangeStateFromEditor(bool state);
    void setCanHearNoisesStateFromEditor(bool state);
    void setWanderEnabledStateFromEditor(bool state);
    void setFollowPartnerOnTriggerStateFromEditor(bool state);
    void setUseNoiseReactionInfoStateFromEditor(bool state);
    void setUseAbilitiesBehaviorStateFromEditor(bool state);

    // Engagement.
    void checkTargetToAttack();
    void setAttackMode(bool attackTargetDirectlyState, bool targetCurrentlyVisible);
    /// The attack sight ray toward `placeToShoot`; 0 is unbounded.
    bool checkIfTargetVisible(float raycastDistance);
    bool checkIfMinimumAngleToAttack();
    void setWeaponsAttackMode();
    void setPowersAttackMode();
    void setCloseCombatAttackMode();
    void setMeleeAttackMode();
    void disableAttackMode();
    void setMeleeAttackModeAtDistanceState(bool state);
    /// Every attack distance becomes its start value plus the extra, or without it.
    void setExtraMinDistanceState(bool state, float extraDistance);
    void setNewMinDistanceToCloseCombat(float value);
    void setNewMinDistanceToEnemyUsingCloseCombat(float value);
    void setNewMinDistanceToMelee(float value);

    // The combat behaviours.
    void resetBehaviorStates();
    void resetAttackState();
    void setBehaviorStatesPausedState(bool state);
    void setWaitToActivateAttackActiveState(bool state);
    void setUseRandomWalkEnabledState(bool state);
    void setOriginalUseRandomWalkEnabledState();
    void updateWeaponsAvailableValue();
    void checkNoWeaponsAvailableState();
    void dropWeapon();
    bool isAIBehaviorAttackInProcess();
    void setUseAbilitiesBehaviorState(bool state);
    void updateFireWeaponsBehavior();
    void updateFireWeaponsAttack();
    void updateFireWeaponsInsideMinRange();
    void updatePowersBehavior();
    void updatePowersAttack();
    void updatePowersInsideMinRange();
    void updateCloseCombatBehavior();
    void updateCloseCombatAttack();
    void updateCloseCombatInsideMinRange();
    void updateMeleeBehavior();
    void updateMeleeAttack();
    void updateMeleeInsideMinRange();

    // Looking.
    void lootAtTarget(Ref<Transform> objective);
    void lootAtDirection(Vec3 direction);
    void lookAtCurrentPlaceToShoot();
    void resetLookAtDirection();
    void resetRayCastPositionLocalRotation();
    void setLookingAtTargetPositionState(bool state) { lookingAtTargetPosition = state; }
    bool isLookingAtTargetPosition() const { return lookingAtTargetPosition; }

    // Strafing and walks.
    void checkStrafeMode(bool state);
    void setStrafeModeActive(bool state) { strafeModeActive = state; }
    /// Kept for content that binds it; strafing is decided every frame.
    void updateStrafeModeActiveState() {}
    /// A short walk to a reachable point within the radius, behind the AI; 0 goes back to the target.
    void setRandomWalkPositionState(float newRandomWalkRadius);
    bool isAttackAlwaysOnPlace() const { return attackAlwaysOnPlace; }
    void setAttackAlwaysOnPlace(bool state) { attackAlwaysOnPlace = state; }

    // Noises.
    /// A noise was heard there; ignored unless the AI hears noises or the noise is forced, and below its threshold
    /// of decibels unless forced.
    void checkNoisePosition(Vec3 noisePosition, float noiseDecibels, bool forceNoiseDetection, int noiseID);
    /// Static ground below the point, lifted off it; zero for none.
    Vec3 getPositionFromRaycastAll(bool useMaxDistance, Vec3 originPosition, float maxDistanceToCheck);
    void resetCheckingNoiseState();
    void checkIfResumeAfterCheckingNoise();
    void checkIfResumeAfterNoEnemiesFound();
    void setUseNoiseReactionInfoState(bool state) { useNoiseReactionInfo = state; }

    // Suspects.
    void checkSuspect(Ref<SceneObject> suspect);
    void cancelCheckSuspect(Ref<SceneObject> suspect);
    bool canCheckSuspect(int suspectLayer) const;
    void checkPossibleThreatValues(Ref<SceneObject> currentSuspect);
    void cancelCheckPossibleThreatValues(Ref<SceneObject> objectToCheck);
    void checkCurrentThreat();
    void resetCheckThreatValues();

    // Wander.
    void checkWanderState();
    void disableWanderValues();
    void checkIfInterruptWanderState();
    void checkIfUseEventsOnInterruptWanderState();
    void disableWanderState();
    void setWanderEnabledState(bool state) { wanderEnabled = state; }
    void setWanderStatePaused(bool state);
    void setWanderingInfoState(const std::string& nameToSearch);

    // Flight.
    void checkTargetToRunAway();
    void setAvoidEnemiesState(bool state) { avoidEnemies = state; }

    // Partner.
    void checkPartnerState();
    void removePartner();
    void checkIfResumeAfterRemovingPartner();
    /// Judges the object as if it had entered the detection sphere, with following on.
    void addPlayerAsPartner(Ref<SceneObject> newPartner);
    void removeCurrentPartner();
    bool isPartnerFound() const { return partnerFound; }
    void setRemovePartnerAfterDelayState(bool state) { removePartnerAfterDelay = state; }
    void setDelayToRemoveCurrentPartnerValue(float newValue) { delayToRemoveCurrentPartner = newValue; }
    void setFollowPartnerOnTriggerState(bool state);
    void getOffFromVehicle();
    void removeStateOnVehicle();
    /// Picks up or uses the object through the character's usable devices.
    void takeObject(Ref<SceneObject> newObject);
    void checkAIParent();

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void runFrame();
    void checkPartnerRemoval();
    void checkIfReturnToPositionComplete();
    void resetVerticalCameraRotation();
    void fitCombatDistancesToTarget(const enemyInfo& record);
    void returnToPosition(Ref<Transform> position, bool adjustRotation);
    void checkNoisePlace(Vec3 noisePosition, bool useMaxDistance, float maxDistance);
    /// Once at the noise: the time spent there grows, and past `timeToCheckNoise` the AI resumes.
    void lingerAtNoise();
    void runAwayFromNoise(Vec3 noisePosition, bool useMaxDistance, float maxDistance);
    void findPartner(Ref<SceneObject> character);
    void endStrafing();
    /// The target went into stealth where the AI cannot see it: it is dropped, and when it was the last enemy it
    /// becomes the suspect to check.
    void loseTargetInStealth();
    void updateBehavior(const Ref<AIBehaviorInfo>& behavior);
    void turnEyesToward(Quat goal);
    Ref<AIBehaviorInfo> mainBehaviorOf(AIAttackType type) const;
    int enemyInfoIndex(const Ref<SceneObject>& enemy) const;
    Routine enableViewTriggerLater();
    Routine resumeRegularActivityLater();

    RoutineHandle viewTriggerRoutine;
    RoutineHandle resumeRoutine;
};

}  // namespace Velmora
