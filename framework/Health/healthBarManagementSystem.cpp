/*
 * Turns one call about a world health bar into the same call on the registered player projectors.
 * Registration adds a small record here and hands the bar's full settings, with a shared ID, to
 * the projectors; later calls carry that ID so that each projector can find its own bar. The
 * amounts, colours and visibility passed through are not stored here, so the projectors hold the
 * only running state of a bar. The public methods test the master switch first, and a call made
 * while it is off is dropped, not queued for later.
 */
#include "framework/Health/healthBarManagementSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/playerHealthBarManagementSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// Each live projector in turn; the list may change while it is walked.
template <class Action>
void forEach(const List<Ref<playerHealthBarManagementSystem>>& list, Action action) {
    // Walking a snapshot keeps the indices valid when an action adds or removes projectors. A
    // projector added during the walk is not visited until the next call, and an entry that is
    // empty when its turn comes is skipped.
    const auto players = list.snapshot();
    for (int index = 0; index < players.count(); index++)
        if (players[index]) action(*players[index]);
}

}  // namespace

// The list is not searched for an existing entry, so a projector should be added once: a second
// entry would make it receive each broadcast twice. A projector offered while the switch is off
// has to be offered again afterwards.
void healthBarManagementSystem::addNewPlayer(Ref<playerHealthBarManagementSystem> newPlayer) {
    if (!showSlidersActive) return;
    playerHealthBarManagementSystemList.add(newPlayer);
}

// Callers must keep the returned ID, as the other calls find the bar by it. With currentID at 0
// the first two bars get 1 and 2; removing bar 1 does not lower the counter, so the next bar gets
// 3 and an old ID cannot reach a newer bar.
int healthBarManagementSystem::addNewTargetSlider(Ref<SceneObject> sliderOwner, Ref<SceneObject> sliderPrefab,
                                                  Vec3 sliderOffset, float healthAmount, float shieldAmount,
                                                  const std::string& ownerName, Color textColor, Color sliderColor,
                                                  bool healthBarSliderActiveOnStart, bool useHealthSlideInfoOnScreen,
                                                  bool useCircleHealthSlider) {
    if (!showSlidersActive) return -1;

    const int newID = currentID + 1;
    healthSliderInfo entry;
    entry.Name = ownerName;
    // Without an owner the record keeps an empty transform, and the projectors are still called
    // with the empty owner.
    if (sliderOwner) entry.sliderOwner = Ref(sliderOwner->transform());
    entry.ID = newID;
    healthSliderInfoList.add(entry);

    forEach(playerHealthBarManagementSystemList, [&](playerHealthBarManagementSystem& player) {
        player.addNewTargetSlider(sliderOwner, sliderPrefab, sliderOffset, healthAmount, shieldAmount, ownerName,
                                  textColor, sliderColor, newID, healthBarSliderActiveOnStart,
                                  useHealthSlideInfoOnScreen, useCircleHealthSlider);
    });
    currentID = newID;
    return newID;
}

// The projectors drop their bars first, then the record goes. An ID with no record leaves the
// registry as it is, so a repeated removal does no harm to the list.
void healthBarManagementSystem::removeTargetSlider(int objectID) {
    if (!showSlidersActive) return;
    forEach(playerHealthBarManagementSystemList,
            [&](playerHealthBarManagementSystem& player) { player.removeTargetSlider(objectID); });
    const int index = healthSliderInfoList.indexWhere([&](const healthSliderInfo& it) { return it.ID == objectID; });
    if (index >= 0) healthSliderInfoList.removeAt(index);
}

// The reporting player is skipped, so its projector must clear its own bar. The record is removed
// before the other projectors are told, the reverse of removeTargetSlider.
void healthBarManagementSystem::removeElementFromObjectiveListCalledByPlayer(int objectId,
                                                                             Ref<SceneObject> currentPlayer) {
    if (!showSlidersActive) return;
    const int index = healthSliderInfoList.indexWhere([&](const healthSliderInfo& it) { return it.ID == objectId; });
    if (index >= 0) healthSliderInfoList.removeAt(index);
    forEach(playerHealthBarManagementSystemList, [&](playerHealthBarManagementSystem& player) {
        if (player.getPlayerGameObject() != currentPlayer) player.removeTargetSlider(objectId);
    });
}

