/*
 * Runs a bar of quick slots: it clones the slots from a prefab, writes inventory entries into
 * them, and turns digits, next and previous, presses and names into using an object or drawing a
 * weapon. These ways of choosing meet in one selection method, which acts at once when the fitting
 * weapon mode is on and otherwise starts a routine that puts the old weapon away, changes mode and
 * then selects. Slot indices count from 0, while the showing and highlighting methods take numbers
 * from 1, with 0 for the tenth slot. The methods share the current slot list with its cached
 * count, and a flag that makes the slot writer treat a write as a pair of weapons. The bar has to
 * be initialized first, since until then the list is not filled from the prefab.
 */
#include "framework/Inventory/inventoryQuickAccessSlotsSystem.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/RawPicture.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Inventory/inventoryInfo.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Mobile/touchJoystick.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponObjectInfo.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr int tenthSlotIndex = 9;  // The slot of digit 0.
constexpr float modeChangeWait = 0.1f;  // Seconds before the old weapon is watched.
constexpr float modeChangeTimeOut = 4;  // Seconds after which the old weapon counts as put away.
constexpr float recentMeleeDraw = 0.7f;  // The melee draw stamp, in game seconds, above which a digit sheathes.
constexpr float tinyWait = 0.001f;
// Bounds the walk to the next active slot, so that a bar whose slots are all inactive ends the
// loop instead of hanging the game.
constexpr int nextSlotTries = 101;

// A null reference is skipped, so callers can pass optional scene parts without a check of their
// own.
void show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

bool isFireWeapon(const inventoryInfo& info) {
    return info.isWeapon && !info.isMeleeWeapon;
}

bool isMeleeKind(const inventoryInfo& info) {
    return info.isMeleeWeapon || info.isMeleeShield;
}

// The digit that a slot bears and that its fire weapon is told: 1 to 9, then 0.
int digitOfSlot(int slotIndex) {
    // Index 0 gives 1, index 8 gives 9 and index 9 gives 0. For these ten slots
    // slotIndexOfNumberKey is the way back, so the two have to change together.
    return slotIndex < tenthSlotIndex ? slotIndex + 1 : 0;
}

}  // namespace

void inventoryQuickAccessSlotsSystem::debugPrint(const std::string& text) const {
    if (showDebugPrint) Log::info("{}", text);
}

// Set-up

void inventoryQuickAccessSlotsSystem::initializeQuickAccessSlots() {
    // Without a prefab no slots are made, the list stays as it was and the later methods work with
    // whatever count it has.
    if (slotPrefab) {
        const Ref<Transform> slotsParent = slotPrefab->transform().parent();
        for (int i = 1; i <= numberQuickAccessSlots; ++i) {
            const Ref<SceneObject> slot = instantiate(slotPrefab, {slotsParent});
            slot->setName("Quick Access Slot " + std::to_string(i));
            slot->transform().setLocalScale({1, 1, 1});
            slot->transform().setLocalPosition({});
            const Ref<inventoryQuickAccessSlotElement> element = slot->getComponent<inventoryQuickAccessSlotElement>();
            // A clone without the element component stays in the scene but gets no list entry. The
            // list can therefore be shorter than numberQuickAccessSlots, which is why accesses to
            // it are bounded by quickAccessSlotInfoListCount.
            if (!element) continue;
            // The list receives the element's own shared info below, so what is later written
            // through the list is what the element in the scene holds.
            quickAccessSlotInfo& info = *element->mainQuickAccessSlotInfo;
            info.Name.clear();
            info.slotActive = false;
            show(info.slotMainSingleContent, false);
            // Slot 3 is labelled "[3]" and slot 10 "[0]", matching the digit that
            // inputSetSlotByIndex maps to index 9.
            if (info.iconNumberKeyText) info.iconNumberKeyText->setText("[" + std::to_string(i == 10 ? 0 : i) + "]");
            quickAccessSlotInfoList.push_back(element->mainQuickAccessSlotInfo);
        }
    }
    // The count is cached beside the list and has to be refreshed whenever the list is replaced,
    // as setCustomizingCharacterActiveState also does. A stale count would let loops run past the
    // end or miss slots.
    currentQuickAccessList = quickAccessSlotInfoList;
    quickAccessSlotInfoListCount = currentQuickAccessList.count();

    // These slots already stand in the scene, so their infos are collected rather than cloned, and
    // they stay unused until the customizing state makes them the current list.
    for (const Ref<SceneObject>& slot : characterCustomizationSlotGameObjectList)
        if (slot)
            if (const Ref<inventoryQuickAccessSlotElement> element =
                    slot->getComponent<inventoryQuickAccessSlotElement>())
                characterCustomizationSlotList.push_back(element->mainQuickAccessSlotInfo);

    touchPlatform = touchJoystick::checkTouchPlatform();
    show(slotPrefab, false);

    if (useInventoryQuickAccessSlots) {
        // The bar owns the digit keys and next and previous from here on.
        if (mainPlayerWeaponsManager) {
            mainPlayerWeaponsManager->changeWeaponsWithNumberKeysActive = false;
            mainPlayerWeaponsManager->changeWeaponsWithKeysActive = false;
        }
    } else {
        show(inventoryQuickAccessSlots, false);
    }
}

// Writing a slot

