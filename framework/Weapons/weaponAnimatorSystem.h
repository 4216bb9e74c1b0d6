#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Plays a fire weapon's own first-person animations (arms and weapon together) through named animator states.
class weaponAnimatorSystem : public engine::Component {
public:
    // Built with the first-person weapon animator.
    float drawDuration = 0.8f;  ///< Seconds of the first-person draw.
    float holsterDuration = 0.8f;  ///< Seconds of the first-person holster.
    bool useAimExtraMovement = true;  ///< The weapon transform's aim motion also runs.
    bool useWalkRunExtraMovement = false;  ///< The weapon transform's walk and run motion also runs.
    void setWalkState(bool state);
    void setRunState(bool state);
    void setAimState(bool state);
    void setDrawState(bool state);
    void setHolsterState(bool state);
    void setWeaponInFirstPersonStateActiveState(bool state);
};

}  // namespace Velmora