// The new value goes straight to the projectors; the record here keeps no amount to bring up to
// date.
void healthBarManagementSystem::updateSliderAmount(int objectID, float value) {
    if (!showSlidersActive) return;
    forEach(playerHealthBarManagementSystemList,
            [&](playerHealthBarManagementSystem& player) { player.updateSliderAmount(objectID, value); });
}

void healthBarManagementSystem::updateShieldSliderAmount(int objectID, float value) {
    if (!showSlidersActive) return;
    forEach(playerHealthBarManagementSystemList,
            [&](playerHealthBarManagementSystem& player) { player.updateShieldSliderAmount(objectID, value); });
}

void healthBarManagementSystem::updateSliderMaxValue(int objectID, float maxSliderValue) {
    if (!showSlidersActive) return;
    forEach(playerHealthBarManagementSystemList,
            [&](playerHealthBarManagementSystem& player) { player.updateSliderMaxValue(objectID, maxSliderValue); });
}

void healthBarManagementSystem::updateShieldSliderMaxValue(int objectID, float maxSliderValue) {
    if (!showSlidersActive) return;
    forEach(playerHealthBarManagementSystemList, [&](playerHealthBarManagementSystem& player) {
        player.updateShieldSliderMaxValue(objectID, maxSliderValue);
    });
}

void healthBarManagementSystem::updateSliderOffset(int objectID, float value) {
    if (!showSlidersActive) return;
    forEach(playerHealthBarManagementSystemList,
            [&](playerHealthBarManagementSystem& player) { player.updateSliderOffset(objectID, value); });
}

void healthBarManagementSystem::udpateSliderInfo(int objectID, const std::string& newName, Color textColor,
                                                 Color backgroundColor) {
    if (!showSlidersActive) return;
    forEach(playerHealthBarManagementSystemList, [&](playerHealthBarManagementSystem& player) {
        player.udpateSliderInfo(objectID, newName, textColor, backgroundColor);
    });
}

void healthBarManagementSystem::setSliderVisibleState(int objectID, bool state) {
    if (!showSlidersActive) return;
    forEach(playerHealthBarManagementSystemList,
            [&](playerHealthBarManagementSystem& player) { player.setSliderVisibleState(objectID, state); });
}

void healthBarManagementSystem::setSliderLocatedState(int objectID, bool state) {
    if (!showSlidersActive) return;
    forEach(playerHealthBarManagementSystemList,
            [&](playerHealthBarManagementSystem& player) { player.setSliderLocatedState(objectID, state); });
}

// Projectors are matched by the player object they belong to. The walk goes on after a match, and
// a player with no projector in the list changes nothing.
void healthBarManagementSystem::setSliderVisibleStateForPlayer(int objectID, Ref<SceneObject> player, bool state) {
    if (!showSlidersActive) return;
    forEach(playerHealthBarManagementSystemList, [&](playerHealthBarManagementSystem& projector) {
        if (projector.getPlayerGameObject() == player) projector.setSliderVisibleState(objectID, state);
    });
}

void healthBarManagementSystem::setSliderLocatedStateForPlayer(int objectID, Ref<SceneObject> player, bool state) {
    if (!showSlidersActive) return;
    forEach(playerHealthBarManagementSystemList, [&](playerHealthBarManagementSystem& projector) {
        if (projector.getPlayerGameObject() == player) projector.setSliderLocatedState(objectID, state);
    });
}

// The state is not remembered here, so a projector that joins after a pause is not told of it and
// must be set separately.
void healthBarManagementSystem::pauseOrResumeShowHealthSliders(bool state) {
    if (!showSlidersActive) return;
    forEach(playerHealthBarManagementSystemList,
            [&](playerHealthBarManagementSystem& player) { player.pauseOrResumeShowHealthSliders(state); });
}

void healthBarManagementSystem::enableOrDisableHealhtBars(bool state) {
    if (!showSlidersActive) return;
    forEach(playerHealthBarManagementSystemList,
            [&](playerHealthBarManagementSystem& player) { player.enableOrDisableHealhtBars(state); });
}

}  // namespace Velmora