void inventoryQuickAccessSlotsSystem::updateQuickAccessSlotInfo(int slotIndex, Shared<inventoryInfo> currentSlotToMove,
                                                                Shared<quickAccessSlotInfo> slotToUnEquip,
                                                                Ref<playerWeaponSystem> secondaryWeaponToEquip) {
    // One method does two jobs. A valid index with an object fills that slot and returns; a null
    // object or an index out of range falls through to the second part, which empties
    // slotToUnEquip or splits its pair. The object comes in by value, so a caller may pass the
    // slot's own inventoryInfoAssigned and rewrite the slot from it.
    if (slotIndex >= 0 && slotIndex < quickAccessSlotInfoListCount && currentSlotToMove) {
        quickAccessSlotInfo& slot = *currentQuickAccessList[slotIndex];
        inventoryInfo& info = *currentSlotToMove;
        slot.Name = info.Name;
        slot.slotActive = true;
        // This is provisional: the single branch below sets it back to false when the flag is on
        // but no second weapon was given.
        slot.secondarySlotActive = activatingDualWeaponSlot;

        const bool fireWeapon = isFireWeapon(info);
        Ref<playerWeaponSystem> firing;
        // The weapon is looked up by the name its object info reports, not by the inventory
        // entry's name. The reference stays null for melee weapons and ordinary objects, and the
        // code below checks it before each use.
        if (fireWeapon && info.mainWeaponObjectInfo && mainPlayerWeaponsManager)
            firing = mainPlayerWeaponsManager->getWeaponSystemByName(info.mainWeaponObjectInfo->getWeaponName());

        // A pair needs its second weapon; without one the object is written single.
        const bool pair = activatingDualWeaponSlot && secondaryWeaponToEquip;
        // A pair shows two icons and no amount. Its two system names are kept because
        // updateDualWeaponSlotInfo uses them later to find which slot holds a weapon and which
        // partner to leave behind.
        if (pair) {
            setAmountText(slot, "");
            if (slot.rightSecondarySlotIcon && firing)
                slot.rightSecondarySlotIcon->setTexture(firing->getWeaponInventorySlotIcon());
            if (slot.leftSecondarySlotIcon)
                slot.leftSecondarySlotIcon->setTexture(secondaryWeaponToEquip->getWeaponInventorySlotIcon());
            slot.firstElementName = firing ? firing->getWeaponSystemName() : "";
            slot.secondElementName = secondaryWeaponToEquip->getWeaponSystemName();
        } else {
            // Leftover pair names would make this slot still match the weapon that has left it
            // when updateDualWeaponSlotInfo searches the bar, so a single write clears them.
            slot.secondarySlotActive = false;
            slot.firstElementName.clear();
            slot.secondElementName.clear();
            Shared<Texture> icon = info.icon;
            // A fire weapon takes both text and icon from its weapon system, and shows neither
            // when that system was not found. Melee weapons and shields keep the inventory icon
            // with a blank text; other objects show "Inf" or their count, such as "5".
            if (fireWeapon) {
                setAmountText(slot, firing ? firing->getCurrentAmmoText() : "");
                icon = firing ? firing->getWeaponInventorySlotIcon() : nullptr;
            } else if (info.isWeapon || info.isMeleeShield) {
                setAmountText(slot, "");
            } else {
                setAmountText(slot, info.infiniteAmount ? "Inf" : std::to_string(info.amount));
            }
            if (slot.slotIcon) slot.slotIcon->setTexture(icon);
        }

        // Ordinary objects show their amount, armour and cloth do not, and a fire weapon does so
        // only when its system was found and uses ammo.
        bool amountShown = (!info.isWeapon && !info.isArmorClothAccessory) ||
                           (fireWeapon && firing && firing->weaponSettings.weaponUsesAmmo);
        // The first switch hides the amount for every kind of object, the second for weapons
        // alone, so a potion-like object can still show its count while ammo is hidden.
        if (!showSlotAmountEnabled || (info.isWeapon && !showSlotAmmoAmountEnabled)) amountShown = false;
        show(slot.amountTextContent, amountShown);

        // Exactly one of the two layouts is on after a write, whichever the slot showed before.
        show(slot.slotMainSingleContent, !pair);
        show(slot.slotMainDualContent, pair);

        slot.inventoryInfoAssigned = currentSlotToMove;
        // The weapon is told its digit so that the slot can be found again from the weapon through
        // slotIndexOfNumberKey. Both weapons of a pair get the same digit: a pair at index 2 gives
        // 3 to each.
        if (firing) firing->setNumberKey(digitOfSlot(slotIndex));
        if (pair) secondaryWeaponToEquip->setNumberKey(digitOfSlot(slotIndex));
        // The object keeps a link back to its slot. This is set on the main object only; the
        // second weapon of a pair has just its number key changed.
        info.quickAccessSlotIndex = slotIndex;
        return;
    }
    if (!slotToUnEquip) return;

    quickAccessSlotInfo& slot = *slotToUnEquip;
    // With the pair flag on, unequipping splits the pair instead of emptying the slot. Name,
    // slotActive and inventoryInfoAssigned stay, so the slot goes on holding its main weapon
    // alone.
    if (activatingDualWeaponSlot) {
        // The pair goes back to its main weapon.
        Ref<playerWeaponSystem> firing;
        if (slot.inventoryInfoAssigned && slot.inventoryInfoAssigned->mainWeaponObjectInfo && mainPlayerWeaponsManager)
            firing = mainPlayerWeaponsManager->getWeaponSystemByName(
                slot.inventoryInfoAssigned->mainWeaponObjectInfo->getWeaponName());
        // When the main weapon's system cannot be found, the text and icon are left as they are,
        // but the slot still turns back to the single layout.
        if (firing) {
            setAmountText(slot, firing->getCurrentAmmoText());
            if (slot.slotIcon) slot.slotIcon->setTexture(firing->getWeaponInventorySlotIcon());
        }
        show(slot.slotMainSingleContent, true);
        show(slot.slotMainDualContent, false);
        slot.secondarySlotActive = false;
        slot.firstElementName.clear();
        slot.secondElementName.clear();
        return;
    }
    emptySlot(slot);
}

// The object's own slot index stays as it is.
void inventoryQuickAccessSlotsSystem::emptySlot(quickAccessSlotInfo& slot) {
    slot.Name.clear();
    slot.slotActive = false;
    setAmountText(slot, "");
    if (slot.slotIcon) slot.slotIcon->setTexture(nullptr);
    // This drops the slot's hold on the object. A caller that still needs the object afterwards
    // has to keep a handle of its own, as selectRegularObject does.
    slot.inventoryInfoAssigned = nullptr;
    show(slot.currentlySelectedIcon, false);
    show(slot.slotMainSingleContent, false);
    show(slot.slotMainDualContent, false);
}

void inventoryQuickAccessSlotsSystem::setAmountText(quickAccessSlotInfo& slot, const std::string& text) {
    if (slot.amountText) slot.amountText->setText(text);
}

// Amounts

void inventoryQuickAccessSlotsSystem::updateQuickAccesSlotAmount(int slotIndex) {
    if (slotIndex >= quickAccessSlotInfoListCount) return;
    // An index of -1 stands for the last slot: with ten slots it becomes 9. On an empty list it
    // stays -1, and the next check ends the call.
    if (slotIndex == -1) slotIndex = quickAccessSlotInfoListCount - 1;
    if (slotIndex < 0) return;
    quickAccessSlotInfo& slot = *currentQuickAccessList[slotIndex];
    if (!slot.slotActive || !slot.inventoryInfoAssigned) return;
    const inventoryInfo& info = *slot.inventoryInfoAssigned;
    // Ammo is read from the weapon's object info, so the text follows the weapon and not the
    // inventory count. A melee weapon's text is left alone, since the slot writer has already
    // blanked it.
    if (isFireWeapon(info)) {
        if (info.mainWeaponObjectInfo) setAmountText(slot, info.mainWeaponObjectInfo->getAmmoText());
    } else if (!info.isMeleeWeapon) {
        setAmountText(slot, info.infiniteAmount ? "Inf" : std::to_string(info.amount));
    }
}

void inventoryQuickAccessSlotsSystem::updateQuickAccessSlotAmountByName(const std::string& objectName) {
    // The first slot with that name is handled and the search ends there. An amount of 0 empties
    // the slot, while 1 or more just rewrites the text.
    for (int i = 0; i < quickAccessSlotInfoListCount; ++i) {
        quickAccessSlotInfo& slot = *currentQuickAccessList[i];
        if (slot.Name != objectName) continue;
        if (slot.inventoryInfoAssigned && slot.inventoryInfoAssigned->amount < 1)
            emptySlot(slot);
        else
            updateQuickAccesSlotAmount(i);
        return;
    }
}

