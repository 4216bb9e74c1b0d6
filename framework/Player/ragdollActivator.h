#pragma once

#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Layers.h"
#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
class Animator;
}

namespace Velmora {

class checkpointSystem;
class closeCombatSystem;
class footStepManager;
class gravitySystem;
class health;
class IKSystem;
class otherPowers;
class playerStatesManager;
class playerWeaponsManager;
class ragdollBuilder;

/// Turns a character's animated body into a ragdoll when it dies or is knocked down, keeps the character object with
/// the fallen body, and stands it up again with a get-up animation that starts from where the ragdoll lies. Place it on
/// the character object beside the controller; the body lists fill themselves from the ragdoll builder when left empty.
class ragdollActivator : public engine::Component {
public:
    enum class deathType { ragdoll, animation };
    enum class ragdollState { animated = 0, ragdolled = 1, blendToAnim = 2 };
    enum class healthState { alive = 0, dead = 1, fallen = 2 };

    /// One bone of the body and its pose when the get-up began.
    struct bodyPart {
        std::string name;
        Ref<Transform> transform;
        Vec3 storedPosition;
        Quat storedRotation;
    };

    /// The ragdoll of an alternative body.
    struct extraRagdollsInfo {
        std::string Name;
        bool isCurrentRagdoll = false;
        Ref<SceneObject> characterBody;
        Ref<Transform> rootMotion;
        Ref<engine::Rigidbody> hipsRigidbody;
        float rotationYOffset = 0;  ///< Degrees of yaw between the body and the character.
        List<bodyPart> bodyParts;
        List<Ref<engine::Collider>> colliderBodyParts;
        List<Ref<engine::Rigidbody>> rigidbodyBodyParts;
    };

    // Settings.
    deathType typeOfDeath = deathType::ragdoll;
    float timeToGetUp = 0;  ///< Seconds a knocked-down character rests before getting up.
    bool checkPlayerOnGroundToGetUp = true;  ///< The death countdown runs only while the body rests.
    float ragdollToAnimationBlendTime = 0.5f;  ///< Seconds of the blend from the ragdoll pose into the get-up.
    float maxRagdollVelocity = 0;  ///< Cap of the hips' downward speed while ragdolled, metres a second.
    float maxVelocityToGetUp = 0;  ///< The body rests only while the hips move slower than this.
    float extraForceOnRagdoll = 0;  ///< From the hit direction to the velocity of the part that was hit.
    engine::LayerMask layer;  ///< Of the ground rays.
    float timeToShowMenu = 0;  ///< Seconds the dead player rests before `eventOnDeath`; 0 never raises it.
    bool usedByAI = false;
    CallbackList<> eventOnEnterRagdoll;
    CallbackList<> eventOnExitRagdoll;
    CallbackList<> eventOnDeath;
    std::string tagForColliders;  ///< Of an AI character's body colliders while its ragdoll runs.
    bool useDeathSound = true;
    Shared<engine::AudioClip> deathSound;
    Ref<engine::AudioSource> mainAudioSource;
    Audio::AudioElement deathSoundAudioElement;
    float getUpDelay = 2;  ///< Seconds from the end of the get-up blend to the return of control.
    bool activateRagdollAfterDeath = false;  ///< An animated death turns into a ragdoll after the delay.
    float delayToActivateRagdollAfterDeath = 0;
    bool canMoveCharacterOnRagdollState = false;  ///< Movement input pushes the hips of the ragdoll.
    float moveCharacterOnRagdollStateForceAmount = 0;
    engine::ForceMode moveCharacterOnRagdollStateForceMode = engine::ForceMode::Force;
    std::string getUpFromBellyAnimatorName = "Get Up From Belly";
    std::string getUpFromBackAnimatorName = "Get Up From Back";
    std::string deathAnimatorName = "Dead";
    std::string actionIDAnimatorName = "Action ID";
    int deathAnimationID = 1534;
    bool useGetUpFromBellyAfterDeathActive = false;
    bool checkpointManagerStateEnabled = true;
    bool applyForceOnRagdollActive = true;
    float animationToGetUpTransitionTime = 0.05f;  ///< Seconds the ragdoll pose is held while the body is placed.
    bool pauseAnimatorStatesToGetUp = false;  ///< Another part drives the get-up animation.
    bool ignoreIfRagdollOnGroundToShowDeathMenu = false;

    // Impacts.
    bool ragdollCanReceiveDamageOnImpact = false;
    float minTimeToReceiveDamageOnImpact = 0;  ///< Seconds after the switch to ragdoll.
    float minVelocityToReceiveDamageOnImpact = 0;
    float receiveDamageOnImpactMultiplier = 0;  ///< Damage per metre a second of impact.
    float minTimToReceiveImpactDamageAgain = 0;
    float lastTimeDamageOnImpact = 0;

