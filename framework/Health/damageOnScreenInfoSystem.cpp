/*
 * Hands out IDs and relays new targets, numbers and removals to the projectors of the players who
 * have joined. Targets and players draw on one counter, so an ID given to one is not given to the
 * other. A new target goes only to projectors already in the list. While `showDamageActive` is
 * off, none of these calls changes or relays anything.
 */
#include "framework/Health/damageOnScreenInfoSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Health/playerDamageOnScreenInfoSystem.h"

namespace Velmora {

using namespace engine;

namespace {

template <class Action>
void forEach(const List<Ref<playerDamageOnScreenInfoSystem>>& list, Action action) {
    // The loop runs over a snapshot, so an action that changes the player list does not disturb
    // it. Empty references are skipped.
    const auto players = list.snapshot();
    for (int index = 0; index < players.count(); index++)
        if (players[index]) action(*players[index]);
}

}  // namespace

int damageOnScreenInfoSystem::addNewTarget(Ref<Transform> newTarget, bool removeDamageInScreenOnDeathValue,
                                           Vec3 iconOffset) {
    if (!showDamageActive) return -1;

    targetInfo entry;
    if (newTarget) entry.Name = newTarget->object().name();
    entry.target = newTarget;
    entry.iconOffset = iconOffset;
    entry.useIconOffset = iconOffset != Vec3{};
    entry.removeDamageInScreenOnDeath = removeDamageInScreenOnDeathValue;
    entry.ID = currentID;
    targetInfoList.add(entry);
    // The entry must carry its ID before it is relayed, as later numbers are matched by it. With
    // `currentID` at 3, the registry, the projectors and the caller all get 3, and the next to
    // register gets 4.
    forEach(playerDamageOnScreenInfoSystemList,
            [&](playerDamageOnScreenInfoSystem& player) { player.addNewTarget(entry); });
    return currentID++;
}

void damageOnScreenInfoSystem::addNewPlayer(Ref<playerDamageOnScreenInfoSystem> newPlayer) {
    if (!showDamageActive || !newPlayer) return;
    newPlayer->damageOnScreenId = currentID;
    playerDamageOnScreenInfoSystemList.add(newPlayer);
    currentID++;
}

void damageOnScreenInfoSystem::setDamageInfo(int objectId, float amount, bool isDamage, Vec3 direction,
                                             float healhtAmount, float criticalDamageProbability) {
    if (!showDamageActive) return;
    // An ID that is not registered ends here, such as the -1 given out while the switch was off or
    // a target already removed.
    if (!targetInfoList.find([&](const targetInfo& it) { return it.ID == objectId; })) return;
    // By ID, not by place in the list: a player that joined after some targets holds fewer of them.
    forEach(playerDamageOnScreenInfoSystemList, [&](playerDamageOnScreenInfoSystem& player) {
        player.setDamageInfo(objectId, amount, isDamage, direction, healhtAmount, criticalDamageProbability);
    });
}

void damageOnScreenInfoSystem::removeElementFromList(int objectId) {
    if (!showDamageActive) return;
    forEach(playerDamageOnScreenInfoSystemList,
            [&](playerDamageOnScreenInfoSystem& player) { player.removeElementFromList(objectId); });
    const int index = targetInfoList.indexWhere([&](const targetInfo& it) { return it.ID == objectId; });
    if (index >= 0) targetInfoList.removeAt(index);
}

void damageOnScreenInfoSystem::removeElementFromTargetListCalledByPlayer(int objectId, Ref<SceneObject> currentPlayer) {
    if (!showDamageActive) return;
    const int index = targetInfoList.indexWhere([&](const targetInfo& it) { return it.ID == objectId; });
    if (index >= 0) targetInfoList.removeAt(index);
    forEach(playerDamageOnScreenInfoSystemList, [&](playerDamageOnScreenInfoSystem& player) {
        // The projector that reported the removal is left out, as it has dropped the target
        // itself.
        if (player.player != currentPlayer) player.removeElementFromList(objectId);
    });
}

}  // namespace Velmora
