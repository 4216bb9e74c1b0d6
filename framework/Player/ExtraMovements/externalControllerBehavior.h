#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The base of a movement behaviour (swimming, flying, wall running, climbing...) that takes a character's movement
/// over from its `playerController` while it runs. The controller keeps one current behaviour and drives it through
/// these operations; the bodies here are what a behaviour gets for the slots it does not override.
class externalControllerBehavior : public engine::Component {
public:
    std::string behaviorName;
    bool externalControllerJumpEnabled = false;  ///< Takes the jump input while active.
    bool canBeActivatedIfOthersBehaviorsActive = false;
    bool disableAllOthersBehaviorsOnActive = false;  ///< Accepts to replace any current behaviour.
    List<std::string> listOfBehaviorToDisableOnActive;  ///< Names of the behaviours that it may replace.
    int customActionCategoryID = -1;  ///< Set on the character's action player while active.
    int regularActionCategoryID = -1;  ///< Restored when it ends.
    bool behaviorCurrentlyActive = false;

    virtual void updateControllerBehavior() {}
    virtual bool isCharacterOnGround() { return false; }
    virtual bool isBehaviorActive() { return false; }
    virtual void setExternalForceActiveState(bool) {}
    virtual void setExternalForceEnabledState(bool) {}
    virtual void updateExternalForceActiveState(Vec3, float) {}
    virtual void checkIfActivateExternalForce() {}
    virtual void setJumpActiveForExternalForce() {}
    virtual void setExtraImpulseForce(Vec3, bool) {}
    virtual void disableExternalControllerState() {}
    virtual void checkIfResumeExternalControllerState() {}
    /// Whether this behaviour may replace the current one of that name.
    virtual bool checkIfCanEnableBehavior(const std::string& currentBehaviorName) {
        return currentBehaviorName.empty() || disableAllOthersBehaviorsOnActive ||
               listOfBehaviorToDisableOnActive.contains(currentBehaviorName);
    }
    virtual void setBehaviorCurrentlyActiveState(bool state) { behaviorCurrentlyActive = state; }
    virtual void setCurrentPlayerActionSystemCustomActionCategoryID() {}
    virtual void checkPauseStateDuringExternalForceOrBehavior() {}
    virtual void checkResumeStateAfterExternalForceOrBehavior() {}
};

}  // namespace Velmora