    // Other components of the character; any may be missing.
    Ref<playerWeaponsManager> weaponsManager;
    Ref<Transform> mainCameraTransform;
    Ref<playerStatesManager> statesManager;
    Ref<health> healthManager;
    Ref<engine::Collider> mainCollider;
    Ref<playerInputManager> playerInput;
    Ref<engine::Animator> mainAnimator;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> cameraManager;
    Ref<otherPowers> powersManager;
    Ref<gravitySystem> gravityManager;
    Ref<IKSystem> IKSystemManager;
    Ref<engine::Rigidbody> mainRigidbody;
    Ref<footStepManager> stepsManager;
    Ref<closeCombatSystem> combatManager;
    Ref<ragdollBuilder> mainRagdollBuilder;
    Ref<checkpointSystem> checkpointManager;

    // The main body.
    Ref<SceneObject> characterBody;
    Ref<Transform> playerCOM;  ///< Holds the model in normal play.
    Ref<Transform> rootMotion;  ///< The hips bone.
    Ref<Transform> headTransform;
    Ref<Transform> leftFootTransform;
    Ref<Transform> rightFootTransform;
    Ref<SceneObject> skeleton;  ///< Parents the hips.
    Ref<engine::Rigidbody> hipsRigidbody;
    List<bodyPart> bodyParts;
    /// Runs beside `rigidbodyBodyParts`: entry i of both is one bone.
    List<Ref<engine::Collider>> colliderBodyParts;
    List<Ref<engine::Rigidbody>> rigidbodyBodyParts;

    // Alternative bodies.
    List<extraRagdollsInfo> extraRagdollsInfoList;
    bool usingExtraRagdollActive = false;
    int currentExtraRagdollActiveIndex = -1;
    Ref<engine::Rigidbody> currentHipsRigidbody;
    Ref<Transform> currentRootMotion;
    Ref<Transform> currentCharacterBody;

    // State.
    ragdollState currentState = ragdollState::animated;
    healthState playerState = healthState::alive;
    bool onGround = false;
    bool canMove = true;
    bool enableBehaviour = false;  ///< A return of control is pending.
    float lastTimeStateEnabled = 0;
    bool previouslyRagdolled = false;
    bool ragdollAdded = false;
    float deadMenuTimer = 0;
    float customGetUpTime = 0;
    bool usedCustomGetUpTimeActive = false;
    bool checkGetUpPaused = false;
    float lastTimeDeadActive = 0;
    float lastTimeRagdolled = 0;
    float ragdollingEndTime = -1;
    Vec3 ragdolledHipPosition;
    Vec3 ragdolledHeadPosition;
    Vec3 ragdolledFeetPosition;
    Vec3 playerVelocity;
    Vec3 damagePos;
    Vec3 damageDirection;  ///< The reversed direction of the hit; the health writes it just before `die`.
    Vec3 damageVelocity;
    Ref<engine::Rigidbody> closestPart;
    bool dropCamera = false;
    Vec3 originalFirtPersonPivotPosition;
    bool carryinWeaponsPreviously = false;
    std::string originalTag;
    Ref<Transform> ragdollExternalParent;
    bool pushAllBodyParts = false;  ///< The next physics switch pushes every part.
    bool forceRegularLayerState = false;  ///< The next physics switch keeps the player's parts on "Default".
    bool overrideNotUseGraviytOnRagdollActive = false;
    bool overrideUseGraviytOnRagdollActive = false;
    bool sedateActive = false;
    bool sedateUntilReceiveDamageState = false;
    float currentSedateDuration = 0;
    float lastTimeSedated = 0;

