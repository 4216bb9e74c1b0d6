/*
 * Opens and closes the inventory menu, builds a view for each slot and handles what the player
 * selects. Opening and closing pass through openOrCloseMenu, which sets inventoryOpened and lets
 * setOpenOrCloseInventoryMenuState reset the selection, camera, light and quick-access bar to
 * match. A pressed slot goes from getPressedButton to setObjectInfo, which fills the texts,
 * buttons and preview from currentInventoryObject and the prefab's inventoryObject. Messages and
 * scroll resets, which have to wait, run as coroutines held by handles, while onUpdate drives the
 * preview, the held number buttons and the bar.
 */
#include "framework/Inventory/inventoryManager.h"

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Light.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Layout.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Widget.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryMenuIconElement.h"
#include "framework/Inventory/inventoryMenuPanelsSystem.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/Inventory/inventoryQuickAccessSlotsSystem.h"
#include "framework/Inventory/inventorySlotOptionsButtons.h"
#include "framework/Inventory/useInventoryObject.h"
#include "framework/LocalizationSystem/gameLanguageSelector.h"
#include "framework/LocalizationSystem/inventoryLocalizationManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// The inventory menu's name among the pause manager's in-game menus.
constexpr const char* inventoryMenuName = "Inventory Manager";

// An unassigned reference is skipped here and in setText, so a menu may lack some of these
// elements.
void showObject(const Ref<SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void setText(const Ref<Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace

// The text itself is the lookup key; with the language check off it comes back unchanged.
std::string inventoryManager::localizedInventoryText(const std::string& text) {
    return gameLanguageSelector::isCheckLanguageActive()
               ? Localization::inventoryLocalizationManager::GetLocalizedValue(text)
               : text;
}

// Opening and closing

void inventoryManager::openOrCloseInventory(bool state) {
    // Another open menu blocks the inventory, but the inventory's own open menu does not block its
    // closing. Device use and pause refuse both directions, and a refused call leaves
    // inventoryOpened as it was.
    if (playerControllerManager->isPlayerMenuActive() && !inventoryOpened) return;
    if (playerControllerManager->isUsingDevice()) return;
    if (isGamePaused()) return;
    openOrCloseMenu(state, useBlurUIPanel, true);
}

void inventoryManager::openOrCloseMenu(bool state, bool useBlur, bool runMenuEvents) {
    // Set before anything else, since setOpenOrCloseInventoryMenuState and the methods it calls
    // take the new state from this field and not from a parameter.
    inventoryOpened = state;
    pauseManager->openOrClosePlayerMenu(state, inventoryPanel ? Ref(inventoryPanel->transform()) : nullptr, useBlur);
    showObject(inventoryPanel, state);
    pauseManager->setIngameMenuOpenedState(inventoryMenuName, state, runMenuEvents);
    setOpenOrCloseInventoryMenuState();
}

void inventoryManager::inputOpenOrCloseInventory() {
    if (pauseManager->openOrClosePlayerOpenMenuByNamePaused || !inventoryEnabled || !openInventoryMenuEnabled) return;
    openOrCloseInventory(!inventoryOpened);
}

void inventoryManager::openOrCLoseInventoryFromTouch() {
    openOrCloseInventory(!inventoryOpened);
}

void inventoryManager::openOrClosePlayerMenuFromUseInventoryObject(bool state) {
    // Skips the checks of openOrCloseInventory, as well as the blur and the menu events.
    openOrCloseMenu(state, false, false);
}

void inventoryManager::enableOrDisableInventoryMenu(bool state) {
    showObject(inventoryPanel, state);
}

void inventoryManager::setOpenOrCloseInventoryMenuState() {
    // The mark is found through currentInventoryObject, so it has to be taken off before that
    // reference is cleared further down.
    setMenuIconElementPressedState(false);
    disableObjectsToCombineIcon();
    pauseManager->enableOrDisablePlayerMenu(inventoryOpened, true, false);
    leaveExamineViewForMenu();

    if (inventoryOpened)
        resetMenuOnOpening();
    else
        resetMenuOnClosing();

    resetAndDisableNumberOfObjectsToUseMenu();
    // A glide to the selected object's field of view would carry on past the reset.
    resetCameraFov.stop();
    if (inventoryCamera) inventoryCamera->fieldOfView = originalFov;
    currentInventoryObject = nullptr;
    currentInventoryObjectManager = nullptr;
    if (currentUseInventoryObject) currentUseInventoryObject->updateUseInventoryObjectState();

    if (inventoryCamera) inventoryCamera->setEnabled(inventoryOpened);
    if (inventoryLight) inventoryLight->setEnabled(inventoryOpened);
    showObject(unequipButton, false);
    checkInventoryOptionsOnSlot(false);

    // Listeners run with the selection cleared and, on opening, before the first slot is selected.
    if (inventoryOpened)
        eventOnInventoryOpened();
    else
        eventOnInventoryClosed();

    if (inventoryOpened && selectFirstInventoryObjectWhenOpeningMenu && !isInventoryEmpty() && !inventoryList.empty()) {
        getPressedButton(inventoryList[0]->button);
        // getPressedButton opens the options panel for the slot it selects; this closes it again,
        // so a freshly opened menu shows the selection alone.
        checkInventoryOptionsOnSlot(false);
    }

    tellQuickAccessBarOfMenuState();
}

void inventoryManager::leaveExamineViewForMenu() {
    // The view is shut down directly and not through examineCurrentObject(false), which for a
    // pickup would call openOrCloseInventory again in the middle of this change.
    if (examiningObject) {
        objectInCameraPositionCoroutine.stop();
        objectInCameraRotationCoroutine.stop();
        examiningObject = false;
        showObject(examineObjectPanel, false);
    }
    destroyObjectInCamera();
}

void inventoryManager::resetMenuOnOpening() {
    resetScroll(inventorySlotsScrollbar);
    resetScroll(inventoryObjectInforScrollbar);
    resetInventorySlotsRectTransform();

    moveQuickAccessBarIntoMenu();
}

void inventoryManager::resetMenuOnClosing() {
    disableCurrentObjectInfo();
    moveQuickAccessBarOutOfMenu();
}

bool inventoryManager::isInventoryMenuOpened() {
    return inventoryOpened;
}

void inventoryManager::setInventoryPanelByName(const std::string& panelInfo) {
    if (mainInventoryMenuPanelsSystem) mainInventoryMenuPanelsSystem->setInventoryPanelByName(panelInfo);
}

// Slot views

void inventoryManager::createInventoryIcons() {
    // The loop walks a copy of the list. Rebuilding from scratch in slot order matches each
    // position in menuIconElementList to the same position in inventoryList.
    for (const Ref<inventoryMenuIconElement>& view : List(menuIconElementList))
        if (view && view->button) destroy(Ref<SceneNode>(view->button->object()));
    menuIconElementList.clear();
    for (int index = 0; index < inventoryList.count(); ++index) createInventoryIcon(inventoryList[index], index);
}

void inventoryManager::createInventoryIcon(Shared<inventoryInfo> entry, int index) {
    const Ref<Transform> parent = inventoryListContent ? Ref(inventoryListContent->transform()) : nullptr;
    const Ref<SceneObject> made = instantiate(objectIcon, Placement{parent});
    made->transform().setLocalPosition(Vec3::zero);
    made->transform().setLocalScale(Vec3::one);
    // A template kept inactive yields inactive copies, so each is switched on here unless its slot
    // is to stay hidden.
    if (!objectIcon->active() && !entry->hideSlotOnMenu) made->setActive(true);

    const Ref<inventoryMenuIconElement> view = made->getComponent<inventoryMenuIconElement>();
    setText(view->iconName, showInventoryObjectsName ? localizedInventoryText(entry->Name) : std::string());
    if (view->icon) view->icon->setTexture(entry->inventoryGameObject ? entry->icon : nullptr);
    showObject(view->activeSlotContent, entry->amount >= 1);
    showObject(view->emptySlotContent, entry->amount < 1);
    showAmountOnIcon(*entry, *view);
    showObject(view->pressedIcon, false);
    if (checkDurabilityOnObjectEnabled) checkDurabilityStateOnInventoryIcon(entry, view);

    made->setName("Inventory Object-" + std::to_string(index + 1));
    // These links tie the slot to its view: getPressedButton finds a slot by its button, and the
    // selection mark and the options panel reach the view through menuIconElement.
    entry->button = view->button;
    entry->menuIconElement = view;
    menuIconElementList.add(view);
}

void inventoryManager::showAmountOnIcon(const inventoryInfo& entry, const inventoryMenuIconElement& view) const {
    // Units can be shown as a total or per pack. For a finite stack with amountPerUnit 30 and
    // amount 3, the total form shows "90" and hides the per-unit panel; otherwise the panel shows
    // "30" and the amount label "3".
    if (entry.amountPerUnit > 0 && entry.showAmountPerUnitInAmountText) {
        setText(view.amount, std::to_string(entry.amountPerUnit * entry.amount));
        showObject(view.amountPerUnitPanel, false);
        return;
    }
    showObject(view.amountPerUnitPanel, entry.amountPerUnit > 0);
    if (entry.amountPerUnit > 0) setText(view.amountPerUnitText, std::to_string(entry.amountPerUnit));
    if (entry.infiniteAmount) {
        setText(view.amount, "");
        showObject(view.infiniteAmountIcon, true);
        return;
    }
    // A single object shows no number unless showObjectAmountIfEqualOne is set.
    const bool shown = entry.amount > 1 || showObjectAmountIfEqualOne;
    setText(view.amount, shown ? std::to_string(entry.amount) : std::string());
    showObject(view.infiniteAmountIcon, false);
}

void inventoryManager::checkDurabilityStateOnInventoryIcon(Shared<inventoryInfo> entry,
                                                           Ref<inventoryMenuIconElement> icon) {
    if (!checkDurabilityOnObjectEnabled || !icon) return;
    bool broken = false;
    if (entry->useDurability) {
        showObject(icon->durabilitySliderGameObject, true);
        if (icon->durabilitySlider) {
            // The range goes in before the value, so the value is not set against an earlier
            // maximum.
            icon->durabilitySlider->maxValue = entry->maxDurabilityAmount;
            icon->durabilitySlider->setValue(entry->durabilityAmount);
        }
        // The flag is stored on the record as well as drawn, because the button colours and the
        // options panel read it when they rule out broken objects. An amount of exactly 0 counts
        // as broken.
        entry->objectIsBroken = entry->durabilityAmount <= 0;
        broken = entry->objectIsBroken;
    } else {
        showObject(icon->durabilitySliderGameObject, false);
    }
    showObject(icon->objectBrokenIconGameObject, broken);
}

// Selecting a slot

void inventoryManager::getPressedButton(Ref<Button> buttonObj) {
    const int index =
        inventoryList.indexWhere([&](const Shared<inventoryInfo>& entry) { return entry->button == buttonObj; });
    if (index < 0) return;
    const Shared<inventoryInfo> entry = inventoryList[index];

    const Ref<inventoryMenuIconElement>& view = entry->menuIconElement;
    const bool markShown = view && view->pressedIcon && view->pressedIcon->active();
    // A press selects when the slot is new or its mark is not showing. A second press on the
    // marked slot only brings the options panel back and cancels a combination under way. So after
    // starting to combine A, pressing A again ends the combining, while pressing B goes on to
    // combine the two.
    if (!currentInventoryObject || currentInventoryObject != entry || !markShown) {
        setObjectInfo(entry);
        adjustCameraFovToSeeInventoryObject();
        checkInventoryOptionsOnSlot(true);
        eventOnInventorySlotSelected();
        return;
    }

    checkInventoryOptionsOnSlot(true);
    if (!combiningObjects) return;
    if (showDebugPrint) Log::debug("stop combine objects");
    combiningObjects = false;
    disableObjectsToCombineIcon();
    firstObjectToCombine = nullptr;
}

void inventoryManager::setObjectInfo(Shared<inventoryInfo> entry) {
    resetAndDisableNumberOfObjectsToUseMenu();
    // The old selection loses its mark while currentInventoryObject still points at it.
    setMenuIconElementPressedState(false);

    // The outgoing selection becomes the first object to combine and the new one the second, so
    // selecting A and then B leaves them in that order. An empty slot is passed over, and the
    // earlier first object stays.
    if (currentInventoryObject && currentInventoryObject->inventoryGameObject)
        firstObjectToCombine = currentInventoryObject;
    currentInventoryObject = entry;

    const Ref<SceneObject> prefab =
        mainInventoryListManager ? mainInventoryListManager->getInventoryPrefab(entry->inventoryGameObject) : nullptr;
    if (!prefab) {
        Log::warning(
            "WARNING: the inventory object to search {} hasn't been found on the inventory list. Please make sure "
            "that the component Inventory List Manager is properly configured and with the inventory list updated",
            entry->Name);
        return;
    }
    // Read from the prefab, inactive children included, and not from the preview. It has to be set
    // before showPreviewOfCurrentObject, which takes its mesh offsets from it, and before the
    // caller adjusts the camera's zoom.
    currentInventoryObjectManager = prefab->getComponentInChildren<inventoryObject>(Inactive::Include);
    secondObjectToCombine = entry;
    setMenuIconElementPressedState(true);

    setText(currentObjectName, localizedInventoryText(entry->Name));
    setText(currentObjectInfo, localizedInventoryText(entry->objectInfo));
    resetScroll(inventoryObjectInforScrollbar);

    showButtonsOfSelectedObject(*entry);

    if (objectImage) objectImage->setEnabled(true);
    showPreviewOfCurrentObject();

    if (combiningObjects) combineCurrentObject();
}

void inventoryManager::showButtonsOfSelectedObject(const inventoryInfo& entry) {
    // Colour is all that changes here; the buttons themselves are not disabled.
    const auto paint = [this](const Ref<Picture>& image, bool usable) {
        if (image) image->setColor(usable ? buttonUsable : buttonNotUsable);
    };
    paint(useButtonImage, entry.canBeUsed && !(entry.objectIsBroken && brokenObjectsCantBeUsed));

    if (entry.canBeEquiped && !(entry.objectIsBroken && brokenObjectsCantBeEquipped)) {
        setEquipButtonState(!entry.isEquipped);
    } else {
        // An object that cannot be equipped still shows the equip button, in the not-usable
        // colour, so that one of the pair stays visible.
        paint(equipButtonImage, false);
        paint(unequipButtonImage, false);
        showObject(equipButton, true);
        showObject(unequipButton, false);
    }
    paint(dropButtonImage, entry.canBeDropped);
    paint(discardButtonImage, entry.canBeDiscarded);
    paint(combineButtonImage, entry.canBeCombined);
    paint(dropAllUnitsObjectButtonImage, true);
    paint(examineButtonImage, true);
}

void inventoryManager::disableCurrentObjectInfo() {
    // Clears what the panel shows but not the selection itself, which
    // setOpenOrCloseInventoryMenuState resets afterwards.
    setText(currentObjectName, "");
    setText(currentObjectInfo, "");
    for (const Ref<Picture>& image :
         {useButtonImage, equipButtonImage, unequipButtonImage, discardButtonImage, dropAllUnitsObjectButtonImage,
          dropButtonImage, combineButtonImage, examineButtonImage})
        if (image) image->setColor(buttonNotUsable);
    showObject(equipButton, true);
    showObject(unequipButton, false);
    if (objectImage) objectImage->setEnabled(false);
    checkInventoryOptionsOnSlot(false);
}

void inventoryManager::setMenuIconElementPressedState(bool state) {
    if (currentInventoryObject && currentInventoryObject->menuIconElement)
        showObject(currentInventoryObject->menuIconElement->pressedIcon, state);
}

// The options panel on the selected slot

void inventoryManager::checkInventoryOptionsOnSlot(bool state) {
    if (!useInventoryOptionsOnSlot) return;
    // An empty slot has no options, so the panel is hidden even when state is true.
    if (!currentInventoryObject || !currentInventoryObject->inventoryGameObject) {
        setInventoryOptionsOnSlotPanelActiveState(false);
        inventoryOptionsOnSlotPanelActive = false;
        return;
    }
    setInventoryOptionsOnSlotPanelActiveState(state);
    if (state) {
        const inventoryInfo& entry = *currentInventoryObject;
        inventoryOptionsOnSlotPanelTargetToFollow =
            entry.menuIconElement ? entry.menuIconElement->inventoryOptionsOnSlotPanelPosition : nullptr;
        // Placed at once, so the panel does not wait for the next onUpdate to reach its slot.
        followOptionsPanelTarget();
        const bool broken = entry.objectIsBroken;
        // Equip and unequip exclude each other through isEquipped. Being broken can block
        // equipping but not unequipping, so an equipped object that breaks can still be taken off.
        mainInventorySlotOptionsButtons->setButtonsState(
            entry.canBeUsed && !(broken && brokenObjectsCantBeUsed),
            entry.canBeEquiped && !entry.isEquipped && !(broken && brokenObjectsCantBeEquipped),
            entry.canBeEquiped && entry.isEquipped, entry.canBeDropped, entry.canBeCombined, entry.canBeExamined,
            entry.canBeHeld, entry.canBeDiscarded, entry.canBeSetOnQuickSlots, entry.objectIsBroken);
    }
    inventoryOptionsOnSlotPanelActive = state;
}

void inventoryManager::setInventoryOptionsOnSlotPanelActiveState(bool state) {
    if (inventoryOptionsOnSlotPanel) inventoryOptionsOnSlotPanel->object().setActive(state);
}

void inventoryManager::followOptionsPanelTarget() {
    // onUpdate repeats this while the panel is active, so the panel stays with its slot when the
    // list scrolls.
    if (inventoryOptionsOnSlotPanel && inventoryOptionsOnSlotPanelTargetToFollow)
        inventoryOptionsOnSlotPanel->transform().setPosition(
            inventoryOptionsOnSlotPanelTargetToFollow->transform().position());
}

void inventoryManager::setOnQuickSlotsCurrentObjectDirectly() {
    if (currentInventoryObject) putOnQuickAccessBar(currentInventoryObject);
    checkInventoryOptionsOnSlot(false);
}

// The number chooser

void inventoryManager::setAllAmountObjectToUse() {
    if (!currentInventoryObject) return;
    numberOfObjectsToUse = currentInventoryObject->amount;
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

void inventoryManager::resetNumberOfObjectsToUse() {
    numberOfObjectsToUse = 1;
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

void inventoryManager::resetAndDisableNumberOfObjectsToUseMenu() {
    showObject(numberOfObjectsToUseMenu, false);
    resetNumberOfObjectsToUse();
}

void inventoryManager::setNumberOfObjectsToUseText(int amount) {
    setText(numberOfObjectsToUseText, std::to_string(amount));
}

void inventoryManager::startToAddObjectToUse() {
    // Only marks the button as held; the steps come from stepHeldNumberButtons, and the time
    // stored here starts the wait for the faster rate.
    addingObjectToUse = true;
    lastTimeConfigureNumberOfObjects = getTimeTime();
}

void inventoryManager::stopToAddObjectToUse() {
    addingObjectToUse = false;
    // With zero here the next press steps in its first frame and does not wait out the rate, once
    // the clock itself is past one interval.
    lastTimeAddObjectToUse = 0;
    useFasterNumberObjectsToUseRateActive = false;
}

void inventoryManager::startToRemoveObjectToUse() {
    removinvObjectToUse = true;
    lastTimeConfigureNumberOfObjects = getTimeTime();
}

void inventoryManager::stopToRemoveObjectToUse() {
    removinvObjectToUse = false;
    lastTimeRemoveObjectToUse = 0;
    useFasterNumberObjectsToUseRateActive = false;
}

void inventoryManager::stepHeldNumberButtons() {
    currentTimeTime = getTimeTime();
    if (addingObjectToUse) stepHeldNumberButton(lastTimeAddObjectToUse, true);
    if (removinvObjectToUse) stepHeldNumberButton(lastTimeRemoveObjectToUse, false);
}

void inventoryManager::stepHeldNumberButton(float& lastStepTime, bool adding) {
    const float now = currentTimeTime;
    // With a rate of 0.4, a faster rate of 0.1 and a wait of 1 second, a button held from time 10
    // steps at about 10, 10.4 and 10.8, then about every 0.1 seconds once 11 has passed. At most
    // one step is made per frame, so a long frame is not caught up.
    const float rate =
        useFasterNumberObjectsToUseRateActive ? fasterNumberObjectsToUseRate : configureNumberObjectsToUseRate;
    if (now > lastStepTime + rate) {
        if (adding)
            addObjectToUse();
        else
            removeObjectToUse();
        lastStepTime = now;
    }
    if (!useFasterNumberObjectsToUseRateActive &&
        now > lastTimeConfigureNumberOfObjects + waitTimeToUseFasterNumberObjectsToUseRate)
        useFasterNumberObjectsToUseRateActive = true;
}

// Messages

void inventoryManager::showObjectMessage(const std::string& message, float messageDuration,
                                         Ref<SceneObject> messagePanel) {
    // An empty message leaves the one on show alone.
    if (message.empty()) return;
    restart(objectMessageCoroutine, showObjectMessageRoutine(message, messageDuration, messagePanel));
}

void inventoryManager::showObjectMessage(const std::string& message, float messageDuration) {
    showObjectMessage(message, messageDuration, usedObjectMessage);
}

// The message is taken by value because the coroutine outlives the call that started it; a
// reference to the caller's string could dangle during the wait.
Routine inventoryManager::showObjectMessageRoutine(std::string message, float messageDuration,
                                                   Ref<SceneObject> messagePanel) {
    if (usingDevicesManager) usingDevicesManager->checkDeviceName();
    // A message replaced midway does not reach its own hiding step below, so the next one hides
    // its panel.
    if (previousMessagePanel && previousMessagePanel->active()) previousMessagePanel->setActive(false);
    if (!messagePanel) co_return;
    messagePanel->setActive(true);
    previousMessagePanel = messagePanel;
    if (const Ref<Label> text = messagePanel->getComponentInChildren<Label>(Inactive::Include))
        text->setText(localizedInventoryText(message));
    co_await realSeconds(messageDuration);
    messagePanel->setActive(false);
}

void inventoryManager::showInventoryFullMessage() {
    restart(inventoryFullCoroutine, showInventoryFullMessageRoutine());
}

Routine inventoryManager::showInventoryFullMessageRoutine() {
    showObject(fullInventoryMessage, true);
    co_await realSeconds(fullInventoryMessageTime);
    showObject(fullInventoryMessage, false);
}

void inventoryManager::setCustomObjectNotFoundMessage(bool state, const std::string& newMessage) {
    useCustomObjectNotFoundMessageActive = state;
    customObjectNotFoundMessage = newMessage;
}

// Scroll and layout resets

void inventoryManager::resetScroll(Ref<Slider> scrollBarToReset) {
    if (!scrollBarToReset) return;
    // The two known bars have a handle each, because opening the menu resets both in a row and a
    // shared handle would let the second restart cancel the first. Other bars share the third
    // handle, where the latest call wins.
    RoutineHandle& handle = scrollBarToReset == inventorySlotsScrollbar         ? slotsScrollbarReset
                            : scrollBarToReset == inventoryObjectInforScrollbar ? objectInfoScrollbarReset
                                                                                : otherScrollbarReset;
    restart(handle, resetScrollRoutine(scrollBarToReset));
}

Routine inventoryManager::resetScrollRoutine(Ref<Slider> scrollBarToReset) {
    // The value is written only after two frames have ended, so layout work done in them cannot
    // undo it. The bar may be gone by then, hence the second test.
    co_await endOfFrame();
    co_await endOfFrame();
    if (scrollBarToReset) scrollBarToReset->setValue(1);
}

void inventoryManager::resetInventorySlotsRectTransform() {
    restart(slotListLayoutReset, resetInventorySlotsRectTransformRoutine());
}

Routine inventoryManager::resetInventorySlotsRectTransformRoutine() {
    Layout::updateAll();
    co_await endOfFrame();
    co_await endOfFrame();
    if (inventoryListScrollRect) inventoryListScrollRect->setPosition({0, 1});
}

// Events and switches

void inventoryManager::checkEventOnInventoryOpened() {
    eventOnInventoryOpened();
}

void inventoryManager::checkEventOnInventoryClosed() {
    eventOnInventoryClosed();
}

void inventoryManager::checkEventOnInventorySlotUnSelected() {
    eventOnInventorySlotUnSelected();
}

void inventoryManager::setUsedByAIState(bool state) {
    usedByAI = state;
}

void inventoryManager::setInventoryEnabledState(bool state) {
    // Switching off stops the frame work and the open/close input, but does not close a menu that
    // is already open.
    inventoryEnabled = state;
}

bool inventoryManager::isGamePaused() {
    return pauseManager->isGamePaused();
}

// Each frame

void inventoryManager::onUpdate() {
    if (usedByAI || !inventoryEnabled) return;
    if (inventoryOpened) {
        turnAndZoomPreview();
        stepHeldNumberButtons();
        updateQuickAccessBarInMenu();
        if (inventoryOptionsOnSlotPanelActive) followOptionsPanelTarget();
    }
    // Outside the test above, so the bar's keys are read with the menu closed too.
    readQuickAccessBarKeys();
}

// The quick-access bar

void inventoryManager::moveQuickAccessBarIntoMenu() {
    const Ref<inventoryQuickAccessSlotsSystem>& bar = mainInventoryQuickAccessSlotsSystem;
    if (!bar) return;
    // The timed display is stopped before the move, so it does not go on acting on a bar that now
    // sits in the menu. The amounts below are refreshed whether or not the bar moves.
    if (bar->showQuickAccessSlotsAlways || bar->showQuickAccessSlotsWhenChangingSlot) {
        bar->stopShowQuickAccessSlotsParentWhenSlotSelectedCoroutuine();
        bar->moveQuickAccessSlotsToInventory();
        bar->updateCurrentlySelectedSlotIcon(-1, false);
    }
    bar->updateAllQuickAccessSlotsAmount();
}

void inventoryManager::moveQuickAccessBarOutOfMenu() {
    const Ref<inventoryQuickAccessSlotsSystem>& bar = mainInventoryQuickAccessSlotsSystem;
    if (!bar || !bar->showQuickAccessSlotsAlways) return;
    bar->moveQuickAccessSlotsOutOfInventory();
    if (weaponsManager) weaponsManager->updateCurrentChoosedDualWeaponIndex();
    bar->checkModeToUpdateWeaponCurrentlySelectedIcon();
}

void inventoryManager::tellQuickAccessBarOfMenuState() {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->setOpenOrCloseInventoryMenuState(inventoryOpened);
}

void inventoryManager::putOnQuickAccessBar(Shared<inventoryInfo> entry) {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->setOnQuickSlotsCurrentObjectDirectly(entry, -1);
}

void inventoryManager::updateQuickAccessBarInMenu() {
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->updateInventoryOpenedState();
}

void inventoryManager::readQuickAccessBarKeys() {
    // The bar is told whether the menu is open, as this runs in both states.
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->updateQuickAccessInputKeysState(inventoryOpened);
}

}  // namespace Velmora
