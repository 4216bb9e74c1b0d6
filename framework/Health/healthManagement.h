#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The base of every damage receiver: characters, vehicles and their parts.
class healthManagement : public engine::Component {
public:
    virtual void setDamageWithHealthManagement(float amount, Vec3 fromDirection, Vec3 damagePos,
                                               Ref<SceneObject> attacker, Ref<SceneObject> projectile,
                                               bool damageConstant, bool searchClosestWeakSpot, bool ignoreShield,
                                               bool ignoreDamageInScreen, bool damageCanBeBlocked,
                                               bool canActivateReactionSystemTemporally, int damageReactionID,
                                               int damageTypeID);
    virtual float getCurrentHealthAmount();
    virtual bool isUseShieldActive();
    virtual float getCurrentShieldAmount();
    virtual bool isDead();
    /// True moves the aim point down for a crouch, false puts it back.
    virtual void changePlaceToShootPosition(bool state);
    /// Moves the aim point that many metres down from where it was at start.
    virtual void setPlaceToShootPositionOffset(float value);
};

}  // namespace Velmora