    // Death and get-up.
    void die(Vec3 damagePosition);
    void getUp();
    void quickGetUp();
    void checkLastCheckpoint();
    void setcheckToGetUpState();
    void enableOrDisableRagdoll(bool state);
    bool isRagdollActive() const { return currentState == ragdollState::ragdolled; }
    void deathDirection(Vec3 direction) { damageDirection = direction; }
    void pushCharacterWithoutForceAfterDeath();
    void checkIfDisableRagdollActivatorComponent();
    void setDeathWithRagdollActiveState(bool state) { typeOfDeath = state ? deathType::ragdoll : deathType::animation; }
    void setDeathAnimationID(int value) { deathAnimationID = value; }
    void setUseDeathSoundState(bool state) { useDeathSound = state; }
    void setIgnoreIfRagdollOnGroundToShowDeathMenuState(bool state) { ignoreIfRagdollOnGroundToShowDeathMenu = state; }
    void setPauseAnimatorStatesToGetUpState(bool state) { pauseAnimatorStatesToGetUp = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setRagdollOnExternalParent(Ref<Transform> parent) { ragdollExternalParent = parent; }
    void enableOrDisableRagdollPhysics(bool state) { setKinematic(!state); }

    // Knock-down and pushes.
    void pushCharacter(Vec3 direction);
    void pushFullCharacter(Vec3 direction);
    void pushCharacterOnLastVelocity(float speedMultiplier);
    void pushCharacterWithoutForce();
    void pushCharacterWithoutForceXAmountOfTime(float seconds);
    /// While ragdolled, a change of velocity of `direction` on the hips.
    void pushHipsRigidobdy(Vec3 direction);
    void damageToFall();

    // Sedation and the get-up countdown.
    void sedateCharacter(float sedateDelay, bool sedateUntilReceiveDamage, float sedateDuration);
    void stopSedateState();
    /// The name under which the health ends a sedation on damage.
    void stopSedateStateCoroutine() { stopSedateState(); }
    void setCheckGetUpPausedState(bool state);
    void disabledCheckGetUpPaused() { checkGetUpPaused = false; }
    void setImpactReceivedInfo(Vec3 impactVelocity, Ref<engine::Collider> impactCollider);

    // Physics of the body parts.
    void setApplyForceOnRagdollActiveState(bool state) { applyForceOnRagdollActive = state; }
    void setForceRegularLayerState(bool state) { forceRegularLayerState = state; }
    void setOverrideNotUseGraviytOnRagdollActiveState(bool state) { overrideNotUseGraviytOnRagdollActive = state; }
    void setOverrideUseGraviytOnRagdollActiveState(bool state) { overrideUseGraviytOnRagdollActive = state; }
    void enableOrDisableRagdollGravityState(bool state);
    void setVelocityToRagdollInDirection(Vec3 velocity);
    void ignoreCollisionWithBodyColliderList(List<Ref<engine::Collider>> colliders);

    // Lists and body sets.
    List<Ref<engine::Collider>>& getBodyColliderList();
    List<Ref<engine::Rigidbody>>& getBodyRigidbodyList();
    List<bodyPart>& getBodyPartsList();
    List<Ref<Transform>> getBodyPartsTransformList() const;
    Ref<Transform> getRootMotion() const { return currentRootMotion; }
    Ref<engine::Rigidbody> getHipsRigidbody() const { return currentHipsRigidbody; }
    /// The set of the current alternative body, or null for the main set.
    extraRagdollsInfo* currentExtraRagdollsInfo();
    void setBodyColliderList();
    void setBodyRigidbodyList();
    void setBodyParts();
    void setCharacterBody(Ref<SceneObject> newCharacterBody, Ref<engine::Animator> animator);
    void addNewExtraRagdollInfo(Ref<SceneObject> newCharacterBody, const std::string& ragdollName,
                                List<Ref<Transform>> bonesList, List<Ref<engine::Rigidbody>> rigidbodyList,
                                List<Ref<engine::Collider>> colliderList, Ref<Transform> hipsTransform,
                                float rotationYOffsetValue, bool addingRagdollOnEditorTime);
    void setCurrentRagdollInfo(const std::string& ragdollName);
    /// A limb that came off: it and every bone below it leave the body parts of every set and the animator's bones,
    /// so that the body gets up without it and it stays where it lies.
    void removeSeveredBodyParts(Ref<Transform> limb);
    void updateComponent();

protected:
    void onCreate() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDestroy() override;

private:
    void setTransitionToRagdoll();
    void setTransitionToAnimation();
    void setKinematic(bool kinematic);
    void placeModelOnGetUp();
    void blendBodyPartsToAnimation();
    void setPlayerRotationOnGetUp();
    void setPlayerToRegularState();
    void enableComponentsFromGettingUp(bool firstPerson);
    void checkDrawWeaponsWhenResurrect();
    void reactiveMainCollider();
    void resetLastTimeMoved();
    void enableOrDisableTriggersAndFootSteps(bool state);
    void setGetUpAnimatorBools(bool state);
    void setDeathAnimatorState(bool dead);
    void endSedation();

    void checkDeadPlayerResting();
    void checkDelayedRagdoll();
    void checkFallenCountdown();
    void followRagdoll();
    void checkReturnOfControl();

    bool isFirstPerson();
    bool findCheckpointSystem();
    Vec3 rigPosition() const;
    Vec3 cameraForward() const;
    Vec3 cameraRight() const;
    List<Ref<engine::Collider>>& currentColliders();
    List<Ref<engine::Rigidbody>>& currentRigidbodies();
    List<bodyPart>& currentBodyParts();

    void dropOrPickCamera(bool drop);
    Routine moveCamera(bool drop);
    Routine sedateAfterDelay(float sedateDelay, bool sedateUntilReceiveDamage, float sedateDuration);

    int getUpFromBellyAnimatorID = 0;
    int getUpFromBackAnimatorID = 0;
    int deathAnimatorID = 0;
    int actionIDAnimatorID = 0;
    bool checkpointSearched = false;
    RoutineHandle cameraMovement;
    RoutineHandle sedation;
};

}  // namespace Velmora
