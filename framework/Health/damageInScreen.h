#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Feeds the floating numbers of an object's damage and healing to the scene's damage-number manager.
class damageInScreen : public engine::Component {
public:
    bool showScreenInfoEnabled = false;  ///< Numbers are shown for this object.

    /// `isDamage` false for healing; the critical probability is 1 for a critical hit.
    void showScreenInfo(float amount, bool isDamage, Vec3 direction, float healthAmount,
                        float criticalDamageProbability);
};

}  // namespace Velmora
