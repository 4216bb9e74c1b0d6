#pragma once

#include "framework/Framework.h"

namespace Velmora {

class playerActionSystem;

/// The side a hit came from, as the character faces.
enum class hitDamageDirection {
    front = 0,
    backward = 1,
    right = 2,
    left = 3,
    anyDirection = 4,
};

/// One authored answer to a hit: when it plays, what it plays and what a perfect block with it opens.
struct hitReactionInfo {
    std::string Name;  ///< For the log only.
    bool reactionEnabled = true;
    int damageReactionID = -1;  ///< For reactions asked for by number.
    std::string reactionCategory;
    /// The least damage it answers, and its priority: the highest threshold that is met wins.
    float minAmountToReceiveDamage = 0;
    hitDamageDirection damageDirection = hitDamageDirection::front;

    bool useProbabilityToActivateReaction = true;
    float probabilityToActivateReaction = 100;  ///< Percent.
    float minWaitTimeToPlayHitReactionAgain = 0;  ///< Seconds of its own cool-down.
    bool setReactionDelayUntilNextReaction = false;
    float reactionDelayUntilNextReaction = 0;  ///< Seconds that every other reaction is held back after this one.
    bool ignoreReactionDelayFromPreviousReaction = false;  ///< Neither held back by that delay nor changing it.

    bool playHitAction = false;
    std::string hitActionName;
    std::string hitActionNameOnPerfectBlock;

    bool reactionOnBlock = false;  ///< Used while blocking with `blockID`.
    int blockID = 0;
    bool useStaminaOnBlock = false;
    float staminaToUseMultiplier = 1;
    CallbackList<float> eventToUseStamina;

    // Perfect block.
    bool canUsePerfectBlock = false;
    bool activateHitReactionOnPerfectBlock = false;  ///< Treat a perfect block as a plain hit.
    float probabilityForPerfectBlock = 100;  ///< Percent, drawn when the block starts.
    float maxTimeToPerfectBlock = 0.5f;  ///< Seconds after the block starts.
    CallbackList<> eventOnEnablePerfectBlock;
    CallbackList<> eventOnDisablePerfectBlock;

    CallbackList<> eventOnHit;
    CallbackList<> eventOnHitReactionOnPerfectBlock;
    float lastTimeHitReaction = 0;  ///< When it last played.

    // Remote events on the attacker after a perfect block.
    bool checkObjectsToUseRemoteEventsOnDamage = false;
    LayerMask layerToUseRemoteEventsOnDamage;  ///< Only attackers on these layers get them.
    bool useRemoteEvent = false;
    List<std::string> remoteEventNameList;
    bool useRemoteEventToEnableParryInteraction = false;
    List<std::string> remoteEventToEnableParryInteractionNameList;
};

/// A band of damage amounts with an event of its own.
struct damageStateInfo {
    std::string Name;
    bool damageStateEnabled = false;
    Vec2 damageStateRange;  ///< Least and most damage, both included.
    bool useAsDefaultState = false;  ///< Raised when no band holds the damage.
    CallbackList<> eventOnDamageState;
};

/// Turns a received, blocked or scripted hit into a reaction of the character: a damage state, an authored hit
/// reaction by the side it came from, and the block and parry answers.
class damageHitReactionSystem : public engine::Component {
public:
    bool hitReactionsEnabled = true;
    std::string defaultCategoryReaction = "Melee";  ///< The category while `currentReactionCategory` is empty.
    float probabilityToActivateReactionMultiplier = 1;
    bool canChangeProbabilityMultiplierExternally = true;
    List<hitReactionInfo> hitReactionInfoList;  ///< In priority order.
    List<damageStateInfo> damageStateInfoList;
    bool showDebugPrint = false;

    bool hitReactionActive = false;  ///< Ordinary hits may react, as while a melee weapon is drawn.
    int currentBlockID = -1;  ///< -1 while not blocking.
    std::string currentReactionCategory;  ///< Empty for the default.
    bool damageReactionPaused = false;  ///< Suspends every reaction.
    bool ignoreParryActive = false;  ///< Suppresses the parry-opening remote events.

    bool useMainEventOnHitReactionFound = false;
    CallbackList<> mainEventOnHitReactionFound;  ///< Whenever a plain hit reaction plays.

    Ref<Transform> playerControllerTransform;  ///< For the side of a hit; the object's own when none is set.
    Ref<playerActionSystem> mainPlayerActionSystem;

    // Run-time state.
    int currentHitReactionInfo = -1;
    RoutineHandle perfectBlockCoroutine;
    float lastTimeBlockActive = 0;  ///< When the perfect-block window opened; 0 for none.
    int currentBlockIDToCheck = -1;  ///< The reaction whose perfect block is armed.
    hitDamageDirection currenthitDamageDirection = hitDamageDirection::front;
    float lastTimeHitReaction = 0;
    float currentReactionDelayUntilNextReaction = 0;

    void checkDamageReceived(float damageAmount, Vec3 damagePosition, Ref<SceneObject> attacker);
    /// Also while `hitReactionActive` is off.
    void checkDamageReceivedTemporally(float damageAmount, Vec3 damagePosition, Ref<SceneObject> attacker);
    void checkDamageBlocked(float damageAmount, float originalDamageAmount, Vec3 damagePosition, bool damageBlocked,
                            Ref<SceneObject> attacker);
    void checkDamageReceivedUnblockable(float damageAmount, Vec3 damagePosition, Ref<SceneObject> attacker);
    /// Also while `hitReactionActive` is off.
    void activateDamageReactionByID(float damageAmount, Vec3 damagePosition, Ref<SceneObject> attacker,
                                    int damageReactionID);
    /// A hit from outside that no damage came with: the reaction for that side, as if from the attacker.
    void checkReactionToTriggerExternally(float damageAmount, Vec3 damagePosition, Ref<SceneObject> attacker);
    /// Only the damage state; a hit the shield took counts half.
    void checkDamageStateTemporally(float damageAmount, bool damageBlockedByShieldSystem);
    /// -1 releases the block; another number raises it and may open a perfect-block window.
    void setHitReactionBlockIDValue(int newBlockID);
    void setPerfectBlockDuration();
    void stopSetPerfectBlockDurationCoroutine();

    void setHitReactionActiveState(bool state) { hitReactionActive = state; }
    bool getHitReactionActiveState() const { return hitReactionActive; }
    void setCurrentReactionCategory(const std::string& category) { currentReactionCategory = category; }
    void setNewProbabilityToActivateReactionMultiplierValue(float value) {
        if (canChangeProbabilityMultiplierExternally) probabilityToActivateReactionMultiplier = value;
    }
    void setDamageReactionPausedState(bool state) { damageReactionPaused = state; }
    void setIgnoreParryActiveState(bool state) { ignoreParryActive = state; }

private:
    static constexpr int noReactionID = -1;

    bool mayReact(bool ignoringActiveState) const;
    void checkReactionToActivate(float damageAmount, float originalDamageAmount, Vec3 damagePosition,
                                 bool damageBlocked, bool blockDamageActive, bool unblockable,
                                 Ref<SceneObject> attacker, int damageReactionID);
    hitDamageDirection sideOf(Vec3 damagePosition) const;
    void raiseDamageState(float damageAmount);
    void playReaction(int index, float damageAmount, float originalDamageAmount, bool unblockable,
                      Ref<SceneObject> attacker);
    void fireRemoteEventsOn(hitReactionInfo& reaction, Ref<SceneObject> attacker);
    Routine perfectBlockWindow();
};

}  // namespace Velmora