void inventoryQuickAccessSlotsSystem::updateAllQuickAccessSlotsAmount() {
    // Inactive slots need no test here, because updateQuickAccesSlotAmount returns for them.
    for (int i = 0; i < quickAccessSlotInfoListCount; ++i) updateQuickAccesSlotAmount(i);
}

// Guards

bool inventoryQuickAccessSlotsSystem::canUseInput() {
    // The controller is reached through the inventory manager. Where either is unset, the checks
    // on the player's state are skipped and only the weapons manager can still refuse the input.
    const Ref<playerController> controller =
        mainInventoryManager ? mainInventoryManager->playerControllerManager : nullptr;
    if (controller) {
        if (controller->playerIsBusy() || !controller->canPlayerMove()) return false;
        if (controller->isGamePaused()) return false;
        if (controller->iscloseCombatAttackInProcess()) return false;
    }
    if (mainPlayerWeaponsManager && mainPlayerWeaponsManager->isActionActiveInPlayer()) return false;
    return true;
}

// Asks about the weapons alone, not about the player, and says yes when no weapons manager is set.
// The running action is tested here as well as in canUseInput because the melee and fire selection
// call this method by itself.
bool inventoryQuickAccessSlotsSystem::canSelectSlot() {
    if (!mainPlayerWeaponsManager) return true;
    if (mainPlayerWeaponsManager->isActionActiveInPlayer()) {
        debugPrint("action active, cancelling quick access slot action");
        return false;
    }
    if (mainPlayerWeaponsManager->currentWeaponIsMoving()) {
        debugPrint("weapons are moving, cancelling quick access slot action");
        return false;
    }
    if (mainPlayerWeaponsManager->weaponsAreMoving()) {
        debugPrint("weapons are still moving, cancelling quick access slot action");
        return false;
    }
    return true;
}

// Input

void inventoryQuickAccessSlotsSystem::updateQuickAccessInputKeysState(bool inventoryMenuOpened) {
    if (!quickAccessInputNumberKeysEnabled || quickAccessInputNumberKeysPaused || changeOfWeaponsInProccess) return;
    if (!playerInput) return;
    // The argument grows with the bar but stops at ten: a bar of 5 slots passes 6, a bar of 10 or
    // more passes 10. A negative result is taken as no digit.
    const int digit = playerInput->checkNumberInput(std::min(numberQuickAccessSlots + 1, 10));
    if (digit < 0) return;
    if (!inventoryMenuOpened) {
        // The flag tells the selection code that a digit was pressed, which lets a second press of
        // the same digit put the weapon away. It is dropped right after the call, so that later
        // selections by press or by name do not put weapons away by mistake.
        selectingSlotByInputActive = true;
        inputSetSlotByIndex(digit);
        selectingSlotByInputActive = false;
        return;
    }
    // With the menu open a digit assigns the current inventory object to a slot instead of
    // selecting one.
    if (assignQuickAccesssSlotsOnNumberKeysOnInventoryOpenedEnabled && mainInventoryManager)
        setOnQuickSlotsCurrentObjectDirectly(mainInventoryManager->currentInventoryObject, digit);
}

void inventoryQuickAccessSlotsSystem::inputSetSlotByIndex(int currentNumberInput) {
    // The same tests stand in updateQuickAccessInputKeysState. They are repeated so that a direct
    // call with a digit is also refused while keys are paused or a mode change is running.
    if (!quickAccessInputNumberKeysEnabled || quickAccessInputNumberKeysPaused || changeOfWeaponsInProccess) return;
    if (currentQuickAccessList.empty()) return;
    // Digit 4 gives index 3 and digit 0 gives index 9. On a bar of six slots, 0 is then refused by
    // the range check, because 9 is not below 6.
    const int index = currentNumberInput == 0 ? tenthSlotIndex : currentNumberInput - 1;
    if (index < 0 || index >= quickAccessSlotInfoListCount) return;
    if (!canUseInput() || !canSelectSlot()) return;
    checkQuickAccessSlotToSelect(index);
}

void inventoryQuickAccessSlotsSystem::inputSelectNextOrPreviousQuickAccessSlot(bool state) {
    if (!canUseInput() || !canSelectSlot()) return;
    if (!useInventoryQuickAccessSlots || !changeWeaponsWithKeysActive) return;
    if (numberQuickAccessSlots <= 0) return;
    int index = currentSlotIndex;
    // The walk starts beside the slot last highlighted and wraps at both ends: with ten slots,
    // going forward from 9 leads to 0 and going back from 0 leads to 9. From -1, the value for no
    // slot, forward also starts at 0. When the current slot is the only active one, the walk comes
    // round to it again.
    for (int tries = 0; tries < nextSlotTries; ++tries) {
        index += state ? 1 : -1;
        if (index >= numberQuickAccessSlots) index = 0;
        if (index < 0) index = numberQuickAccessSlots - 1;
        // The wrap uses the configured number of slots, but the list may hold fewer, so the index
        // is checked against the count before the list is read.
        if (index < quickAccessSlotInfoListCount && currentQuickAccessList[index]->slotActive) break;
    }
    // If no active slot turned up within the tries, the index points at an inactive one, and the
    // selection method ignores it.
    checkQuickAccessSlotToSelect(index);
}

void inventoryQuickAccessSlotsSystem::inputNextOrPreviousQuickAccessSlotByMouseWheel(bool state) {
    if (!quickAccessInputMouseWheelActive) return;
    inputSelectNextOrPreviousQuickAccessSlot(state);
}

void inventoryQuickAccessSlotsSystem::selectQuickAccessSlotByPressingSlot(Ref<SceneObject> buttonToCheck) {
    // A press does not set selectingSlotByInputActive, so pressing the slot of the weapon in hand
    // takes the plain selection path rather than the one that sheathes or holsters.
    if (!canUseInput() || !canSelectSlot()) return;
    if (mainInventoryManager && mainInventoryManager->inventoryOpened) return;
    for (int i = 0; i < quickAccessSlotInfoListCount; ++i)
        if (currentQuickAccessList[i]->slot == buttonToCheck) checkQuickAccessSlotToSelect(i);
}

// Selecting a slot

void inventoryQuickAccessSlotsSystem::checkQuickAccessSlotToSelectByName(const std::string& objectOnSlotName) {
    // The name is compared with that of the assigned object, not with the slot's copy of it. The
    // first match is selected, and an unknown name does nothing.
    for (int i = 0; i < quickAccessSlotInfoListCount; ++i) {
        const quickAccessSlotInfo& slot = *currentQuickAccessList[i];
        if (slot.slotActive && slot.inventoryInfoAssigned && slot.inventoryInfoAssigned->Name == objectOnSlotName) {
            checkQuickAccessSlotToSelect(i);
            return;
        }
    }
}

// The common gate for digits, next and previous, presses and names. It refuses bad indices,
// presses that come too soon and empty slots, then sends ordinary objects one way and weapons
// another. Callers that react to direct input test canUseInput and canSelectSlot first, since
// those are not tested here.
void inventoryQuickAccessSlotsSystem::checkQuickAccessSlotToSelect(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= quickAccessSlotInfoListCount) return;
    // A stamp of 0 means that nothing has been selected yet, so the first press is not held back.
    // With a minimum of 0.5 seconds and a stamp of 10.0, a press at 10.3 is refused and one at
    // 10.5 goes through.
    if (lastTimeQuickAccessSlotSelected > 0 &&
        Time::now() < lastTimeQuickAccessSlotSelected + minTimeToSelectQuickAccessSlot) {
        debugPrint("not enough time in between press to change to another quick access slot");
        return;
    }
    // The local handle keeps the slot info alive while the managers called below do their work,
    // even if the current list is replaced meanwhile.
    const Shared<quickAccessSlotInfo> slotHandle = currentQuickAccessList[slotIndex];
    quickAccessSlotInfo& slot = *slotHandle;
    if (!slot.slotActive || !slot.inventoryInfoAssigned) return;
    const inventoryInfo& info = *slot.inventoryInfoAssigned;

    if (!info.isWeapon && !isMeleeKind(info)) {
        // Using the object may empty the slot and release what info refers to, so this branch
        // returns at once and leaves the time stamp to selectRegularObject.
        selectRegularObject(slot, slotIndex);
        return;
    }

    // From here on the slot holds a weapon or a shield, which cannot be drawn while the hands are
    // taken by a generic model or a carried object.
    if (mainInventoryManager && mainInventoryManager->isUsingGenericModelActive()) return;
    if (mainMeleeWeaponsGrabbedManager) {
        if (mainMeleeWeaponsGrabbedManager->isCarryingRegularPhysicalObject()) {
            debugPrint("character is carrying a physical regular object, cancelling check");
            return;
        }
        // The last call acts as well as answers, so it stands last and is reached only while the
        // melee mode is on and the weapon is thrown. When it returns true, the press has been
        // spent on the thrown weapon and the slot is not selected.
        if (mainMeleeWeaponsGrabbedManager->meleeWeaponsGrabbedManagerActive &&
            mainMeleeWeaponsGrabbedManager->isCurrentWeaponThrown() &&
            mainMeleeWeaponsGrabbedManager->checkIfReturnThrowWeaponOrDropItExternally())
            return;
    }

    if (isMeleeKind(info)) {
        if (!mainMeleeWeaponsGrabbedManager) return;
        if (!mainMeleeWeaponsGrabbedManager->meleeWeaponsGrabbedManagerActive) {
            // The change runs on after this return, so the time is not stamped here; the routine
            // stamps it when it has finished. Until then changeOfWeaponsInProccess holds digits
            // back.
            changeFromFireToMeleeWeapons(slot.Name, slotIndex);
            return;
        }
        selectMeleeKind(slot, slotIndex);
    } else {
        if (!mainPlayerWeaponsManager) return;
        if (!mainPlayerWeaponsManager->weaponsModeActive) {
            changeFromMeleeToFireWeapons(slot.Name, slotIndex);
            return;
        }
        selectFireWeapon(slot, slotIndex);
    }
    // Reached only when the fitting mode was already on. The other successful paths stamp the time
    // themselves.
    lastTimeQuickAccessSlotSelected = Time::now();
}

void inventoryQuickAccessSlotsSystem::selectRegularObject(quickAccessSlotInfo& slot, int slotIndex) {
    // The caller returns before its own stamp, so the time is taken here, before the object is
    // used.
    lastTimeQuickAccessSlotSelected = Time::now();
    if (!mainInventoryManager) return;
    // A handle of its own, because the amount is still read after useCurrentObject, which may lead
    // to the slot being changed.
    const Shared<inventoryInfo> object = slot.inventoryInfoAssigned;
    // An object that can be equipped goes through the manager by name, and neither its amount nor
    // its slot is touched here.
    if (object->canBeEquiped) {
        mainInventoryManager->useEquippedObjectAction(object->Name);
        return;
    }
    // useCurrentObject takes no argument, so the object has to be made current before the call.
    // The flag is raised only around that call, so that later uses from the menu are not taken for
    // uses from the bar.
    mainInventoryManager->currentInventoryObject = object;
    mainInventoryManager->usingCurrentObjectFromQuickAccessSlotsInventory = true;
    mainInventoryManager->useCurrentObject();
    mainInventoryManager->usingCurrentObjectFromQuickAccessSlotsInventory = false;
    // The amount is read after the use. If the use takes it from 3 to 2 the text is rewritten; if
    // it goes from 1 to 0 the slot is emptied.
    if (object->amount >= 1)
        updateQuickAccesSlotAmount(slotIndex);
    else
        emptySlot(slot);
}

void inventoryQuickAccessSlotsSystem::selectMeleeKind(quickAccessSlotInfo& slot, int slotIndex) {
    // The manager is used without a check, because checkQuickAccessSlotToSelect has already
    // returned if it is null.
    meleeWeaponsGrabbedManager& melee = *mainMeleeWeaponsGrabbedManager;
    const bool shield = slot.inventoryInfoAssigned->isMeleeShield;
    // Sheathing on a repeated press is open to digits only, and only when the setting allows it.
    // Other ways of selecting go to the last branch and simply ask for the weapon.
    if (selectingSlotByInputActive && sheatheMeleeWeaponsIfSlotAlreadySelected && canSelectSlot()) {
        if (melee.characterIsCarryingWeapon()) {
            // A shield slot is compared with the shield in hand and a weapon slot with the weapon
            // in hand, so a digit never sheathes because the other hand's name happens to match.
            const std::string inHand = shield ? melee.getCurrentShieldName() : melee.getCurrentWeaponName();
            if (slot.Name == inHand && melee.getLastTimeDrawMeleeWeapon() > recentMeleeDraw)
                melee.checkToKeepWeapon();
            else
                melee.checkWeaponToSelectOnQuickAccessSlots(slot.Name);
        } else {
            melee.checkWeaponToSelectOnQuickAccessSlots(shield ? melee.getEmptyWeaponToUseOnlyShield() : slot.Name);
        }
    } else {
        melee.checkWeaponToSelectOnQuickAccessSlots(slot.Name);
    }
    // The showing method counts from 1, so index 3 is passed as 4.
    showQuickAccessSlotsParentWhenSlotSelected(slotIndex + 1);
}

void inventoryQuickAccessSlotsSystem::selectFireWeapon(quickAccessSlotInfo& slot, int /*slotIndex*/) {
    playerWeaponsManager& weapons = *mainPlayerWeaponsManager;
    // A repeated digit holsters only if weapons are in use and the slot's name is that of the
    // current weapon. The same name with the weapon put away falls through to the normal
    // selection, which draws it.
    if (selectingSlotByInputActive && holsterFireWeaponIfSlotAlreadySelected && canSelectSlot() &&
        weapons.isUsingWeapons() && slot.Name == weapons.currentWeaponName) {
        weapons.drawOrKeepWeaponInput();
        return;
    }
    weapons.checkWeaponToSelectOnQuickAccessSlots(slot.Name, false);
}

