#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The decision loop of an AI character: what it perceives, whom it fights and whom it follows.
class findObjectivesSystem : public engine::Component {
public:
    bool partnerFound = false;

    void removePartner();
    /// Follows that object as partner from its trigger on.
    void addPlayerAsPartner(Ref<SceneObject> partner);
    void removeCurrentPartner();
    void forceFovTriggerToDetectAnythingAround();
    void clearFullEnemiesList();
    void removeCharacterAsTargetOnSameFaction();
    /// Drops the current target and searches again.
    void resetAITargets();
    void setFollowPartnerOnTriggerState(bool state);
    /// As if the object had left the perception trigger.
    void setObjectOutOfRange(Ref<SceneObject> object);
    /// A noise was heard there; ignored unless the AI hears noises or the noise is forced, and below its threshold
    /// of decibels unless forced.
    void checkNoisePosition(Vec3 noisePosition, float decibels, bool forceNoiseDetection, int noiseID);
    float minDistanceToEnemyUsingCloseCombat = 0;  ///< Metres kept to the enemy in close combat.
    void setNewMinDistanceToCloseCombat(float distance);
    void setCloseCombatAttackMode();
    /// Puts the sight ray's origin at that height.
    void setRayCastPositionOffsetValue(float offset);
    void setOriginalRayCastPositionOffsetValue();

    // Built with the AI's movement while it holds a melee weapon.
    bool strafeModeActive = false;  ///< Set by the character's melee weapon while one of its types strafes.
};

}  // namespace Velmora
