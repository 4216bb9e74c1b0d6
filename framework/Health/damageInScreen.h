#pragma once

#include "framework/Framework.h"

namespace Velmora {

class damageOnScreenInfoSystem;

/// Feeds the floating numbers of an object's damage and healing to the scene's damage-number manager.
class damageInScreen : public engine::Component {
public:
    bool showScreenInfoEnabled = false;  ///< Numbers are shown for this object.
    int damageOnScreenId = -1;  ///< The object's ID in the manager.
    bool removeDamageInScreenOnDeath = true;  ///< Drops the object once it is dead and its numbers are gone.
    Vec3 iconOffset;  ///< Metres above the object where the numbers rise from.
    std::string mainManagerName = "Damage On Screen Info Manager";
    bool pauseDamageInScreen = false;
    Ref<Transform> targetTransform;  ///< The point the numbers rise from; the object itself when unset.
    bool damageOnScreenInfoManagerLocated = false;
    Ref<damageOnScreenInfoSystem> damageOnScreenInfoManager;

    /// `isDamage` false for healing; the critical probability is 1 for a critical hit.
    void showScreenInfo(float amount, bool isDamage, Vec3 direction, float healthAmount,
                        float criticalDamageProbability);
    void pauseOrPlayDamageInScreen(bool state) { pauseDamageInScreen = state; }
    void setShowScreenInfoEnabledState(bool state) { showScreenInfoEnabled = state; }
    void setShowScreenInfoEnabledStateFromEditor(bool state);

protected:
    void onStart() override;
};

}  // namespace Velmora
