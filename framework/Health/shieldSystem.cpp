/*
 * Keeps a shield pool that soaks up damage, refills after a quiet spell, and mirrors its amount to
 * a slider, the shared health bar manager and the player's stats. Damage and refills both change
 * shieldAmount and then go through updateShieldSlider, which passes the new value on to the
 * displays and stats. The two WithoutUpdatingStatManager methods take values in the other
 * direction and refresh only the local slider. lastShieldDamageTime links damage to regeneration,
 * since each absorbed hit restarts the wait that updateSliderState checks. startShieldComponents
 * has to run first, because it sets the flags that the update methods test.
 */
#include "framework/Health/shieldSystem.h"

#include <cmath>

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Slider.h"
#include "framework/Health/health.h"
#include "framework/Health/healthBarManagementSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/hudBars.h"
#include "framework/StatsSystem/playerStatsSystem.h"

namespace Velmora {

using namespace engine;

void shieldSystem::startShieldComponents() {
    if (!healthBarManager) {
        healthBarManager = findComponent<healthBarManagementSystem>();
        if (!healthBarManager) {
            VLM_Utils::instantiateMainManagerOnSceneWithType<healthBarManagementSystem>(mainManagerName);
            healthBarManager = findComponent<healthBarManagementSystem>();
        }
    }

    // A maximum of zero means the starting amount is the full shield: starting at 50 gives a
    // maximum of 50.
    if (maxShieldAmount == 0) maxShieldAmount = shieldAmount;
    auxShieldAmount = shieldAmount;

    if (shieldSlider) {
        hasShieldSlider = true;
        shieldSlider->maxValue = maxShieldAmount;
        shieldSlider->setValue(shieldAmount);
        if (shieldSliderText) shieldSliderText->setText(toText(maxShieldAmount));
        if (hideSliderWhenNotDamageReceived) checkSetSliderParent(false);
    }
    // Set even without a slider of its own, since updateShieldSlider and
    // updateShieldSliderMaxValue return early when this flag is off.
    if (useHealthBarManager) hasShieldSlider = true;

    hasPlayerStatsManager = bool(playerStatsManager);
    eventOnStartShield();
    originalUseShield = useShield;
}

void shieldSystem::setUseShieldState(bool state) {
    useShield = state;
    if (showShieldBarPanelEnabled && shieldPanel) shieldPanel->setActive(state);
}

// Returns true when the shield took the hit, and false when it is off or empty. A hit larger than
// the remainder is still absorbed whole: with 10 left, 25 damage leaves 0 and returns true.
bool shieldSystem::receiveDamage(float damageAmount, Ref<SceneObject> attacker) {
    if (!useShield || shieldAmount <= 0) return false;

    shieldAmount -= std::min(shieldAmount, damageAmount);
    auxShieldAmount = shieldAmount;

    eventOnDamageShield();
    eventOnDamageShieldWithAttacker(attacker);

    if (shieldAmount <= 0) {
        shieldAmount = 0;
        eventOnShieldDestroyed();
    }

    updateShieldSlider(shieldAmount);
    // Restarts the regeneration wait.
    lastShieldDamageTime = Time::now();
    return true;
}

void shieldSystem::getShield(float amount) {
    if (!dead) {
        // Read before the amount is added, so the regenerate event fires only when the shield
        // rises from exactly zero.
        shieldPreviouslyDestroyed = shieldAmount == 0;
        // Capped at the maximum: 90 plus 25 with a maximum of 100 gives 100.
        shieldAmount = std::min(shieldAmount + amount, maxShieldAmount);
        updateShieldSlider(shieldAmount);
        if (shieldPreviouslyDestroyed && shieldAmount > 0) eventOnStartRegenerateShield();
    }
    auxShieldAmount = shieldAmount;
}

void shieldSystem::updateSliderState() {
    if (!useShield || dead || !regenerateShield) return;

    const float now = Time::now();
    if (now <= lastShieldDamageTime + regenerateShieldTime) return;
    // Damage to health delays the refill as well, not just damage to the shield.
    if (mainHealth && now <= mainHealth->lastDamageTime + regenerateShieldTime) return;

    // Constant mode adds a share per call, so a speed of 10 over 0.02 seconds adds 0.2. The other
    // mode adds a fixed amount at once.
    if (constantShieldRegenerate) {
        if (regenerateShieldSpeed > 0 && shieldAmount < maxShieldAmount)
            getShield(regenerateShieldSpeed * Time::delta());
    } else if (shieldAmount < maxShieldAmount) {
        getShield(regenerateShieldAmount);
        // Reusing the damage time makes the next portion wait another full regenerateShieldTime.
        lastShieldDamageTime = now;
    }
}

void shieldSystem::increaseMaxShieldAmount(float newAmount) {
    maxShieldAmount += newAmount;
    updateShieldSliderMaxValue(maxShieldAmount);
}

void shieldSystem::increaseMaxShieldAmountByMultiplier(float multiplier) {
    maxShieldAmount *= multiplier;
    updateShieldSliderMaxValue(maxShieldAmount);
}

// Sends nothing back to playerStatsManager, so a value that came from the stats does not echo.
void shieldSystem::updateShieldAmountWithoutUpdatingStatManager(int, float amount) {
    shieldAmount = amount;
    updateShieldSliderInternally(shieldAmount);
    auxShieldAmount = shieldAmount;
}

void shieldSystem::updateMaxShieldAmountWithoutUpdatingStatManager(int, float amount) {
    maxShieldAmount = amount;
    updateShieldSliderMaxValueInternally(maxShieldAmount);
}

void shieldSystem::updateShieldSlider(float value) {
    if (!hasShieldSlider) return;

    if (shieldSlider) {
        updateShieldSliderInternally(value);
        checkHideSliderParent();
    }
    // The shared bar is looked up by the health component's ID, so without mainHealth it gets no
    // update.
    if (useHealthBarManager && healthBarManager && mainHealth)
        healthBarManager->setShieldSliderAmount(mainHealth->getHealthID(), value);
    if (hasPlayerStatsManager) playerStatsManager->updateStatValue(shieldStatName, shieldAmount);
}

void shieldSystem::updateShieldSliderInternally(float value) {
    if (shieldSlider) shieldSlider->setValue(value);
    // The number is rounded half to even, as everywhere on the HUD.
    if (shieldSliderText) shieldSliderText->setText(toText(std::nearbyint(value)));
}

void shieldSystem::updateShieldSliderMaxValue(float newMaxValue) {
    if (!hasShieldSlider) return;

    updateShieldSliderMaxValueInternally(newMaxValue);
    if (useHealthBarManager && healthBarManager && mainHealth)
        healthBarManager->updateShieldSliderMaxValue(mainHealth->getHealthID(), newMaxValue);
    checkHideSliderParent();
}

void shieldSystem::updateShieldSliderMaxValueInternally(float newMaxValue) {
    if (shieldSlider) shieldSlider->maxValue = newMaxValue;
}

void shieldSystem::checkSetSliderParent(bool setOnMainParent) {
    if (!hideSliderWhenNotDamageReceived || !mainSliderTransform) return;

    // Showing and hiding are done by moving the bar between two parents.
    parkHudBar(*mainSliderTransform, setOnMainParent ? mainSliderParent : hiddenSliderParent);
}

void shieldSystem::checkHideSliderParent() {
    if (!hideSliderWhenNotDamageReceived) return;

    // Stopping the pending hide first means each change restarts the full delay, and only one
    // coroutine is left running.
    stopCheckHideSliderCoroutine();
    lastTimeHideSliderChecked = Time::now();
    const Ref<shieldSystem> self(*this);
    hideSliderCoroutine =
        start(hideHudBarLater([self](bool shown) { self->checkSetSliderParent(shown); },
                              [self] { return self->mainHealth && self->mainHealth->isPlayerMenuActive(); },
                              lastTimeHideSliderChecked, timeToHideSliderAfterDamage));
}

void shieldSystem::stopCheckHideSliderCoroutine() {
    hideSliderCoroutine.stop();
}

// Raises exactly one of three events; a shield that is switched off counts as not active whatever
// amount it holds.
void shieldSystem::checkEventsForShieldState() {
    if (!useShield)
        eventToCheckIfShieldIsNotActive();
    else if (shieldAmount > 0)
        eventToCheckIfShieldIsActive();
    else
        eventToCheckIfShieldIsDestroyed();
}

void shieldSystem::setShowShieldBarPanelEnabledStateFromEditor(bool state) {
    setShowShieldBarPanelEnabledState(state);
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora
