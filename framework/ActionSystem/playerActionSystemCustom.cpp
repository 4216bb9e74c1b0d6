// A character's custom actions: named actions that any part of the framework starts or stops.

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "framework/ActionSystem/playerActionSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values other than
// EOF, and a plain char may be negative for letters outside ASCII. It works byte by byte, so the
// length stays the same.
std::string lowered(const std::string& text) {
    std::string result = text;
    for (char& letter : result) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return result;
}

/// A later match of a category replaces the one chosen before on these draws of 0 to 99.
constexpr int laterCategoryMatchDraw = 51;

}  // namespace

// The index by name.

void playerActionSystem::updateActionList(bool inGame) {
    // The index is rebuilt from nothing, so calling this again leaves no duplicates. Each entry
    // holds a pair of positions, not a pointer. Call it after the category or action lists change,
    // because getCustomActionByName searches this index and not the lists. The logging is limited
    // to calls made outside the game.
    customActionStateInfoDictionaryList.clear();
    for (int category = 0; category < customActionStateCategoryInfoList.count(); ++category) {
        const customActionStateCategoryInfo& group = customActionStateCategoryInfoList[category];
        if (!inGame) Log::debug("Category {}", group.Name);
        for (int action = 0; action < group.actionStateInfoList.count(); ++action) {
            const std::string& name = group.actionStateInfoList[action].Name;
            if (!inGame) Log::debug("Action {}", name);
            // The second action of the first category is stored as category 0, action 1, and
            // getCustomActionByName uses that pair to reach the entry itself.
            customActionStateInfoDictionaryList.add({name, category, action});
        }
    }
    if (!inGame)
        Log::debug("Custom Action List Updated with a total of {} actions configured",
                   customActionStateInfoDictionaryList.count());
}

// Finds an entry without regard to case, so "Roll" and "roll" are the same action here. The first
// match in index order wins. The returned pointer leads into the category lists themselves, so
// changes through it last, and it should not be kept once those lists may grow or shrink.
customActionStateInfo* playerActionSystem::getCustomActionByName(const std::string& actionName) {
    const std::string wanted = lowered(actionName);
    for (const customActionStateInfoDictionary& entry : customActionStateInfoDictionaryList) {
        if (lowered(entry.Name) != wanted) continue;
        // The lists may have shrunk since the index was built. A position outside them ends the
        // search with null and does not go on to a later entry of the same name.
        if (entry.categoryIndex < 0 || entry.categoryIndex >= customActionStateCategoryInfoList.count()) return nullptr;
        List<customActionStateInfo>& actions =
            customActionStateCategoryInfoList[entry.categoryIndex].actionStateInfoList;
        return entry.actionIndex >= 0 && entry.actionIndex < actions.count() ? &actions[entry.actionIndex] : nullptr;
    }
    return nullptr;
}

// Gives the variant of the entry for the current category ID. Null has several causes: the entry
// uses no variants, no ID is set (below 1), the entry serves any ID, or no variant carries this
// ID. The callers that pick systems then fall back on the entry's own, while activateCustomAction
// refuses the entry unless it serves any ID.
customActionCategoryIDInfo* playerActionSystem::categoryIDEntry(customActionStateInfo& entry) {
    if (!entry.useCustomActionCategoryIDInfoList || currentCustomActionCategoryID < 1 ||
        entry.canBeUsedOnAnyCustomActionCategoryID)
        return nullptr;
    return entry.customActionCategoryIDInfoList.find(
        [&](const customActionCategoryIDInfo& variant) { return variant.categoryID == currentCustomActionCategoryID; });
}

// A check that is switched on demands an exact value. With checkAimingState set and aimingState
// false, the entry holds only while the player is not aiming. A check that is switched off lets
// both values pass.
bool playerActionSystem::entryConditionsHold(const customActionStateInfo& entry) {
    if (entry.checkLockedCameraState && mainPlayerController->isLockedCameraStateActive() != entry.lockedCameraState)
        return false;
    if (entry.checkAimingState && mainPlayerController->isPlayerAiming() != entry.aimingState) return false;
    return true;
}

// Starting.

