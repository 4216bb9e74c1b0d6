#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Turns a received, blocked or scripted hit into a reaction of the character: a damage state, an authored hit
/// reaction by the side it came from, and the block and parry answers.
class damageHitReactionSystem : public engine::Component {
public:
    bool hitReactionActive = true;
    int currentBlockID = -1;  ///< -1 while not blocking.
    bool damageReactionPaused = false;  ///< Suspends every reaction.
    bool ignoreParryActive = false;  ///< Suppresses the parry-opening remote events.

    void checkDamageReceived(float damageAmount, Vec3 damagePosition, Ref<SceneObject> attacker);
    void checkDamageReceivedTemporally(float damageAmount, Vec3 damagePosition, Ref<SceneObject> attacker);
    void checkDamageBlocked(float damageAmount, float originalDamageAmount, Vec3 damagePosition, bool damageBlocked,
                            Ref<SceneObject> attacker);
    void checkDamageReceivedUnblockable(float damageAmount, Vec3 damagePosition, Ref<SceneObject> attacker);
    void activateDamageReactionByID(float damageAmount, Vec3 damagePosition, Ref<SceneObject> attacker,
                                    int damageReactionID);
    /// A hit from outside that no damage came with: the reaction for that side, as if from the attacker.
    void checkReactionToTriggerExternally(float damageAmount, Vec3 damagePosition, Ref<SceneObject> attacker);
    void checkDamageStateTemporally(float damageAmount, bool damageBlockedByShieldSystem);
    void setHitReactionBlockIDValue(int newBlockID);
};

}  // namespace Velmora
