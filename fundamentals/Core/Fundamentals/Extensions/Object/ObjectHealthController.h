#pragma once

#include "engine/Scene/Component.h"
#include "fundamentals/Core/Fundamentals/Extensions/BaseEvent.h"
#include "fundamentals/Core/Fundamentals/Extensions/FieldAnnotations.h"

namespace Fundamentals {

/// Called with the old value and the new one.
using HealthEvent = BaseEvent<float, float>;

/// A health value between 0 and its maximum, with events for every change. The events come before the value is
/// stored, so their listeners still read the old health.
class ObjectHealthController : public engine::Component {
public:
    HealthEvent OnHealthChanged;
    CallbackList<> OnHealthIncreased;
    CallbackList<> OnHealthDecreased;
    CallbackList<> OnDeath;  ///< Health reached 0.
    CallbackList<> OnResurrect;  ///< Health rose from 0.
    HealthEvent OnMaxHealthChanged;

    float Health() const { return health; }
    /// Clamped to [0, `MaxHealth`].
    void SetHealth(float value);
    float MaxHealth() const { return maxHealth; }
    /// Never below 0. A health above the new maximum drops to it.
    void SetMaxHealth(float value);
    /// Health over maximum; 0 while the maximum is 0.
    float NormalizedHealth() const { return maxHealth > 0 ? health / maxHealth : 0; }
    void SetFullHealth() { SetHealth(maxHealth); }

    static constexpr FieldAnnotation<ReadOnlyField> annotations[] = {{"health", {true}}, {"maxHealth", {true}}};

private:
    float health = 100;
    float maxHealth = 100;
};

}  // namespace Fundamentals