void playerActionSystem::activateCustomAction(const std::string& actionName) {
    // Runs in stages: find the entry, test it, copy its rules into its main action system, decide
    // whether it may break into the running action, then offer the chosen system and play it. The
    // tests come first because the later stages change shared state and raise events.
    if (!customActionStatesEnabled || activateCustomActionsPaused) return;
    customActionStateInfo* entry = getCustomActionByName(actionName);
    if (!entry) {
        debug("action not found for " + actionName);
        return;
    }
    if (!entry->stateEnabled) {
        debug("action not enabled for " + actionName);
        return;
    }
    // Worked out early but acted on after the category test, so an entry that fails both is
    // reported for its category ID.
    const bool conditionsHold = entryConditionsHold(*entry);
    // While an ID of 1 or more is set, an entry needs a variant for that ID or the mark that it
    // serves any ID. An entry that uses no variants at all is refused as well. With an ID below 1
    // this whole test is skipped.
    if (currentCustomActionCategoryID >= 1) {
        const bool anyID = entry->useCustomActionCategoryIDInfoList && entry->canBeUsedOnAnyCustomActionCategoryID;
        if (!anyID && !categoryIDEntry(*entry)) {
            if (entry->useCustomActionCategoryIDInfoList)
                Log::debug("custom action category is {} action not found for {}", currentCustomActionCategoryID,
                           actionName);
            else
                Log::debug("no custom action category id configured for {}", actionName);
            return;
        }
    }
    if (!conditionsHold) {
        debug("action can not be activated " + actionName);
        return;
    }
    // The rules are copied into the entry's main action system; one that plays only from a random list has none.
    const Ref<actionSystem> main = entry->mainActionSystem;

    // A failed draw leaves every state as it was, the running category included.
    if (entry->useProbabilityToActivateAction) {
        if (main) {
            main->useProbabilityToActivateAction = true;
            main->probablityToActivateAction = entry->probablityToActivateAction;
        }
        // The draw runs from 0 to 99 and is compared with the probability as a percentage. With
        // 0.25 the limit is 25, so a draw of 60 stops here and a draw of 10 goes on.
        const int draw = Random::range(0, 100);
        if (entry->probablityToActivateAction * 100 < static_cast<float>(draw)) return;
    }
    if (main) main->categoryName = entry->categoryName;
    currentActionCategoryActive = entry->categoryName;

    if (main && entry->useEventOnInterruptedAction) {
        main->useEventOnInterruptedAction = true;
        main->eventOnInterruptedAction = entry->eventOnInterruptedAction;
    }
    // Either the categories or the names are copied, depending on which of the two the entry
    // checks, so the other list in the main action system keeps what it held.
    if (main && entry->canInterruptOtherActionActive) {
        main->canInterruptOtherActionActive = true;
        main->useCategoryToCheckInterrupt = entry->useCategoryToCheckInterrupt;
        if (entry->useCategoryToCheckInterrupt)
            main->actionCategoryListToInterrupt = entry->actionCategoryListToInterrupt;
        else
            main->actionListToInterrupt = entry->actionListToInterrupt;
        main->eventOnInterrupOtherActionActive = entry->eventOnInterrupOtherActionActive;
    }

    // Two ways lead to force. A main system that may force does so at once when the entry does not
    // ask for canForceInterruptOtherActionActive. Otherwise the running action is compared with
    // the entry's lists first, so that the interruption events are raised, and a main system that
    // may force still gets its way afterwards.
    bool force = false;
    const bool mayForce = main && main->canForceToPlayCustomAction;
    if (mayForce && !entry->canForceInterruptOtherActionActive) {
        force = true;
    } else {
        if (entry->canInterruptOtherActionActive && actionActive && currentActionSystem) {
            if (entry->useCategoryToCheckInterrupt) {
                // The running system's category was copied into it when it was started by name,
                // which makes this comparison possible. An action whose category is not in the
                // list is left alone here and raises no event.
                if (entry->actionCategoryListToInterrupt.contains(currentActionSystem->categoryName)) {
                    entry->eventOnInterrupOtherActionActive();
                    if (currentActionSystem->useEventOnInterruptedAction)
                        currentActionSystem->eventOnInterruptedAction();
                    force = true;
                }
            } else if (const actionInfo* running = currentActionInfo();
                       running && entry->actionListToInterrupt.contains(running->Name)) {
                entry->eventOnInterrupOtherActionActive();
                force = true;
            }
        }
        if (!force && mayForce) force = true;
    }
    if (force) {
        // The running action is not resumed here, so its paused inputs must be given back while it
        // is still the current one, because checkIfPauseInputListDuringActionActive reads the
        // current step. Clearing pausePlayerActivated makes the next pausePlayer count as a first
        // call, which saves the character's state afresh.
        if (actionActive) {
            checkIfPauseInputListDuringActionActive(false);
            pausePlayerActivated = false;
            pauseInputListChecked = true;
        }
        waitingForNextPlayerInput = true;
    }

    // An entry with no action system to offer plays nothing, rather than the action that something else offered.
    if (!checkCustomActionToActivate(*entry, true)) return;
    // Plays whatever is current, which is why the offer has to succeed first.
    playCurrentAnimation();
}

