/*
 * Holds a character's health and keeps in step what depends on it: HUD slider, floating bar,
 * stats, shield, invincibility, threshold events and the damage receivers on the body. `onStart`
 * settles the maximum, then builds the displays and links the receivers; `onUpdate` runs the
 * timers for regeneration, resurrection and repeated hits. Healing caps the amount, refreshes the
 * displays and checks the events. `auxHealthAmount` runs ahead of the real health while pickups
 * are being shared out, and falls back to it when health is added or set.
 */
#include "framework/Health/health.h"

#include "engine/Physics/Collider.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Slider.h"
#include "framework/Health/characterDamageReceiver.h"
#include "framework/Health/damageHitReactionSystem.h"
#include "framework/Health/damageInScreen.h"
#include "framework/Health/healthBarManagementSystem.h"
#include "framework/Health/shieldSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/hudBars.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerController.h"
#include "framework/Player/ragdollActivator.h"
#include "framework/StatsSystem/playerStatsSystem.h"

namespace Velmora {

using namespace engine;

namespace {
/// A projectile that has not hit for this long may hit again.
constexpr float attackerListLifetime = 0.3f;
}  // namespace

// Life cycle.

void health::onCreate() {
    // A copy from before `onStart`; later calls of `setShieldState` change `useShield` but not
    // this.
    originalUseShieldState = useShield;
    playerControllerManagerLocated = bool(playerControllerManager);
}

// The order counts: the maximum, the tag and the shield's maximum must be known before
// `initializeHealthBar` hands them to the floating bar.
void health::onStart() {
    // A maximum of 0 stands for "not set": health 80 with maximum 0 gives a maximum of 80, while
    // health 80 with maximum 100 starts 20 short.
    if (maxHealthAmount == 0) maxHealthAmount = healthAmount;
    auxHealthAmount = healthAmount;
    originalTag = object().tag();

    if (damagePrefab) {
        SceneObject& effect = *instantiate(damagePrefab, transform().position(), Quat());
        effect.transform().setParent(Ref(transform()));
        effect.transform().setLocalPosition({});
        damageEffect = effect.getComponent<ParticleSystem>();
    }
    if (scorchMarkPrefab) scorchMarkPrefab->setActive(false);

    // Called even though the value stays the same, because it starts or disables the shield system
    // and fetches `maxShieldAmount`.
    setShieldState(useShield);

    if (healthSlider) {
        hasHealthSlider = true;
        // Falls back to the straight slider when no circle is assigned.
        if (useCircleHealthSlider && !circleHealthSlider) useCircleHealthSlider = false;
        if (useCircleHealthSlider) {
            // Full for the moment, whatever the health; the `updateSlider` call near the end of
            // this method puts in the real share.
            circleHealthSlider->setFill(1);
        } else {
            healthSlider->maxValue = maxHealthAmount;
            healthSlider->setValue(healthAmount);
        }
        if (healthSliderText) healthSliderText->setText(formatNumber(maxHealthAmount, "F0"));
        useMainHealthSlider = true;
        if (hideHealthSliderWhenNotDamageReceived) checkSetHealthSliderParent(false);
    }

    initializeHealthBar();
    linkDamageReceivers();

    if (placeToShootActive) {
        if (!placeToShoot) {
            placeToShoot = Ref(SceneObject::create("Place To Shoot", Ref(transform())).transform());
            placeToShoot->setLocalPosition({});
        }
        // The resting place from which both offset functions measure, so repeated shifts do not
        // add up.
        originalPlaceToShootPosition = placeToShoot->localPosition();
    }

    hasPlayerStatsManager = bool(playerStatsManager);
    originalGeneralDamageMultiplier = generalDamageMultiplier;
    // Comes after `hasPlayerStatsManager` is set, so the starting amount reaches the stats as well
    // as the sliders. With 40 of 80, a circle drops from 1 to 0.5 here.
    updateSlider(healthAmount);
    // What a spell of timed invincibility returns to when it ends.
    originalInvincibleValue = invincible;
    damageInScreeLocated = bool(damageInScreenManager);
}

void health::onUpdate() {
    if (!initialized) {
        // Tests the damage entries once without a hit, so a character that starts at 20 fires an
        // entry with a threshold of 25.
        if (useEventOnHealthValueList) checkEventOnHealthValueList(true);
        initialized = true;
    }

    const float now = Time::now();
    // The list is emptied as a whole: with `lastDamageTime` at 10.0, the first update past 10.3
    // clears it, and newer damage puts that off.
    if (damageFromAttackersReceived && !damageFromAttackersReceivedList.empty() &&
        now > lastDamageTime + attackerListLifetime) {
        damageFromAttackersReceivedList.clear();
        damageFromAttackersReceived = false;
    }

    // The dead neither regenerate nor refresh the shield slider. The resurrection event comes
    // again on later updates while its conditions hold, so its listener has to end the dead state.
    if (dead) {
        if (resurrectAfterDelayEnabled && !pauseResurrectAfterDelay && now > lastTimeDead + resurrectDelay)
            eventToResurrectAfterDelay();
        return;
    }

    if (regenerateHealth) regenerate();
    if (useShield && mainShieldSystem) mainShieldSystem->updateSliderState();
}

// Nothing happens until more than `regenerateTime` seconds have passed since `lastDamageTime`.
// Constant mode then adds a little in each update: a speed of 5 with a frame of 0.02 seconds gives
// 0.1.
void health::regenerate() {
    const float now = Time::now();
    if (healthAmount >= maxHealthAmount || now <= lastDamageTime + regenerateTime) return;

    if (constantRegenerate) {
        if (regenerateSpeed > 0) getHealth(regenerateSpeed * Time::delta());
    } else {
        getHealth(regenerateAmount);
        // The damage time doubles as the step timer, so the next step waits a full
        // `regenerateTime` again. With 3 seconds and an amount of 10, health rises by 10 about
        // every 3 seconds.
        lastDamageTime = now;
    }
}

void health::onDestroy() {
    // While time stands still the bar is left alone.
    if (Time::delta() > 0 && hasHealthSlider && useHealthbarManager && !healthSliderRemoved) removeHealthSlider();
}

// Healing and amounts.

void health::getHealth(float amount) {
    showNumber(amount, false, Vec3());
    addHealth(amount);
}

// Health 90 plus 25 with a maximum of 100 gives 100. The dead gain nothing, yet the pickup
// forecast is reset for them too.
void health::addHealth(float amount) {
    if (!dead) {
        healthAmount = std::min(healthAmount + amount, maxHealthAmount);
        updateSlider(healthAmount);
        // False selects the entries that wait for health to rise.
        checkEventOnHealthValueList(false);
    }
    auxHealthAmount = healthAmount;
}

// For changes that come from the stats side: `updateSliderInternally` leaves `playerStatsManager`
// untold, where `updateSlider` would write the value back to it. The first argument is ignored.
void health::addHealthWithoutUpdatingStatManager(int, float amount) {
    if (!dead) {
        healthAmount = std::min(healthAmount + amount, maxHealthAmount);
        updateSliderInternally(healthAmount);
        checkEventOnHealthValueList(false);
    }
    auxHealthAmount = healthAmount;
}

// Replaces the amount instead of adding to it: 30 turns health 80 into 30, and 130 with a maximum
// of 100 gives 100.
void health::updateHealthAmountWithoutUpdatingStatManager(int, float amount) {
    if (!dead) {
        healthAmount = std::min(amount, maxHealthAmount);
        updateSliderInternally(healthAmount);
        checkEventOnHealthValueList(false);
    }
    auxHealthAmount = healthAmount;
}

void health::updateMaxHealthAmountWithoutUpdatingStatManager(int, float newAmount) {
    maxHealthAmount = newAmount;
    // Holds the whole new maximum here, not the difference. When the maximum drops from 100 to 80
    // at full health, `checkLastIncreaseMaxHealthAmount` still sees a positive number and adds 80
    // - 100 = -20, which lands on 80.
    lastIncreaseMaxHealthAmount = newAmount;
    updateSliderMaxValue(maxHealthAmount);
}

// Bounds the health on both sides, so the maximum must not be below 0.
void health::clampHealthAmountToMaxHealth() {
    healthAmount = std::clamp(healthAmount, 0.0f, maxHealthAmount);
    updateSlider(healthAmount);
}

// Moves the maximum alone; the health stays until `checkLastIncreaseMaxHealthAmount` is called. A
// negative amount lowers the maximum.
void health::increaseMaxHealthAmount(float newAmount) {
    lastIncreaseMaxHealthAmount = newAmount;
    maxHealthAmount += newAmount;
    updateSliderMaxValue(maxHealthAmount);
}

void health::increaseMaxHealthAmountByMultiplier(float amountMultiplier) {
    maxHealthAmount *= amountMultiplier;
    updateSliderMaxValue(maxHealthAmount);
}

// After a rise the health is filled up to the new maximum; otherwise it is cut down to fit.
void health::checkLastIncreaseMaxHealthAmount() {
    if (lastIncreaseMaxHealthAmount > 0)
        addHealth(maxHealthAmount - healthAmount);
    else
        clampHealthAmountToMaxHealth();
}

// Tells how much of a pickup is of use and books it in `auxHealthAmount`, so several pickups taken
// before the healing arrives do not overfill. At 70 of 100, two requests for 20 get 20 and then
// 10, and a third gets 0.
float health::getHealthAmountToPick(float amount) {
    const float gap = maxHealthAmount - auxHealthAmount;
    if (showDamageReceivedDebugInfo) Log::debug("amount to refill {}", toText(gap));
    float answer = 0;
    if (gap > 0) {
        answer = std::min(gap, amount);
        auxHealthAmount += answer;
    }
    if (showDamageReceivedDebugInfo) Log::debug("{}", toText(answer));
    return answer;
}

// Queries.

float health::getCurrentShieldAmount() {
    return useShield && mainShieldSystem ? mainShieldSystem->getCurrentShieldAmount() : 0;
}

Ref<SceneObject> health::getPlaceToShootGameObjectWithHealthManagement() {
    return placeToShoot ? Ref(placeToShoot->object()) : nullptr;
}

Ref<Transform> health::getCharacterRootMotionTransform() {
    return ragdollManager ? ragdollManager->currentRootMotion : nullptr;
}

Ref<SceneObject> health::getCharacterOrVehicleWithHealthManagement() {
    return Ref(object());
}

Ref<SceneObject> health::getCharacterWithHealthManagement() {
    return Ref(object());
}

// The ragdoll setting has to be on as well; a ragdoll component alone is not enough.
bool health::characterIsOnRagdollState() {
    return advancedSettings.haveRagdoll && ragdollManager && ragdollManager->isRagdollActive();
}

bool health::isPlayerMenuActive() {
    return playerControllerManager && playerControllerManager->playerMenuActive;
}

// True lowers the aim point by one unit from its resting place, however often it is called; false
// puts it back.
void health::changePlaceToShootPosition(bool state) {
    if (!placeToShoot) return;
    placeToShoot->setLocalPosition(state ? originalPlaceToShootPosition - placeToShoot->up()
                                         : originalPlaceToShootPosition);
}

// A negative value raises the point and 0 restores it.
void health::setPlaceToShootPositionOffset(float newValue) {
    if (placeToShoot) placeToShoot->setLocalPosition(originalPlaceToShootPosition - placeToShoot->up() * newValue);
}

void health::setBlockDamageProtectionAmount(float newValue) {
    // Bounded above alone: 1.4 becomes 1, and lower values pass as they are.
    blockDamageProtectionAmount = std::min(newValue, 1.0f);
}

void health::setBlockDamageRangleAngleState(bool useMaxBlockRangeAngleValue, float maxBlockRangeAngleValue) {
    useMaxBlockRangeAngle = useMaxBlockRangeAngleValue;
    maxBlockRangeAngle = maxBlockRangeAngleValue;
}

void health::setHitReactionBlockIDValue(int newBlockID) {
    if (mainDamageHitReactionSystem) mainDamageHitReactionSystem->setHitReactionBlockIDValue(newBlockID);
}

void health::setIgnoreParryActiveState(bool state) {
    if (mainDamageHitReactionSystem) mainDamageHitReactionSystem->ignoreParryActive = state;
}

// Sliders and bars.

void health::updateSlider(float value) {
    updateSliderInternally(value);
    // The stats get `healthAmount`, not `value`, so the field has to be up to date before
    // `updateSlider` is called.
    if (hasPlayerStatsManager) playerStatsManager->updateStatValue(healthStatName, healthAmount);
}

// Feeds two displays that work apart from each other: the character's own HUD slider and the
// floating bar, which is found by `currentID`.
void health::updateSliderInternally(float value) {
    if (!hasHealthSlider) return;

    if (useMainHealthSlider) {
        // A circle takes a share, a straight slider the amount itself: 30 of 120 is 0.25 for the
        // one and 30 for the other.
        if (useCircleHealthSlider)
            circleHealthSlider->setFill(value / maxHealthAmount);
        else
            healthSlider->setValue(value);
        if (healthSliderText) healthSliderText->setText(formatNumber(value, "F0"));
        // Any refresh, healing included, starts the wait for hiding the slider anew.
        checkHideHealthSliderParent();
    }
    if (useHealthbarManager && healthBarManager && healthBarManager->showSlidersActive)
        healthBarManager->updateSliderAmount(currentID, value);
}

void health::updatePlayerStatsManagerValue() {
    if (hasPlayerStatsManager) playerStatsManager->updateStatValue(healthStatName, healthAmount);
}

void health::updatePlayerStatesManagerMaxHealthValue() {
    if (hasPlayerStatsManager) playerStatsManager->updateStatValue(maxHealthStatName, maxHealthAmount);
}

void health::updateSliderMaxValue(float newMaxValue) {
    if (!hasHealthSlider) return;

    if (useMainHealthSlider && healthSlider) {
        healthSlider->maxValue = newMaxValue;
        checkHideHealthSliderParent();
    }
    if (useHealthbarManager && healthBarManager) healthBarManager->updateSliderMaxValue(currentID, newMaxValue);
}

void health::initializeHealthBar() {
    if (!settings.useHealthSlider || !settings.enemyHealthSlider) return;

    // Uses the manager in the scene or creates one and searches again. If that finds none either,
    // the character goes without a floating bar.
    if (!healthBarManager) {
        healthBarManager = findComponent<healthBarManagementSystem>();
        if (!healthBarManager) {
            VLM_Utils::instantiateMainManagerOnSceneWithType<healthBarManagementSystem>(mainManagerName);
            healthBarManager = findComponent<healthBarManagementSystem>();
        }
    }
    if (!healthBarManager) return;

    // Any tag other than the enemy one gets the ally name and colour.
    const bool enemy = originalTag == enemyTag;
    characterName = enemy ? settings.enemyName : settings.allyName;
    const Color sliderColor = enemy ? settings.enemySliderColor : settings.allySliderColor;
    // A bar that is to start hidden is still created active, then hidden through the manager once
    // it has its ID.
    if (setHealthBarAsNotVisibleAtStart) settings.healthBarSliderActiveOnStart = true;

    currentID = healthBarManager->addNewTargetSlider(
        Ref(object()), settings.enemyHealthSlider, settings.sliderOffset, maxHealthAmount, maxShieldAmount,
        characterName, settings.nameTextColor, sliderColor, settings.healthBarSliderActiveOnStart,
        useHealthSlideInfoOnScreen, useCircleHealthSlider);
    // Opens `updateSliderInternally` for a character without a HUD slider of its own;
    // `useMainHealthSlider` keeps the two cases apart there.
    hasHealthSlider = true;
    useHealthbarManager = true;

    if (setHealthBarAsNotVisibleAtStart) setSliderVisibleState(false);
    healthSliderRemoved = false;
}

// Takes the bar away once; `initializeHealthBar` has to run again before another removal does
// anything. With `removeHealthBarSliderOnDeath` off, the bar stays.
void health::removeHealthSlider() {
    if (!useHealthbarManager || !healthBarManager || healthSliderRemoved || !settings.removeHealthBarSliderOnDeath)
        return;
    healthBarManager->removeTargetSlider(currentID);
    healthSliderRemoved = true;
}

void health::setSliderVisibleState(bool state) {
    if (useHealthbarManager && healthBarManager) healthBarManager->setSliderVisibleState(currentID, state);
}

void health::setSliderVisibleStateForPlayer(Ref<SceneObject> player, bool state) {
    if (useHealthbarManager && healthBarManager)
        healthBarManager->setSliderVisibleStateForPlayer(currentID, player, state);
}

void health::setSliderLocatedState(bool state) {
    if (useHealthbarManager && healthBarManager) healthBarManager->setSliderLocatedState(currentID, state);
}

void health::setSliderLocatedState(Ref<SceneObject> player, bool state) {
    if (useHealthbarManager && healthBarManager)
        healthBarManager->setSliderLocatedStateForPlayer(currentID, player, state);
}

void health::setSliderInfo(const std::string& name, Color sliderColor) {
    if (!useHealthbarManager || !healthBarManager) return;
    if (healthBarManager->showSlidersActive)
        healthBarManager->udpateSliderInfo(currentID, name, settings.nameTextColor, sliderColor);
    // The name is kept even while the sliders are not shown.
    characterName = name;
}

void health::setAllyNewName(const std::string& newName) {
    setAllyNewNameIngame(newName);
    if (!VLM_Utils::isApplicationPlaying()) VLM_Utils::updateComponent(Ref<Component>(this));
}

void health::setEnemyNewName(const std::string& newName) {
    setEnemyNewNameIngame(newName);
    if (!VLM_Utils::isApplicationPlaying()) VLM_Utils::updateComponent(Ref<Component>(this));
}

void health::updateSliderOffset(float value) {
    if (useHealthbarManager && healthBarManager) healthBarManager->updateSliderOffset(currentID, value);
}

void health::updateOriginalSliderOffset() {
    updateSliderOffset(settings.sliderOffset.y);
}

void health::checkSetHealthSliderParent(bool setOnMainParent) {
    if (!hideHealthSliderWhenNotDamageReceived || !mainHealthSliderTransform) return;

    // The bar is hidden by moving it under another parent, and shown by moving it back.
    parkHudBar(*mainHealthSliderTransform, setOnMainParent ? mainHealthSliderParent : hiddenHealthSliderParent);
}

void health::checkHideHealthSliderParent() {
    if (!hideHealthSliderWhenNotDamageReceived) return;

    // The earlier countdown must end first, or it could hide the slider too soon after this
    // refresh.
    stopCheckHideHealthSliderCoroutine();
    lastTimeHideHealthSliderChecked = Time::now();
    // The routine outlives this call, so its callbacks hold a reference of their own by value.
    const Ref<health> self(*this);
    hideHealthSliderCoroutine = start(hideHudBarLater(
        [self](bool shown) { self->checkSetHealthSliderParent(shown); }, [self] { return self->isPlayerMenuActive(); },
        lastTimeHideHealthSliderChecked, timeToHideHealthSliderAfterDamage));
}

void health::stopCheckHideHealthSliderCoroutine() {
    hideHealthSliderCoroutine.stop();
}

// Shield.

void health::setShieldState(bool state) {
    useShield = state;
    if (!mainShieldSystem) return;

    // The shield's components are started before its maximum is copied; `onStart` relies on that
    // copy for the floating bar.
    if (state) {
        mainShieldSystem->startShieldComponents();
        maxShieldAmount = mainShieldSystem->maxShieldAmount;
        mainShieldSystem->setUseShieldState(true);
    } else {
        mainShieldSystem->disableShield();
    }
}

void health::setShield(float amount) {
    if (useShield && mainShieldSystem) mainShieldSystem->getShield(amount);
}

// Invincibility.

void health::setInvincibleState(bool state) {
    invincible = state;
    // Switching off clears the marks of timed invincibility too. A countdown under way goes on and
    // sets `originalInvincibleValue` at its end, unless `stopSetInvincibleStateDurationCoroutine`
    // is called.
    if (!state) {
        temporalInvincibilityActive = false;
        checkEventsOnTemporalInvincibilityActive = false;
    }
    checkEventsOnInvicibleStateChange(state);
}

void health::checkEventsOnInvicibleStateChange(bool state) {
    if (!useEventsOnInvincibleStateChange) return;
    if (state)
        eventOnInvicibleOn();
    else
        eventOnInvicibleOff();
}

// Also ends damage over time that is already running; the variant below lets it go on.
void health::setInvincibleStateDuration(float duration) {
    stopDamageOverTime();
    setInvincibleStateDurationWithoutDisableDamageOverTime(duration);
}

void health::setInvincibleStateDurationWithoutDisableDamageOverTime(float duration) {
    restart(invincibleDurationCoroutine, invincibleForSeconds(duration));
}

// Skips what `invincibleForSeconds` does after its wait, so whoever calls this decides what
// becomes of the invincible state.
void health::stopSetInvincibleStateDurationCoroutine() {
    invincibleDurationCoroutine.stop();
}

Routine health::invincibleForSeconds(float duration) {
    invincible = true;
    temporalInvincibilityActive = true;
    checkEventsOnInvicibleStateChange(true);
    co_await seconds(duration);
    temporalInvincibilityActive = false;
    checkEventsOnTemporalInvincibilityActive = false;
    // Goes back to the starting value rather than to false, so a character set up as invincible
    // stays so. The event below then reports that state, which may be "on" again.
    invincible = originalInvincibleValue;
    checkEventsOnInvicibleStateChange(invincible);
}

void health::setCheckEventsOnTemporalInvincibilityActiveState(bool state) {
    checkEventsOnTemporalInvincibilityActive = state;
    // The time is noted on switching on and kept on switching off.
    if (state) lastTimeCheckEventsOnTemporalInvincibilityActive = Time::now();
}

void health::setGeneralDamageMultiplerActiveState(bool state) {
    if (generalDamageMultiplerEnabled) generalDamageMultiplerActive = state;
}

// Damage types by name.

health::damageTypeInfo* health::findDamageType(const std::string& damageTypeName) {
    // Null for an unknown name, which the functions below pass over in silence. The pointer leads
    // into the list, so use it before the list changes.
    return findByName(damageTypeInfoList, damageTypeName);
}

void health::enableOrDisableDamageTypeInfo(const std::string& damageTypeName, bool state) {
    if (damageTypeInfo* type = findDamageType(damageTypeName)) type->damageTypeEnabled = state;
}

void health::increaseDamageTypeInfo(const std::string& damageTypeName, float extraValue) {
    // Adds to the resistance: 0.2 with an extra 0.3 gives 0.5, and a negative value lowers it.
    if (damageTypeInfo* type = findDamageType(damageTypeName)) type->damageTypeResistance += extraValue;
}

void health::setObtainHealthOnDamageTypeState(const std::string& damageTypeName, bool state) {
    if (damageTypeInfo* type = findDamageType(damageTypeName)) type->obtainHealthOnDamageType = state;
}

// Health-value events.

void health::setEventOnHealthValueState(const std::string& eventName, bool state) {
    if (eventOnHealthValue* entry = findByName(eventOnHealthValueList, eventName)) entry->eventEnabled = state;
}

void health::setEventOnHealthValueEnabledState(bool state, const std::string& eventName) {
    setEventOnHealthValueState(eventName, state);
}

void health::setEventOnHealthValueEnabledState(const std::string& eventName) {
    setEventOnHealthValueState(eventName, true);
}

void health::setEventOnHealthValueDisabledState(const std::string& eventName) {
    setEventOnHealthValueState(eventName, false);
}

void health::setEventOnHealthValueEnabledStateFromEditor(const std::string& eventName) {
    setEventOnHealthValueState(eventName, true);
    VLM_Utils::updateComponent(Ref<Component>(this));
}

void health::setEventOnHealthValueDisabledStateFromEditor(const std::string& eventName) {
    setEventOnHealthValueState(eventName, false);
    VLM_Utils::updateComponent(Ref<Component>(this));
}

// Entries come in two kinds, and `receivingDamage` picks which is tested: those for falling health
// or those for rising health.
void health::checkEventOnHealthValueList(bool receivingDamage) {
    if (!useEventOnHealthValueList) return;

    // By index: an entry's event may change the list.
    for (int index = 0; index < eventOnHealthValueList.count(); index++) {
        currentEventOnHealthValue = index;
        eventOnHealthValue& entry = eventOnHealthValueList[index];
        if (!entry.eventEnabled || entry.useEventOnDamageReceived != receivingDamage) continue;
        // Entries without `callEventOnce` fire again at each check that finds the health in their
        // range.
        if (entry.callEventOnce && entry.eventActivated) continue;

        // As a percentage, 30 of 120 is 25.
        const float value = entry.useDamagePercentage ? healthAmount / maxHealthAmount * 100 : healthAmount;
        // At a threshold of 25, a health of exactly 25 fires a healing entry but not a damage one,
        // which needs less than 25.
        const bool fires = receivingDamage ? value < entry.minDamageToReceive : value >= entry.minDamageToReceive;
        if (!fires) continue;

        // Marked before the call, so that if the event changes the health and leads back here, a
        // once-only entry does not fire twice.
        entry.eventActivated = true;
        entry.eventToCall();
    }
}

// Other.

void health::setDamageReactionPausedState(bool state) {
    mainDamageHitReactionSystem->damageReactionPaused = state;
}

void health::checkIfEnabledStateCanChange(bool state) {
    // A character that can be hurt after death has to stay enabled, so the request is ignored for
    // it.
    if (!receiveDamageEvenDead) setEnabled(state);
}

// An active ragdoll is pushed up by the hips with 80. Otherwise the whole character is pushed
// halfway between forward and up, with a strength of about 0.71.
void health::pushFullCharacter() {
    if (!ragdollManager) return;
    if (ragdollManager->isRagdollActive())
        ragdollManager->pushHipsRigidobdy(transform().up() * 80);
    else
        ragdollManager->pushFullCharacter((transform().forward() + transform().up()) * 0.5f);
}

void health::pushCharacterWithoutForce() {
    if (ragdollManager) ragdollManager->pushCharacterWithoutForce();
}

void health::callExtraDeadFunctions() {
    restart(extraDeadFunctionsCoroutine, fireExtraDeadFunctionsLater());
}

Routine health::fireExtraDeadFunctionsLater() {
    co_await seconds(delayInExtraDeadFunctions);
    extraDeadFunctionCall();
}

// Collision damage.

void health::setRagdollImpactReceivedInfo(Vec3 impactVelocity, Ref<Collider> impactCollider) {
    if (advancedSettings.haveRagdoll && ragdollManager)
        ragdollManager->setImpactReceivedInfo(impactVelocity, impactCollider);
}

// The whole speed counts, not just the part above the limit: with a limit of 10 and a multiplier
// of 2, an impact at 15 does 30 damage. Slower impacts, and those too soon after the last one that
// hurt, do nothing and leave the timer as it is.
void health::setImpactReceivedInfo(Vec3 impactVelocity) {
    const float now = Time::now();
    const float speed = impactVelocity.length();
    if (now > lastTimeDamageOnImpact + minTimeToReceiveDamageOnImpact && speed > minVelocityToReceiveDamageOnImpact) {
        takeConstantDamage(speed * receiveDamageOnImpactMultiplier);
        lastTimeDamageOnImpact = now;
    }
}

// The receivers on the body.

void health::linkReceiver(characterDamageReceiver& receiver) {
    // The linking functions below end here, so this is the place to change what a receiver is told
    // about its character.
    receiver.setCharacter(Ref(object()), Ref(*this));
}

// Without the search through the children, a single receiver on the object itself stands for the
// whole body.
void health::linkDamageReceivers() {
    if (!checkDamageReceiverOnChildrenTransform) {
        addDamageReceiverToObject();
        return;
    }

    // Inactive parts are included, so that they are already linked when they are switched on
    // later.
    for (const Ref<characterDamageReceiver>& receiver :
         getComponentsInChildren<characterDamageReceiver>(Inactive::Include)) {
        linkReceiver(*receiver);
        damageReceiverList.add(receiver);
        // A marker is made just for receivers that also have a collider.
        if (!showWeakSpotsInScannerMode || !weakSpotMesh || !receiver->getComponent<Collider>()) continue;

        SceneObject& marker = *instantiate(weakSpotMesh);
        // Parented first and reset after, so that the marker sits exactly on the body part.
        marker.transform().setParent(Ref(receiver->transform()), Keep::LocalPose);
        marker.transform().setLocalPose({}, Quat());
        marker.transform().setLocalScale({1, 1, 1});
        const Ref<Transform> part = Ref(receiver->transform());
        // A part that is not in the weak spot list keeps the colours of the mesh template.
        if (const weakSpot* spot = advancedSettings.weakSpots.find(
                [&](const weakSpot& candidate) { return candidate.spotTransform == part; })) {
            Color colour = spot->weakSpotColor;
            // The alpha is shared by the markers, whatever the spot's own colour says.
            colour.a = weakSpotMeshAlphaValue;
            for (const Ref<Renderer>& renderer : marker.getComponentsInChildren<Renderer>(Inactive::Include))
                for (const Shared<Material>& material : renderer->ownMaterials()) material->color = colour;
        }
    }
}

void health::addDamageReceiversToRagdoll() {
    if (!advancedSettings.haveRagdoll) return;

    int added = 0;
    for (const Ref<Collider>& collider : getComponentsInChildren<Collider>(Inactive::Include)) {
        // Triggers are not solid parts of the body, and parts that already have a receiver are
        // passed over, so a second run adds nothing.
        if (collider->isTrigger() || collider->getComponent<characterDamageReceiver>()) continue;
        linkReceiver(collider->object().addComponent<characterDamageReceiver>());
        added++;
    }
    // Gathers the receivers that were there before as well, so `removeDamageReceiversFromRagdoll`
    // takes those off too.
    customDamageReceiverList = getComponentsInChildren<characterDamageReceiver>(Inactive::Include);
    Log::debug("Damage receivers added to ragdoll {}", added);
}

void health::removeDamageReceiversFromRagdoll() {
    if (!advancedSettings.haveRagdoll) return;

    for (const Ref<characterDamageReceiver>& receiver : customDamageReceiverList) destroyNow(receiver);
    // The entries refer to components that are now destroyed, so none may stay in the list.
    customDamageReceiverList.clear();
    Log::debug("Damage receivers removed from ragdoll");
}

void health::setCustomTransformListDamageReceiver() {
    for (const Ref<Transform>& part : customTransformListDamageReceiver)
        linkReceiver(part->object().getOrAddComponent<characterDamageReceiver>());
    // The list is a queue of parts still to be set up; emptying it marks them as done.
    customTransformListDamageReceiver.clear();
}

// Unlike `updateDamageReceivers`, this reaches the receivers of the whole body and also passes on
// `ignoreUseHealthAmountOnSpot`.
void health::updateCharacterDamageReceiverOnObject() {
    for (const Ref<characterDamageReceiver>& receiver :
         getComponentsInChildren<characterDamageReceiver>(Inactive::Include)) {
        linkReceiver(*receiver);
        receiver->ignoreUseHealthAmountOnSpot = ignoreUseHealthAmountOnSpot;
    }
}

// Links again just the receivers on weak spots; spots without a transform or a receiver are
// skipped, and none are added.
void health::updateDamageReceivers() {
    for (const weakSpot& spot : advancedSettings.weakSpots) {
        if (!spot.spotTransform) continue;
        if (const Ref<characterDamageReceiver> receiver = spot.spotTransform->getComponent<characterDamageReceiver>())
            linkReceiver(*receiver);
    }
    Log::debug("Damage receivers of {} have been updated", object().name());
}

void health::addDamageReceiverToObject() {
    // Takes a receiver that is already on the object before adding one, so repeated calls do not
    // pile them up.
    if (!mainDamageReceiver) mainDamageReceiver = object().getOrAddComponent<characterDamageReceiver>();
    linkReceiver(*mainDamageReceiver);
}

}  // namespace Velmora