// Changing between fire weapons and melee

void inventoryQuickAccessSlotsSystem::changeFromMeleeToFireWeapons(const std::string& weaponName, int slotIndex) {
    // A change still running is stopped first, so two routines never compete over which weapon
    // ends up drawn.
    stopChangeOfWeaponsCoroutine();
    restart(changeBetweenWeaponsCoroutine, changeBetweenWeapons(weaponName, slotIndex, true));
}

void inventoryQuickAccessSlotsSystem::changeFromFireToMeleeWeapons(const std::string& weaponName, int slotIndex) {
    stopChangeOfWeaponsCoroutine();
    restart(changeBetweenWeaponsCoroutine, changeBetweenWeapons(weaponName, slotIndex, false));
}

void inventoryQuickAccessSlotsSystem::changeToMeleeWeapons(const std::string& meleeWeaponName) {
    stopChangeOfWeaponsCoroutine();
    // A change in progress has been stopped by now, even if no slot bears the name; in that case
    // nothing new is started. The first match wins.
    for (int i = 0; i < quickAccessSlotInfoListCount; ++i) {
        if (currentQuickAccessList[i]->Name != meleeWeaponName) continue;
        restart(changeBetweenWeaponsCoroutine, changeBetweenWeapons(meleeWeaponName, i, false));
        return;
    }
}

void inventoryQuickAccessSlotsSystem::stopChangeOfWeaponsCoroutine() {
    changeBetweenWeaponsCoroutine.stop();
    // A stopped routine never reaches its last line, where it would clear this flag. Left set, the
    // flag would block the digit keys for good.
    changeOfWeaponsInProccess = false;
}

// The name is taken by value because the routine outlives its caller: a reference to the slot's
// name or to a caller's string could dangle or change by the time it resumes. The steps are to put
// the old weapon away, wait until that is done, switch the mode and then ask for the new weapon.
Routine inventoryQuickAccessSlotsSystem::changeBetweenWeapons(std::string weaponName, int slotIndex,
                                                              bool towardsFireWeapons) {
    changeOfWeaponsInProccess = true;
    if (towardsFireWeapons) {
        // Only a weapon actually in hand is put away. With empty hands the put-away is skipped and
        // the wait below ends on its first check, unless an action is running.
        if (mainMeleeWeaponsGrabbedManager && mainMeleeWeaponsGrabbedManager->characterIsCarryingWeapon())
            mainMeleeWeaponsGrabbedManager->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    } else if (mainPlayerWeaponsManager && mainPlayerWeaponsManager->isPlayerCarringWeapon()) {
        mainPlayerWeaponsManager->checkIfKeepSingleOrDualWeapon();
    }

    co_await seconds(modeChangeWait);
    const float watchStart = Time::now();
    while (true) {
        // Both conditions have to hold in the same frame: the old weapon is gone and the player
        // has no action running. Testing the weapon alone could switch the mode in the middle of
        // an animation.
        const bool actionRunning = mainPlayerWeaponsManager && mainPlayerWeaponsManager->isActionActiveInPlayer();
        bool putAway = false;
        if (towardsFireWeapons)
            putAway = !mainMeleeWeaponsGrabbedManager || !mainMeleeWeaponsGrabbedManager->characterIsCarryingWeapon();
        else
            putAway = !mainPlayerWeaponsManager || mainPlayerWeaponsManager->checkPlayerIsNotCarringWeapons();
        if (putAway && !actionRunning) break;
        // A watch begun at second 20 gives up after second 24. Giving up ends the waiting only;
        // the mode change below still goes ahead.
        if (Time::now() > watchStart + modeChangeTimeOut) {
            debugPrint("Check time too long for quick access slots, cancelling");
            break;
        }
        co_await nextFrame();
    }

    if (towardsFireWeapons) {
        // The mode event comes before the request for the weapon, so that the weapon is asked for
        // when the listeners have already been told of the new mode.
        eventToSetFireWeaponsMode();
        if (mainPlayerWeaponsManager) mainPlayerWeaponsManager->checkWeaponToSelectOnQuickAccessSlots(weaponName, true);
    } else {
        eventToSetMeleeWeaponsMode();
        if (mainMeleeWeaponsGrabbedManager)
            mainMeleeWeaponsGrabbedManager->checkWeaponToSelectOnQuickAccessSlots(weaponName);
        showQuickAccessSlotsParentWhenSlotSelected(slotIndex + 1);
    }
    // The flag stays up for one more frame, so a digit in the frame of the change is still
    // ignored. The stamp then starts the minimum time from the end of the change, not from the
    // press that began it.
    co_await nextFrame();
    lastTimeQuickAccessSlotSelected = Time::now();
    changeOfWeaponsInProccess = false;
}

// Pairs of fire weapons. The pair lives in the slot of its right weapon, which the weapon's number key names.

int inventoryQuickAccessSlotsSystem::slotIndexOfNumberKey(int numberKey) const {
    // Key 0 gives 9, key 1 gives 0 and key 9 gives 8. Any other key gives -1, which callers have
    // to treat as no slot.
    if (numberKey == 0) return tenthSlotIndex;
    if (numberKey >= 1 && numberKey <= 9) return numberKey - 1;
    return -1;
}

int inventoryQuickAccessSlotsSystem::firstFreeSlotIndex() const {
    // Returns the lowest inactive index, or -1 when the bar is full. Slots count as free by
    // slotActive alone, whatever else they still hold.
    for (int i = 0; i < quickAccessSlotInfoListCount; ++i)
        if (!currentQuickAccessList[i]->slotActive) return i;
    return -1;
}

int inventoryQuickAccessSlotsSystem::numberOfFreeSlots() const {
    int free = 0;
    for (int i = 0; i < quickAccessSlotInfoListCount; ++i)
        if (!currentQuickAccessList[i]->slotActive) ++free;
    return free;
}

Shared<inventoryInfo> inventoryQuickAccessSlotsSystem::fireWeaponEntryByName(const std::string& weaponName) const {
    if (!mainInventoryManager) return nullptr;
    // The whole inventory is searched, not the bar, so a weapon that has no slot is found too. A
    // melee weapon of the same name is passed over.
    for (const Shared<inventoryInfo>& entry : mainInventoryManager->inventoryList)
        if (entry && isFireWeapon(*entry) && entry->Name == weaponName) return entry;
    return nullptr;
}

void inventoryQuickAccessSlotsSystem::setActivatingDualWeaponSlot(bool state) {
    // The manager keeps its own copy of this flag, and both are set together. Since
    // updateQuickAccessSlotInfo reads it, a caller that raises it for a pair has to lower it after
    // the write.
    activatingDualWeaponSlot = state;
    if (mainInventoryManager) mainInventoryManager->activatingDualWeaponSlot = state;
}

