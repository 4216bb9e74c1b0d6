#pragma once

#include "framework/Health/healthManagement.h"

namespace Velmora::testing {

/// A damage receiver that keeps what it is given, for the fall damage of the controller.
class FallReceiver : public healthManagement {
public:
    float health = 100;
    float shield = 0;
    List<float> damages;
    int lastReactionID = 0;

    void setDamageWithHealthManagement(float amount, Vec3, Vec3, Ref<SceneObject>, Ref<SceneObject>, bool, bool, bool,
                                       bool, bool, bool, int damageReactionID, int) override {
        damages.add(amount);
        lastReactionID = damageReactionID;
        health -= amount;
    }
    float getCurrentHealthAmount() override { return health; }
    bool isUseShieldActive() override { return shield > 0; }
    float getCurrentShieldAmount() override { return shield; }
    bool isDead() override { return health <= 0; }
    void changePlaceToShootPosition(bool) override {}
};

}  // namespace Velmora::testing
