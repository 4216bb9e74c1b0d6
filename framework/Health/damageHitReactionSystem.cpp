/*
 * Chooses and plays a character's reaction to a hit. The public entry points check whether
 * reactions are allowed, then feed `checkReactionToActivate`, which raises a damage state event,
 * picks the best entry of `hitReactionInfoList` and hands its index to `playReaction`. That method
 * applies chance and timing limits and decides between an ordinary hit and a perfect block.
 * Blocking meets this path through shared state: `setHitReactionBlockIDValue` stores the block's
 * ID and the time it began, so it has to be called before the hit arrives.
 */
#include "framework/Health/damageHitReactionSystem.h"

#include <cmath>

#include "engine/Scene/Scene.h"
#include "framework/ActionSystem/playerActionSystem.h"
#include "framework/EventSystem/remoteEventSystem.h"

namespace Velmora {

using namespace engine;

namespace {
/// Degrees off the character's forward beyond which a hit comes from a side, and then from behind.
constexpr float sideAngle = 45;
constexpr float backAngle = 135;

/// A whole number from 0 to 99.
int percentDraw() {
    return Random::range(0, 100);
}
}  // namespace

// The enabled switch and the pause always count. Just the active flag can be passed over, which
// the temporary and by-ID entry points do.
bool damageHitReactionSystem::mayReact(bool ignoringActiveState) const {
    return hitReactionsEnabled && (ignoringActiveState || hitReactionActive) && !damageReactionPaused;
}

void damageHitReactionSystem::checkDamageReceived(float damageAmount, Vec3 damagePosition, Ref<SceneObject> attacker) {
    if (!mayReact(false)) return;
    checkReactionToActivate(damageAmount, 0, damagePosition, false, false, false, attacker, noReactionID);
}

void damageHitReactionSystem::checkDamageReceivedTemporally(float damageAmount, Vec3 damagePosition,
                                                            Ref<SceneObject> attacker) {
    if (!mayReact(true)) return;
    checkReactionToActivate(damageAmount, 0, damagePosition, false, false, false, attacker, noReactionID);
}

// Passes the amount before blocking as well, because a fully blocked hit arrives as 0 and stamina
// must still be charged for it.
void damageHitReactionSystem::checkDamageBlocked(float damageAmount, float originalDamageAmount, Vec3 damagePosition,
                                                 bool damageBlocked, Ref<SceneObject> attacker) {
    if (!mayReact(false)) return;
    checkReactionToActivate(damageAmount, originalDamageAmount, damagePosition, damageBlocked, true, false, attacker,
                            noReactionID);
}

void damageHitReactionSystem::checkDamageReceivedUnblockable(float damageAmount, Vec3 damagePosition,
                                                             Ref<SceneObject> attacker) {
    // The unblockable mark sent on below has its effect in `playReaction`, where it rules out a
    // perfect block.
    if (!mayReact(false)) return;
    checkReactionToActivate(damageAmount, 0, damagePosition, false, false, true, attacker, noReactionID);
}

void damageHitReactionSystem::checkReactionToTriggerExternally(float damageAmount, Vec3 damagePosition,
                                                               Ref<SceneObject> attacker) {
    if (!mayReact(false)) return;
    checkReactionToActivate(damageAmount, 0, damagePosition, false, false, false, attacker, noReactionID);
}

void damageHitReactionSystem::activateDamageReactionByID(float damageAmount, Vec3 damagePosition,
                                                         Ref<SceneObject> attacker, int damageReactionID) {
    if (!mayReact(true)) return;
    checkReactionToActivate(damageAmount, 0, damagePosition, false, false, false, attacker, damageReactionID);
}

// Measures the signed angle from the body's forward to the hit, around its up axis: 30 is front,
// 90 is right, -90 is left and 170 is behind. Without a player transform the component's own is
// used.
hitDamageDirection damageHitReactionSystem::sideOf(Vec3 damagePosition) const {
    const Transform& body = playerControllerTransform ? *playerControllerTransform : transform();
    const Vec3 toHit = (damagePosition - body.position()).normalized();
    const float angle = signedAngle(body.forward(), toHit, body.up());
    const float size = std::abs(angle);
    if (size > sideAngle && size < backAngle) return angle > 0 ? hitDamageDirection::right : hitDamageDirection::left;
    if (size > backAngle) return hitDamageDirection::backward;
    return hitDamageDirection::front;
}

// Raises one event at most. Both ends of a range count and the first match in the list wins, so
// with ranges 1 to 10 and 10 to 20 a hit of 10 takes the first. No match, or no damage, falls back
// to the first enabled default state.
void damageHitReactionSystem::raiseDamageState(float damageAmount) {
    if (damageAmount > 0)
        for (damageStateInfo& state : damageStateInfoList)
            if (state.damageStateEnabled && damageAmount >= state.damageStateRange.x &&
                damageAmount <= state.damageStateRange.y) {
                Log::debug("{}", state.Name);
                state.eventOnDamageState();
                return;
            }
    for (damageStateInfo& state : damageStateInfoList)
        if (state.damageStateEnabled && state.useAsDefaultState) {
            state.eventOnDamageState();
            return;
        }
}

void damageHitReactionSystem::checkDamageStateTemporally(float damageAmount, bool damageBlockedByShieldSystem) {
    // Half counts when a shield took the hit: 30 is judged as 15. No reaction is played on this
    // route.
    raiseDamageState(damageBlockedByShieldSystem ? damageAmount / 2 : damageAmount);
}

void damageHitReactionSystem::checkReactionToActivate(float damageAmount, float originalDamageAmount,
                                                      Vec3 damagePosition, bool damageBlocked, bool blockDamageActive,
                                                      bool unblockable, Ref<SceneObject> attacker,
                                                      int damageReactionID) {
    const bool byID = damageReactionID != noReactionID;
    if (!byID) {
        currenthitDamageDirection = sideOf(damagePosition);
        if (showDebugPrint) Log::debug("Hit direction {}", static_cast<int>(currenthitDamageDirection));
    }
    // Raised before the search, so the state event comes even when no reaction fits.
    raiseDamageState(damageAmount);
    if (currentReactionCategory.empty()) currentReactionCategory = defaultCategoryReaction;

    // Starts below zero so that a reaction with a minimum of 0 can still be chosen.
    float bestThreshold = -1;
    int chosen = -1;
    for (int index = 0; index < hitReactionInfoList.count(); ++index) {
        const hitReactionInfo& reaction = hitReactionInfoList[index];
        if (!reaction.reactionEnabled) continue;
        bool candidate;
        if (byID) {
            // The first playable entry with the ID is taken. One whose minimum is too high leaves
            // `chosen` at -1, so a later entry with the same ID gets its turn.
            candidate = chosen == -1 && reaction.damageReactionID == damageReactionID;
            if (candidate && showDebugPrint)
                Log::debug("Damage reaction activated by ID, checking reaction {}", reaction.Name);
        } else {
            // Blocking and ordinary reactions never compete: the entry must match the kind of hit,
            // and a blocking one also the current block ID.
            candidate = reaction.reactionCategory == currentReactionCategory &&
                        reaction.reactionOnBlock == blockDamageActive &&
                        (!reaction.reactionOnBlock || reaction.blockID == currentBlockID);
        }
        if (!candidate) continue;

        // A blocked hit may play whatever its minimum, since little or no damage is left to
        // compare.
        const bool canPlay = damageAmount >= reaction.minAmountToReceiveDamage ||
                             (blockDamageActive && (damageAmount == 0 || damageBlocked));
        if (showDebugPrint)
            Log::debug("{} {} {} {} {}", reaction.Name, toText(damageAmount), toText(blockDamageActive),
                       toText(damageBlocked), toText(canPlay));
        // Keeps the highest minimum that qualifies: with minimums of 0, 10 and 30, an unblocked
        // hit of 20 chooses 10. Of equal minimums the earlier entry stays.
        if (!canPlay || reaction.minAmountToReceiveDamage <= bestThreshold) continue;
        if (byID || reaction.damageDirection == hitDamageDirection::anyDirection ||
            reaction.damageDirection == currenthitDamageDirection) {
            bestThreshold = reaction.minAmountToReceiveDamage;
            chosen = index;
        }
    }
    if (chosen != -1) playReaction(chosen, damageAmount, originalDamageAmount, unblockable, attacker);
}

void damageHitReactionSystem::playReaction(int index, float damageAmount, float originalDamageAmount, bool unblockable,
                                           Ref<SceneObject> attacker) {
    currentHitReactionInfo = index;
    hitReactionInfo& reaction = hitReactionInfoList[index];
    // The multiplier scales the chance before the draw, so 40 with a multiplier of 2 is compared
    // as 80.
    if (reaction.useProbabilityToActivateReaction &&
        reaction.probabilityToActivateReaction * probabilityToActivateReactionMultiplier < percentDraw())
        return;

    const float now = Time::now();
    // A reaction that ignores the delay neither waits for it nor replaces it, but still moves the
    // time it is counted from. With a delay of 2 set at second 10, such a reaction at second 11
    // holds the next ordinary one back until 13.
    if (!reaction.ignoreReactionDelayFromPreviousReaction) {
        if (currentReactionDelayUntilNextReaction > 0 &&
            now < lastTimeHitReaction + currentReactionDelayUntilNextReaction) {
            if (showDebugPrint)
                Log::debug("\n reaction delay from previous reaction is active, disabling reaction activation \n");
            return;
        }
        currentReactionDelayUntilNextReaction =
            reaction.setReactionDelayUntilNextReaction ? reaction.reactionDelayUntilNextReaction : 0;
    }
    lastTimeHitReaction = now;

    if (!(now > reaction.lastTimeHitReaction + reaction.minWaitTimeToPlayHitReactionAgain)) return;
    reaction.lastTimeHitReaction = now;

    // The block must be fresh: raised at second 12 with a limit of 0.5, it is perfect against a
    // hit at 12.25 but not at 12.5. A `lastTimeBlockActive` of 0 means that no window was armed.
    const bool perfectBlock = !reaction.activateHitReactionOnPerfectBlock && !unblockable && reaction.reactionOnBlock &&
                              reaction.canUsePerfectBlock && lastTimeBlockActive != 0 &&
                              now < lastTimeBlockActive + reaction.maxTimeToPerfectBlock;
    const bool hit = !perfectBlock;
    if (showDebugPrint)
        Log::debug("\n{} {} {} {} {}", reaction.Name, toText(damageAmount), object().name(), toText(perfectBlock),
                   toText(hit));

    if (hit && useMainEventOnHitReactionFound) mainEventOnHitReactionFound();
    if (reaction.playHitAction)
        mainPlayerActionSystem->activateCustomAction(hit ? reaction.hitActionName
                                                         : reaction.hitActionNameOnPerfectBlock);
    // When nothing got through, the original amount sets the cost: 40 blocked down to 0 with a
    // multiplier of 0.5 uses 20, while 10 getting through uses 5.
    if (reaction.useStaminaOnBlock)
        reaction.eventToUseStamina((damageAmount == 0 ? originalDamageAmount : damageAmount) *
                                   reaction.staminaToUseMultiplier);

    if (hit) {
        reaction.eventOnHit();
        return;
    }
    reaction.eventOnHitReactionOnPerfectBlock();
    // Reached on a perfect block alone, since an ordinary hit has returned above.
    if (reaction.useRemoteEvent && attacker) fireRemoteEventsOn(reaction, attacker);
}

void damageHitReactionSystem::fireRemoteEventsOn(hitReactionInfo& reaction, Ref<SceneObject> attacker) {
    // With the layer check on, an attacker outside the mask gets no remote events, the parry ones
    // included.
    if (reaction.checkObjectsToUseRemoteEventsOnDamage &&
        !reaction.layerToUseRemoteEventsOnDamage.contains(attacker->layer()))
        return;
    const Ref<remoteEventSystem> events = attacker->getComponent<remoteEventSystem>();
    if (!events) return;
    for (const std::string& name : reaction.remoteEventNameList) events->callRemoteEvent(name);
    if (!ignoreParryActive && reaction.useRemoteEventToEnableParryInteraction)
        for (const std::string& name : reaction.remoteEventToEnableParryInteractionNameList)
            events->callRemoteEvent(name);
}

// Takes the ID of the block being raised, or -1 when it ends. Raising one looks for a reaction
// that may grant a perfect block and arms its window.
void damageHitReactionSystem::setHitReactionBlockIDValue(int newBlockID) {
    currentBlockID = newBlockID;
    if (newBlockID == -1) {
        lastTimeBlockActive = 0;
        // A stopped routine does not reach its own closing event, so that event is raised by hand
        // below. The index check covers the case where nothing was armed.
        stopSetPerfectBlockDurationCoroutine();
        if (hitReactionInfoList.hasIndex(currentBlockIDToCheck))
            hitReactionInfoList[currentBlockIDToCheck].eventOnDisablePerfectBlock();
        currentBlockIDToCheck = -1;
        return;
    }
    currentBlockIDToCheck = -1;
    if (currentReactionCategory.empty()) currentReactionCategory = defaultCategoryReaction;
    for (int index = 0; index < hitReactionInfoList.count() && currentBlockIDToCheck == -1; ++index) {
        const hitReactionInfo& reaction = hitReactionInfoList[index];
        if (!reaction.reactionOnBlock || reaction.reactionCategory != currentReactionCategory ||
            !reaction.canUsePerfectBlock || reaction.blockID != newBlockID)
            continue;
        // Each matching reaction gets its own draw, in list order, until one succeeds.
        if (percentDraw() <= reaction.probabilityForPerfectBlock) currentBlockIDToCheck = index;
    }
    // The block itself stays in force through `currentBlockID`; it just cannot be perfect.
    if (currentBlockIDToCheck == -1) {
        lastTimeBlockActive = 0;
        return;
    }
    lastTimeBlockActive = Time::now();
    setPerfectBlockDuration();
}

void damageHitReactionSystem::setPerfectBlockDuration() {
    restart(perfectBlockCoroutine, perfectBlockWindow());
}

void damageHitReactionSystem::stopSetPerfectBlockDurationCoroutine() {
    perfectBlockCoroutine.stop();
}

Routine damageHitReactionSystem::perfectBlockWindow() {
    // Copied because the member may change during the wait; the closing event must go to the
    // reaction that was opened. The list may shrink meanwhile, hence the index check afterwards.
    const int armed = currentBlockIDToCheck;
    hitReactionInfoList[armed].eventOnEnablePerfectBlock();
    co_await seconds(hitReactionInfoList[armed].maxTimeToPerfectBlock);
    if (hitReactionInfoList.hasIndex(armed)) hitReactionInfoList[armed].eventOnDisablePerfectBlock();
}

}  // namespace Velmora