void inventoryQuickAccessSlotsSystem::setDualWeaponValues(bool dual, const std::string& rightName,
                                                          const std::string& leftName) {
    // Flag and names are copied to the inventory manager so that both sides describe the same
    // pair.
    activatingDualWeaponSlot = dual;
    currentRighWeaponName = rightName;
    currentLeftWeaponName = leftName;
    if (!mainInventoryManager) return;
    mainInventoryManager->activatingDualWeaponSlot = dual;
    mainInventoryManager->currentRighWeaponName = rightName;
    mainInventoryManager->currentLeftWeaponName = leftName;
}

// Writes the weapon's entry, alone, into that slot.
void inventoryQuickAccessSlotsSystem::putWeaponAlone(const std::string& weaponName, int slotIndex) {
    // A negative index is quietly ignored, so callers can pass the result of firstFreeSlotIndex or
    // slotIndexOfNumberKey straight in. With no second weapon given, the write comes out single
    // even if the pair flag is up.
    if (slotIndex < 0) return;
    if (const Shared<inventoryInfo> entry = fireWeaponEntryByName(weaponName))
        updateQuickAccessSlotInfo(slotIndex, entry, nullptr, nullptr);
}

// Forms a pair in the slot of the right weapon. It first takes both weapons out of any other
// slots, then writes the pair, then finds places for weapons the slot held before. The order
// matters: the other slots have to be cleared first so that they count as free at the end.
void inventoryQuickAccessSlotsSystem::updateDualWeaponSlotInfo(const std::string& newRighWeaponName,
                                                               const std::string& newLeftWeaponName) {
    if (!mainPlayerWeaponsManager) return;
    const Ref<playerWeaponSystem> right = mainPlayerWeaponsManager->getWeaponSystemByName(newRighWeaponName);
    const Ref<playerWeaponSystem> left = mainPlayerWeaponsManager->getWeaponSystemByName(newLeftWeaponName);
    if (!right || !left) return;
    // A right weapon with key 3 puts the pair at index 2. If its key names no slot in the list,
    // nothing is changed.
    const int pairSlotIndex = slotIndexOfNumberKey(right->getWeaponNumberKey());
    if (pairSlotIndex < 0 || pairSlotIndex >= quickAccessSlotInfoListCount) return;
    const Shared<quickAccessSlotInfo> pairSlot = currentQuickAccessList[pairSlotIndex];
    // Copied now because writing the pair replaces both names. They are empty when the slot held a
    // single weapon, and then nothing is displaced.
    const std::string formerFirst = pairSlot->firstElementName;
    const std::string formerSecond = pairSlot->secondElementName;

    // The flag goes down first, so the writes that clear the other slots come out single. The
    // names already describe the new pair.
    setDualWeaponValues(false, newRighWeaponName, newLeftWeaponName);

    // Each new weapon leaves the other slot it stood in: a pair there keeps its other weapon, alone it is emptied.
    auto holds = [](const quickAccessSlotInfo& slot, const std::string& name) {
        return slot.slotActive &&
               (slot.Name == name || slot.firstElementName == name || slot.secondElementName == name);
    };
    for (const std::string& weaponName : {newRighWeaponName, newLeftWeaponName}) {
        int found = -1;
        for (int i = 0; i < quickAccessSlotInfoListCount; ++i)
            if (i != pairSlotIndex && holds(*currentQuickAccessList[i], weaponName)) found = i;
        if (found < 0) continue;
        const Shared<quickAccessSlotInfo> other = currentQuickAccessList[found];
        // Say the other slot pairs A with B. If B joins the new pair, the slot is rewritten from
        // its assigned entry, which is A; if A joins it, B's entry is looked up by name and takes
        // over the slot.
        if (other->secondarySlotActive) {
            if (other->firstElementName == weaponName)
                putWeaponAlone(other->secondElementName, found);
            else
                updateQuickAccessSlotInfo(found, other->inventoryInfoAssigned, nullptr, nullptr);
        } else {
            emptySlot(*other);
        }
    }

    // The flag is up for this one write. Left on, it would make a later unequip split a slot
    // instead of emptying it.
    setActivatingDualWeaponSlot(true);
    updateQuickAccessSlotInfo(pairSlotIndex, fireWeaponEntryByName(newRighWeaponName), nullptr, left);
    setActivatingDualWeaponSlot(false);

    // What the slot held before, and is not in the new pair, finds a place of its own: each alone while two slots are
    // free, else the one alone or the two as a pair in the one free slot.
    List<std::string> displaced;
    // If the slot held A and B and the new pair is A and C, only B is displaced. Empty names and
    // names without a weapon system are dropped.
    for (const std::string& name : {formerFirst, formerSecond})
        if (!name.empty() && name != newRighWeaponName && name != newLeftWeaponName &&
            mainPlayerWeaponsManager->getWeaponSystemByName(name))
            displaced.push_back(name);
    if (displaced.empty()) return;
    if (numberOfFreeSlots() >= 2 || displaced.count() == 1) {
        // The free slot is looked up anew for each weapon, because the previous write has taken
        // one. With a full bar the index is -1 and the weapon gets no slot.
        for (const std::string& name : displaced) putWeaponAlone(name, firstFreeSlotIndex());
        return;
    }
    // Two weapons are displaced and at most one slot is free. With one free they share it as a
    // pair, the first as main weapon; with none, the bar is left as it is.
    const int freeIndex = firstFreeSlotIndex();
    const Shared<inventoryInfo> main = fireWeaponEntryByName(displaced[0]);
    if (freeIndex < 0 || !main) return;
    setActivatingDualWeaponSlot(true);
    updateQuickAccessSlotInfo(freeIndex, main, nullptr, mainPlayerWeaponsManager->getWeaponSystemByName(displaced[1]));
    setActivatingDualWeaponSlot(false);
}

void inventoryQuickAccessSlotsSystem::updateSingleWeaponSlotInfo(const std::string& newRighWeaponName,
                                                                 const std::string& newLeftWeaponName) {
    // Splits a pair: the right weapon keeps the slot and the left one moves to a free slot, or is
    // unequipped if there is none.
    if (!mainPlayerWeaponsManager) return;
    setDualWeaponValues(false, newRighWeaponName, newLeftWeaponName);
    const Ref<playerWeaponSystem> right = mainPlayerWeaponsManager->getWeaponSystemByName(newRighWeaponName);
    const int pairSlotIndex = right ? slotIndexOfNumberKey(right->getWeaponNumberKey()) : -1;
    if (pairSlotIndex >= 0 && pairSlotIndex < quickAccessSlotInfoListCount) {
        const Shared<quickAccessSlotInfo> pairSlot = currentQuickAccessList[pairSlotIndex];
        // The assigned entry is the pair's main weapon, so writing it back without a second weapon
        // turns the slot single and clears the pair names.
        updateQuickAccessSlotInfo(pairSlotIndex, pairSlot->inventoryInfoAssigned, nullptr, nullptr);
    }
    // The slot just rewritten is still active, so it cannot be picked here for the left weapon.
    const int freeIndex = firstFreeSlotIndex();
    if (freeIndex >= 0)
        putWeaponAlone(newLeftWeaponName, freeIndex);
    else
        mainPlayerWeaponsManager->unequipWeapon(newLeftWeaponName, false, false);
}

