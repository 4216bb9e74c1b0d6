#pragma once

#include "framework/EventSystem/eventParameters.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace Velmora {

class health;
class healthBarManagementSystem;
class playerStatsSystem;

/// An energy shield in front of a character's health: hits reduce it first. It regenerates after a pause without
/// damage, shows itself on a slider of its own and on the world bar, and mirrors its amount into a stat. Its `health`
/// drives it: switches it on, runs its step each frame, gives it shield and marks it dead and alive.
class shieldSystem : public engine::Component {
public:
    bool useShield = false;
    float maxShieldAmount = 0;  ///< 0 takes `shieldAmount` when started.
    float shieldAmount = 100;
    bool regenerateShield = false;
    bool constantShieldRegenerate = false;
    float regenerateShieldSpeed = 0;  ///< Per second when continuous.
    /// Seconds without damage, to the shield and to the health, before regenerating; also the step interval.
    float regenerateShieldTime = 0;
    float regenerateShieldAmount = 0;  ///< Per step.
    bool useHealthBarManager = true;
    std::string shieldStatName = "Current Shield";
    std::string mainManagerName = "Health Bar Manager";
    bool showShieldBarPanelEnabled = true;  ///< The panel follows the on and off state.
    bool hideSliderWhenNotDamageReceived = false;
    float timeToHideSliderAfterDamage = 0;
    Ref<Transform> mainSliderParent;
    Ref<Transform> hiddenSliderParent;
    Ref<Transform> mainSliderTransform;
    RoutineHandle hideSliderCoroutine;
    float lastTimeHideSliderChecked = 0;
    CallbackList<> eventOnStartShield;
    CallbackList<> eventOnDamageShield;
    eventParameters::eventToCallWithGameObject eventOnDamageShieldWithAttacker;
    CallbackList<> eventOnShieldDestroyed;
    CallbackList<> eventOnStartRegenerateShield;  ///< The first gain after being at 0.
    CallbackList<> eventToCheckIfShieldIsActive;
    CallbackList<> eventToCheckIfShieldIsNotActive;
    CallbackList<> eventToCheckIfShieldIsDestroyed;
    Ref<SceneObject> shieldPanel;
    Ref<engine::Slider> shieldSlider;
    Ref<engine::Label> shieldSliderText;
    Ref<health> mainHealth;
    Ref<healthBarManagementSystem> healthBarManager;
    Ref<playerStatsSystem> playerStatsManager;
    bool hasPlayerStatsManager = false;
    float auxShieldAmount = 0;  ///< What pickups may still fill; the amount again after every change.
    float lastShieldDamageTime = 0;
    bool shieldPreviouslyDestroyed = false;
    bool hasShieldSlider = false;
    bool dead = false;  ///< The owner is dead: no gain, no regeneration.
    bool originalUseShield = false;

    void startShieldComponents();
    void setUseShieldState(bool state);
    void disableShield() { setUseShieldState(false); }
    void setOriginalUseShieldState() { setUseShieldState(originalUseShield); }
    /// False when the shield is off or empty, and the hit goes past it.
    bool receiveDamage(float damageAmount, Ref<SceneObject> attacker);
    void getShield(float amount);
    /// The regeneration step, run each frame by the health.
    void updateSliderState();
    void setDeadState(bool state) { dead = state; }
    float getShieldAmountToLimit() const { return maxShieldAmount - auxShieldAmount; }
    void addAuxShieldAmount(float amount) { auxShieldAmount += amount; }
    float getCurrentShieldAmount() const { return shieldAmount; }
    void increaseMaxShieldAmount(float newAmount);
    void increaseMaxShieldAmountByMultiplier(float multiplier);
    void setShieldAmountOnMaxValue() { getShield(maxShieldAmount - shieldAmount); }
    void increaseRegenerateShieldSpeed(float value) { regenerateShieldSpeed += value; }
    void initializeShieldAmount(float value) { shieldAmount = value; }
    void initializeMaxShieldAmount(float value) { maxShieldAmount = value; }
    void initializeRegenerateShieldSpeed(float value) { regenerateShieldSpeed = value; }
    /// Stored as given, not clamped: the stat owns the value.
    void updateShieldAmountWithoutUpdatingStatManager(int statId, float amount);
    void updateMaxShieldAmountWithoutUpdatingStatManager(int statId, float amount);
    void updateRegenerateShieldSpeedAmountWithoutUpdatingStatManager(int /*statId*/, float amount) {
        regenerateShieldSpeed = amount;
    }
    void updateShieldSlider(float value);
    void updateShieldSliderInternally(float value);
    void updateShieldSliderMaxValue(float newMaxValue);
    void updateShieldSliderMaxValueInternally(float newMaxValue);
    void checkSetSliderParent(bool setOnMainParent);
    void checkHideSliderParent();
    void stopCheckHideSliderCoroutine();
    void checkEventsForShieldState();
    void setShowShieldBarPanelEnabledState(bool state) { showShieldBarPanelEnabled = state; }
    void setShowShieldBarPanelEnabledStateFromEditor(bool state);
};

}  // namespace Velmora