void playerActionSystem::forceActivateCustomAction(const std::string& actionName) {
    // Raised before the usual tests, which still apply: an unknown or disabled action is not
    // started by force.
    waitingForNextPlayerInput = true;
    activateCustomAction(actionName);
}

// Picks the system that stands for the entry and, if offer is true, makes it the character's
// current action. The order of choice is the random list, then the system for use in the air, then
// the variant for the category ID, then the main system. Null means that there was nothing to
// offer.
Ref<actionSystem> playerActionSystem::checkCustomActionToActivate(customActionStateInfo& entry, bool offer) {
    customActionCategoryIDInfo* variant = categoryIDEntry(entry);
    Ref<actionSystem> chosen;
    if (entry.useRandomActionSystemList) {
        const List<Ref<actionSystem>>& list = variant ? variant->randomActionSystemList : entry.randomActionSystemList;
        if (list.empty()) return nullptr;
        // An entry with lists per category ID draws at random even if it asks for an order,
        // because currentActionIndex is one counter for the entry and not one per list. The order
        // applies again when the entry serves any ID and an ID is set.
        const bool categoryListInPlay =
            entry.useCustomActionCategoryIDInfoList &&
            !(currentCustomActionCategoryID >= 1 && entry.canBeUsedOnAnyCustomActionCategoryID);
        int index = 0;
        if (entry.followActionsOrder && !categoryListInPlay) {
            // The counter may point past the end if the list became shorter, so it starts again at
            // 0.
            if (entry.currentActionIndex < 0 || entry.currentActionIndex >= list.count()) entry.currentActionIndex = 0;
            index = entry.currentActionIndex;
            // With three systems the calls give 0, 1, 2 and then 0 again. The step forward is
            // taken whether or not the system is then offered.
            entry.currentActionIndex = (entry.currentActionIndex + 1) % list.count();
        } else {
            // The upper bound is not drawn, so a list of one gives index 0.
            index = Random::range(0, list.count());
        }
        chosen = list[index];
    } else if (entry.useActionOnAir && !mainPlayerController->isPlayerOnGround() && entry.mainActionSystemOnAir) {
        chosen = entry.mainActionSystemOnAir;
    } else if (variant && variant->mainActionSystem) {
        chosen = variant->mainActionSystem;
    } else {
        chosen = entry.mainActionSystem;
    }
    // With offer false the caller learns the choice and the current action stays as it is.
    if (!chosen || !offer) return chosen;
    if (!chosen->disableIgnorePlayerListChange) chosen->setIgnorePlayerListValue(true);
    chosen->setPlayerActionActive(character());
    currentCustomActionName = entry.Name;
    customActionActive = true;
    return chosen;
}

void playerActionSystem::activateCustomActionByCategoryName(const std::string& category) {
    const customActionStateInfo* chosen = nullptr;
    for (const customActionStateCategoryInfo& group : customActionStateCategoryInfoList)
        for (const customActionStateInfo& entry : group.actionStateInfoList) {
            // Whether a match is enabled is not looked at here. activateCustomAction tests that
            // after the choice is made, and no second match is tried.
            if (entry.categoryName != category) continue;
            const int draw = Random::range(0, 100);
            // The first match is taken whatever its draw, and a later one replaces it on 51 to 99,
            // which is 49 draws in 100. With three matches the chances are about 26, 25 and 49
            // percent, so later entries are favoured.
            if (!chosen || draw >= laterCategoryMatchDraw) chosen = &entry;
        }
    // The choice is passed on by name, so it goes through the index: if several entries share the
    // name, the first of them is the one that starts.
    if (chosen) activateCustomAction(std::string(chosen->Name));
}

// Stopping, places and switches.

void playerActionSystem::stopCustomAction(const std::string& actionName) {
    if (!customActionStatesEnabled) return;
    customActionStateInfo* entry = getCustomActionByName(actionName);
    if (!entry || !entry->stateEnabled || !entryConditionsHold(*entry)) return;
    // The stored list is purged before it is tested, since whether it is empty decides which of
    // the branches below runs.
    purgeStoredList();
    if (actionSystemListStoredToPlay.empty()) {
        if (actionActive) checkCustomActionToActivate(*entry, true);
    } else if (actionActive) {
        checkCustomActionToActivate(*entry, true);
        actionSystemListStoredToPlay.remove(entry->mainActionSystem);
    } else {
        // With nothing playing, a stop only has meaning for an action that is waiting in the
        // stored list. It is made current so that resumePlayer has a step to end.
        if (!actionSystemListStoredToPlay.contains(entry->mainActionSystem)) return;
        setPlayerActionActive(entry->mainActionSystem);
        checkCustomActionToActivate(*entry, true);
        actionSystemListStoredToPlay.remove(entry->mainActionSystem);
    }
    // Taken before resumePlayer, which may make a waiting action current. The stop events and end
    // rules below must refer to the action that ended and not to its successor.
    const Ref<actionSystem> stopped = currentActionSystem;
    const int stoppedRecord = currentActionInfoRecord;
    resumePlayer();
    checkIfEventOnStopAction(stopped, stoppedRecord);
    applyEndRules(stopped, stoppedRecord);
}

