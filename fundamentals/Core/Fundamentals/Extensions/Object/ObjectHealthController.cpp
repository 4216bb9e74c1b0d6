/*
 * Both setters clamp, return early when nothing changes, and raise their change event before
 * storing the value.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectHealthController.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

void ObjectHealthController::SetHealth(float value) {
    value = clamp(value, 0.0f, maxHealth);
    if (value == health) return;
    OnHealthChanged.Invoke(health, value);
    if (value > health) {
        if (health == 0) OnResurrect();
        OnHealthIncreased();
    } else {
        if (value == 0) OnDeath();
        OnHealthDecreased();
    }
    health = value;
}

void ObjectHealthController::SetMaxHealth(float value) {
    value = std::max(value, 0.0f);
    if (value == maxHealth) return;
    OnMaxHealthChanged.Invoke(maxHealth, value);
    maxHealth = value;
    // Needs the new maximum stored first, since `SetHealth` clamps to it: health 100 under a
    // maximum cut to 60 becomes 60.
    SetHealth(clamp(health, 0.0f, value));
}

}  // namespace Fundamentals