void inventoryQuickAccessSlotsSystem::updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(
    const std::string& newRighWeaponName) {
    // Only the right weapon's slot is rewritten. The left weapon is neither given a slot nor
    // unequipped.
    if (!mainPlayerWeaponsManager) return;
    const Ref<playerWeaponSystem> right = mainPlayerWeaponsManager->getWeaponSystemByName(newRighWeaponName);
    if (!right) return;
    putWeaponAlone(newRighWeaponName, slotIndexOfNumberKey(right->getWeaponNumberKey()));
}

std::string inventoryQuickAccessSlotsSystem::getFirstSingleWeaponSlot(const std::string& weaponNameToAvoid) {
    // Finds the first slot with a fire weapon standing alone; pairs, melee weapons and ordinary
    // objects are passed over. An empty weaponNameToAvoid excludes nothing, and an empty result
    // means that no such slot exists.
    for (int i = 0; i < quickAccessSlotInfoListCount; ++i) {
        const quickAccessSlotInfo& slot = *currentQuickAccessList[i];
        if (!slot.slotActive || slot.secondarySlotActive || !slot.inventoryInfoAssigned) continue;
        if (!isFireWeapon(*slot.inventoryInfoAssigned)) continue;
        if (!weaponNameToAvoid.empty() && slot.Name == weaponNameToAvoid) continue;
        return slot.Name;
    }
    return {};
}

// Showing the bar after a selection

void inventoryQuickAccessSlotsSystem::showQuickAccessSlotsParentWhenSlotSelected(int slotIndex) {
    if (!showQuickAccessSlotsWhenChangingSlot) return;
    if (mainInventoryManager && mainInventoryManager->inventoryOpened) return;
    // The number counts from 1 and may equal the count; 0 is let through as well. With ten slots,
    // 0 to 10 are accepted.
    if (slotIndex < 0 || slotIndex > quickAccessSlotInfoListCount) return;
    // Starting again replaces a showing that still runs, so the bar stays up for the full duration
    // after the latest selection.
    restart(slotsParentCouroutine, showQuickAccessSlotsParentWhenSlotSelectedRoutine(slotIndex));
}

void inventoryQuickAccessSlotsSystem::showQuickAccessSlotsParentWhenSlotSelectedByName(const std::string& objectName) {
    if (!showQuickAccessSlotsWhenChangingSlot) return;
    for (int i = 0; i < quickAccessSlotInfoListCount; ++i) {
        const quickAccessSlotInfo& slot = *currentQuickAccessList[i];
        if (slot.slotActive && slot.Name == objectName) {
            restart(slotsParentCouroutine, showQuickAccessSlotsParentWhenSlotSelectedRoutine(i + 1));
            return;
        }
    }
}

void inventoryQuickAccessSlotsSystem::stopShowQuickAccessSlotsParentWhenSlotSelectedCoroutuine() {
    slotsParentCouroutine.stop();
}

// Brings the bar out of the inventory, highlights the slot, waits and puts the bar back. The short
// waits in between let scene changes settle before positions are read.
Routine inventoryQuickAccessSlotsSystem::showQuickAccessSlotsParentWhenSlotSelectedRoutine(int slotIndex) {
    if (slotIndex < 0 || slotIndex > quickAccessSlotInfoListCount) {
        debugPrint(
            "WARNING: weapon slot index not found when trying to show the top icon over the weapon selected in the "
            "weapon slots");
        co_return;
    }
    co_await seconds(tinyWait);

    // Read after the wait, so a menu opened in the meantime counts, and the bar is then not pulled
    // out of it.
    const bool menuOpened = mainInventoryManager && mainInventoryManager->inventoryOpened;
    // 0, the digit of the tenth slot, stands for the last one.
    const int shownIndex = slotIndex == 0 ? quickAccessSlotInfoListCount - 1 : slotIndex - 1;
    if (!menuOpened) {
        // The bar is moved first, because the selected icon is placed over a slot further down and
        // has to find it where the bar now stands.
        moveQuickAccessSlotsOutOfInventory();
        if (showQuickAccessSlotSelectedIcon && quickAccessSlotSelectedIcon) {
            quickAccessSlotSelectedIcon->setActive(true);
            quickAccessSlotSelectedIcon->transform().setLocalScale(Vec3{1, 1, 1} * quickAccessSlotsParentScale);
        }
        updateCurrentlySelectedSlotIcon(slotIndex, true);
        updateAllQuickAccessSlotsAmount();
    }
    co_await seconds(tinyWait);

    // The position is read only now, after the bar has its new parent and scale; read earlier, it
    // would be the slot's place inside the menu.
    if (quickAccessSlotSelectedIcon && shownIndex >= 0 && shownIndex < quickAccessSlotInfoListCount)
        if (const Ref<Transform> place = currentQuickAccessList[shownIndex]->slotSelectedIconPosition)
            quickAccessSlotSelectedIcon->transform().setPosition(place->position());
    co_await seconds(showQuickAccessSlotsParentDuration);

    // A bar that is always shown stays out, and only the selected icon goes away.
    if (!showQuickAccessSlotsAlways) moveQuickAccessSlotsToInventory();
    show(quickAccessSlotSelectedIcon, false);
}

// The highlight of the selected slot

void inventoryQuickAccessSlotsSystem::updateCurrentlySelectedSlotIcon(int slotIndex,
                                                                      bool activeCurrentQuickAccessSlot) {
    // The number counts from 1, so 0 is turned into 10 and meets index 9 in the loop. On a bar
    // with fewer than ten slots it then matches nothing, and the highlights are all turned off.
    if (slotIndex == 0) slotIndex = tenthSlotIndex + 1;
    bool anySlotActive = false;
    for (int i = 0; i < quickAccessSlotInfoListCount; ++i) anySlotActive |= currentQuickAccessList[i]->slotActive;
    const bool weaponsAvailable = mainPlayerWeaponsManager && mainPlayerWeaponsManager->checkIfWeaponsAvailable();
    for (int i = 0; i < quickAccessSlotInfoListCount; ++i) {
        // Every slot is set, not just the chosen one, so the previous highlight goes out in the
        // same pass. With neither a weapon available nor an active slot, nothing is lit.
        const bool shown = activeCurrentQuickAccessSlot && i + 1 == slotIndex && (weaponsAvailable || anySlotActive);
        show(currentQuickAccessList[i]->currentlySelectedIcon, shown);
        // Remembered only when a highlight is really shown. Next and previous start from this
        // index, so clearing the highlights does not lose the place.
        if (shown) currentSlotIndex = i;
    }
}