void playerActionSystem::setCustomActionTransform(const std::string& actionName, Ref<Transform> newTransform) {
    customActionStateInfo* entry = getCustomActionByName(actionName);
    if (!entry || !entry->stateEnabled) return;
    customActionCategoryIDInfo* variant = categoryIDEntry(*entry);
    // Which system of the list will play is not known until it is drawn, so all of them receive
    // the transform.
    if (entry->useRandomActionSystemList) {
        for (const Ref<actionSystem>& action :
             variant ? variant->randomActionSystemList : entry->randomActionSystemList)
            if (action) action->setCustomActionTransform(newTransform);
        return;
    }
    const Ref<actionSystem> main =
        variant && variant->mainActionSystem ? variant->mainActionSystem : entry->mainActionSystem;
    if (main) main->setCustomActionTransform(newTransform);
}

void playerActionSystem::enableOrDisableCustomActionByName(const std::string& actionName, bool state) {
    if (customActionStateInfo* entry = getCustomActionByName(actionName)) entry->stateEnabled = state;
}

// Scene setup.

bool playerActionSystem::addNewActionFromEditor(Ref<actionSystem> newActionSystem, const std::string& categoryName,
                                                const std::string& actionName, bool updateList,
                                                const std::string& categoryOfAction) {
    customActionStateCategoryInfo* group = customActionStateCategoryInfoList.find(
        [&](const customActionStateCategoryInfo& candidate) { return candidate.Name == categoryName; });
    // An unknown category falls back on the group named "Others". If that is missing too, nothing
    // is added and the result is false.
    if (!group)
        group = customActionStateCategoryInfoList.find(
            [](const customActionStateCategoryInfo& candidate) { return candidate.Name == "Others"; });
    if (!group) return false;
    customActionStateInfo entry;
    entry.Name = actionName;
    entry.categoryName = categoryOfAction;
    entry.mainActionSystem = newActionSystem;
    group->actionStateInfoList.add(std::move(entry));
    // Without this the new entry is in its group but cannot be found by name. When adding many
    // actions, it is enough to ask for the update with the last one.
    if (updateList) updateActionList(false);
    return true;
}

void playerActionSystem::setNewInfoOnAction(const std::string& category, const std::string& oldName,
                                            const std::string& newName, float duration, float speed) {
    Log::debug("setting new info on action");
    customActionStateCategoryInfo* group = customActionStateCategoryInfoList.find(
        [&](const customActionStateCategoryInfo& candidate) { return candidate.Name == category; });
    if (!group) return;
    Log::debug("category found {}", category);
    // The match is exact, case included, and the first one in the group is used. The entry keeps
    // its own name, so it is still found under oldName afterwards; newName goes to its action
    // system.
    customActionStateInfo* entry = group->actionStateInfoList.find(
        [&](const customActionStateInfo& candidate) { return candidate.Name == oldName; });
    if (!entry || !entry->mainActionSystem) return;
    Log::debug("action found {}", oldName);
    entry->mainActionSystem->addNewActionFromEditor(newName, duration, speed, false, 0, newName);
}

void playerActionSystem::checkActions() {
    int total = 0;
    for (const customActionStateCategoryInfo& group : customActionStateCategoryInfoList)
        for (const customActionStateInfo& entry : group.actionStateInfoList) {
            ++total;
            // A name is reported once for each entry that has it. With "Roll", "Roll" and "Jump"
            // there are two messages and a total of 3.
            if (checkDuplicated(entry.Name) > 1) Log::debug("{} duplicated", entry.Name);
        }
    Log::debug("actions counter {}", total);
}

void playerActionSystem::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

// Counts exact matches over all groups, so an entry that is in the lists counts itself and 1 means
// that its name is unique.
int playerActionSystem::checkDuplicated(const std::string& actionName) {
    int count = 0;
    for (const customActionStateCategoryInfo& group : customActionStateCategoryInfoList)
        for (const customActionStateInfo& entry : group.actionStateInfoList)
            if (entry.Name == actionName) ++count;
    return count;
}

}  // namespace Velmora