void inventoryQuickAccessSlotsSystem::checkModeToUpdateWeaponCurrentlySelectedIcon() {
    // In the fire mode the weapons manager supplies the number, in the melee mode the slot is
    // found by the name of the weapon in hand, and in neither mode the last highlighted slot is
    // lit again.
    if (mainPlayerWeaponsManager && mainPlayerWeaponsManager->weaponsModeActive) {
        updateCurrentlySelectedSlotIcon(mainPlayerWeaponsManager->chooseDualWeaponIndex, true);
        return;
    }
    if (mainMeleeWeaponsGrabbedManager && mainMeleeWeaponsGrabbedManager->meleeWeaponsGrabbedManagerActive) {
        const std::string inHand = mainMeleeWeaponsGrabbedManager->getCurrentWeaponName();
        // If no active slot bears the name of the weapon in hand, the highlight stays where it
        // was.
        for (int i = 0; i < quickAccessSlotInfoListCount; ++i) {
            const quickAccessSlotInfo& slot = *currentQuickAccessList[i];
            if (slot.slotActive && slot.Name == inHand) {
                updateCurrentlySelectedSlotIcon(i + 1, true);
                return;
            }
        }
        return;
    }
    if (currentSlotIndex != -1) updateCurrentlySelectedSlotIcon(currentSlotIndex + 1, true);
}

void inventoryQuickAccessSlotsSystem::disableCurrentlySelectedIcon() {
    for (int i = 0; i < quickAccessSlotInfoListCount; ++i)
        show(currentQuickAccessList[i]->currentlySelectedIcon, false);
}

// Where the bar stands, and whether it shows

void inventoryQuickAccessSlotsSystem::moveQuickAccessSlotsOutOfInventory() {
    if (!inventoryQuickAccessSlots) return;
    Transform& bar = inventoryQuickAccessSlots->transform();
    // The parent is set first, because local scale and position are relative to it. A position set
    // before would be measured from the old parent.
    bar.setParent(quickAccessSlotsParentOutOfInventory);
    bar.setLocalScale(Vec3{1, 1, 1} * quickAccessSlotsParentScale);
    bar.setLocalPosition({});
    if (setQuickAccessSlotsAlphaValueOutOfInventory)
        setQuickAccessSlotsBackgroundColorAlphaValue(quickAccessSlotsAlphaValueOutOfInventory);
}

void inventoryQuickAccessSlotsSystem::moveQuickAccessSlotsToInventory() {
    if (!inventoryQuickAccessSlots) return;
    Transform& bar = inventoryQuickAccessSlots->transform();
    bar.setParent(quickAccessSlotsParentOnInventory);
    bar.setLocalScale({1, 1, 1});
    bar.setLocalPosition({});
    show(quickAccessSlotSelectedIcon, false);
    // Full opacity is restored only if the setting lets the other move change it.
    if (setQuickAccessSlotsAlphaValueOutOfInventory) setQuickAccessSlotsBackgroundColorAlphaValue(1);
}

void inventoryQuickAccessSlotsSystem::setQuickAccessSlotsBackgroundColorAlphaValue(float newAlphaValue) {
    for (int i = 0; i < quickAccessSlotInfoListCount; ++i)
        if (const Ref<Picture> background = currentQuickAccessList[i]->backgroundImage)
            background->setAlpha(newAlphaValue);
}

void inventoryQuickAccessSlotsSystem::enableOrDisableHUD(bool state) {
    enableOrDisableQuickAccessSlotsParentOutOfInventory(state);
}

void inventoryQuickAccessSlotsSystem::enableOrDisableQuickAccessSlotsParentOutOfInventory(bool state) {
    // While paused, neither showing nor hiding gets through, so the parent keeps its state.
    if (showQuickAccessSlotsPaused) return;
    setQuickAccessSlotsParentOutOfInventoryActiveState(state);
}

void inventoryQuickAccessSlotsSystem::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventory(bool state) {
    if (!showQuickAccessSlotsAlways) return;
    enableOrDisableQuickAccessSlotsParentOutOfInventory(state);
}

void inventoryQuickAccessSlotsSystem::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(
    bool state) {
    // Showing always passes on; hiding does so only if the setting for leaving the fire mode asks
    // for it.
    if (state || disableQuickAccessSlotsWhenChangingFromFireWeaponsMode)
        checkToEnableOrDisableQuickAccessSlotsParentOutOfInventory(state);
}

void inventoryQuickAccessSlotsSystem::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(
    bool state) {
    // Works like the fire mode variant, with a setting of its own for hiding.
    if (state || disableQuickAccessSlotsWhenChangingFromMeleeWeaponsMode)
        checkToEnableOrDisableQuickAccessSlotsParentOutOfInventory(state);
}

void inventoryQuickAccessSlotsSystem::setQuickAccessSlotsParentOutOfInventoryActiveState(bool state) {
    if (!quickAccessSlotsParentOutOfInventory) return;
    SceneObject& parent = quickAccessSlotsParentOutOfInventory->object();
    // The state is set only when it differs, which avoids needless activation work on the parent.
    if (parent.active() != state) parent.setActive(state);
}

void inventoryQuickAccessSlotsSystem::setInventoryQuickAccessSlotsActiveState(bool state) {
    if (inventoryQuickAccessSlots && inventoryQuickAccessSlots->active() != state)
        inventoryQuickAccessSlots->setActive(state);
}

// The armour and cloth slots

void inventoryQuickAccessSlotsSystem::setCustomizingCharacterActiveState(bool state) {
    customizingCharacterActive = state;
    // The other methods read only the current list, so this one swap makes writing, selecting and
    // highlighting act on the armour and cloth slots. The count has to follow at once, as the two
    // lists can differ in length.
    currentQuickAccessList = state ? characterCustomizationSlotList : quickAccessSlotInfoList;
    quickAccessSlotInfoListCount = currentQuickAccessList.count();
}

// Scene set-up

void inventoryQuickAccessSlotsSystem::setShowQuickAccessSlotsAlwaysStateFromEditor(bool state) {
    setShowQuickAccessSlotsAlwaysState(state);
    updateComponent();
}

void inventoryQuickAccessSlotsSystem::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

// Dragging in the menu

void inventoryQuickAccessSlotsSystem::updateInventoryOpenedState() {
    if (!useDragDropInventorySlots || (mainInventoryManager && mainInventoryManager->examiningObject)) return;
    notBuilt();
}

void inventoryQuickAccessSlotsSystem::setOpenOrCloseInventoryMenuState(bool state) {
    inventoryOpened = state;
    // Opening and closing both drop a drag in progress, so none carries over from one menu session
    // to the next.
    resetDragAndDropSlotState();
    touching = false;
}

void inventoryQuickAccessSlotsSystem::resetDragAndDropSlotState() {
    // Lowered with the rest of the drag state, so that the next slot write or unequip is not taken
    // for one of a pair.
    setActivatingDualWeaponSlot(false);
    show(quickAccessSlotToMove, false);
    slotFoundOnDrop = nullptr;
    quickSlotFoundOnPress = nullptr;
    draggedFromInventoryList = false;
    draggedFromQuickAccessSlots = false;
    slotToMoveFound = false;
}

void inventoryQuickAccessSlotsSystem::setOnQuickSlotsCurrentObjectDirectly(Shared<inventoryInfo>, int) {
    notBuilt();
}

}  // namespace Velmora
