/*
 * Filters the inventory's slot buttons by category and opens or closes the category bar. A
 * category press goes to single or combined selection, which sets the marks and switches slot
 * buttons on or off, then resets the scroll and hides the slot options. Combined selection filters
 * by categoriesStringList, while single selection compares with the pressed name and empties that
 * list. Opening and closing set categoryListPanelActive first and then run one shared update,
 * which on closing brings the slots back and drops the selection.
 */
#include "framework/Inventory/playerInventoryCategoriesListManager.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Widget.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

// Hides the bar's object without running the closing update, so no callback is raised and the slot
// list keeps its authored place.
void playerInventoryCategoriesListManager::onStart() {
    if (categoryListPanel) categoryListPanel->setActive(false);
}

// Choosing categories

void playerInventoryCategoriesListManager::selectInventoryCategory(const std::string& categoryName) {
    if (selectingMultipleCategories)
        toggleCategoryOfSeveral(categoryName);
    else
        selectSingleCategory(categoryName);
    resetScroll();
    hideSlotOptions();
}

// The slots are filtered by the name itself, so a name with no entry in categoryInfoList still
// filters them, while all marks go out and currentCategoryInfo stays as it was.
void playerInventoryCategoriesListManager::selectSingleCategory(const std::string& categoryName) {
    showSlotsOfCategories(categoryName, false);
    for (categoryInfo& category : categoryInfoList) {
        if (category.Name != categoryName) {
            markCategory(category, false);
            continue;
        }
        // Pressed again, it stays selected.
        if (!category.categorySelected) markCategory(category, true);
        // Copied after marking, so that the copy carries the new selected flag.
        currentCategoryInfo = category;
    }
    // Combined mode collects its names again from the marks when it is switched on, so names left
    // from an earlier combination must not remain here.
    categoriesStringList.clear();
}

// With A and B selected, pressing A leaves only B's slots; pressing B as well empties the list,
// and then no slot is shown.
void playerInventoryCategoriesListManager::toggleCategoryOfSeveral(const std::string& categoryName) {
    for (categoryInfo& category : categoryInfoList) {
        if (category.Name != categoryName) continue;
        markCategory(category, !category.categorySelected);
        if (category.categorySelected)
            addOnce(categoryName);
        else
            categoriesStringList.remove(categoryName);
        currentCategoryInfo = category;
    }
    // Must follow the loop, because the filter reads the list that the loop has just changed.
    showSlotsOfCategories(categoryName, true);
}

void playerInventoryCategoriesListManager::showSlotsOfCategories(const std::string& categoryName, bool several) {
    // Walks a copy of the list, so a change to the inventory's own list while buttons are switched
    // does not disturb the loop. mainInventoryManager must be set.
    for (const Shared<inventoryInfo>& slot : List(mainInventoryManager->inventoryList)) {
        const inventoryInfo& entry = *slot;
        if (!entry.button) continue;
        const bool ofCategory =
            several ? categoriesStringList.contains(entry.categoryName) : entry.categoryName == categoryName;
        // A slot without an object, or one hidden from the menu, stays off even when its category
        // matches.
        entry.button->object().setActive(entry.inventoryGameObject && !entry.hideSlotOnMenu && ofCategory);
    }
}

void playerInventoryCategoriesListManager::enableOrDisableSelectingMultipleCategories() {
    selectingMultipleCategories = !selectingMultipleCategories;
    if (selectingMultipleCategories) {
        if (combineCategoriesIcon) combineCategoriesIcon->setColor(categorySelectedIconColor);
        // The category already marked joins the combination, so the next press adds to it instead
        // of starting from nothing. The slots shown do not change until that press.
        for (const categoryInfo& category : categoryInfoList)
            if (category.categorySelected) addOnce(category.Name);
    } else {
        if (combineCategoriesIcon) combineCategoriesIcon->setColor(categorUnSelectedIconColor);
        // While the bar is open the marks stay as they are, and the next single press sorts them
        // out.
        if (!categoryListPanelActive) disableAllCategoriesIcons();
    }
    hideSlotOptions();
}

// Only switches buttons on: a slot hidden from the menu keeps the state its button has.
void playerInventoryCategoriesListManager::enableAllCategories() {
    for (const Shared<inventoryInfo>& slot : List(mainInventoryManager->inventoryList))
        if (slot->button && !slot->hideSlotOnMenu) slot->button->object().setActive(true);
}

void playerInventoryCategoriesListManager::disableAllCategoriesIcons() {
    for (categoryInfo& category : categoryInfoList) markCategory(category, false);
}

void playerInventoryCategoriesListManager::markCategory(categoryInfo& category, bool selected) const {
    category.categorySelected = selected;
    if (category.categoryLowerIcon) category.categoryLowerIcon->setActive(selected);
    if (category.categoryButtonIcon)
        category.categoryButtonIcon->setColor(selected ? categorySelectedIconColor : categorUnSelectedIconColor);
}

// Keeps names unique, so that one remove in toggleCategoryOfSeveral takes a category out
// completely.
void playerInventoryCategoriesListManager::addOnce(const std::string& categoryName) {
    if (!categoriesStringList.contains(categoryName)) categoriesStringList.add(categoryName);
}

// The bar

void playerInventoryCategoriesListManager::enableOrDisableCategoryListPanel() {
    categoryListPanelActive = !categoryListPanelActive;
    updateInventoryListPanelPosition();
}

void playerInventoryCategoriesListManager::enableCategoryListPanel() {
    categoryListPanelActive = true;
    updateInventoryListPanelPosition();
}

void playerInventoryCategoriesListManager::disableCategoryListPanel() {
    categoryListPanelActive = false;
    updateInventoryListPanelPosition();
}

// Expects categoryListPanelActive to hold the new state already. The callbacks run before the bar
// is shown or hidden and before the slot list moves.
void playerInventoryCategoriesListManager::updateInventoryListPanelPosition() {
    if (categoryListPanelActive)
        eventOnCategoriesPanelOpened();
    else
        eventOnCategoriesPanelClosed();
    if (categoryListPanel) categoryListPanel->setActive(categoryListPanelActive);

    const Ref<Widget>& reference =
        categoryListPanelActive ? inventoryListPanelScaleOnCategoryOpened : inventoryListPanelScaleOnCategoryClosed;
    // Without the reference for this state the slot list keeps its present place and size.
    if (inventoryListPanel && reference) {
        inventoryListPanel->setOffset(reference->offset());
        inventoryListPanel->setSize(reference->size());
    }

    if (!categoryListPanelActive) {
        enableAllCategories();
        // The toggle turns combined mode off here and, as the bar is already flagged closed,
        // clears the marks too, so both branches end with no category marked.
        if (selectingMultipleCategories)
            enableOrDisableSelectingMultipleCategories();
        else
            disableAllCategoriesIcons();
        categoriesStringList.clear();
    }
    resetScroll();
    hideSlotOptions();
}

void playerInventoryCategoriesListManager::hideSlotOptions() {
    if (mainInventoryManager) mainInventoryManager->setInventoryOptionsOnSlotPanelActiveState(false);
}

// The scroll

void playerInventoryCategoriesListManager::resetScroll() {
    restart(scrollCoroutine, resetScrollRoutine());
}

// The value 1 is the top of the list. Passing through 0 a frame earlier makes the last write a
// real change even when the bar already stood at 1.
Routine playerInventoryCategoriesListManager::resetScrollRoutine() {
    if (inventorySlotsScrollbar) inventorySlotsScrollbar->setValue(0);
    co_await nextFrame();
    if (inventorySlotsScrollbar) inventorySlotsScrollbar->setValue(1);
}

}  // namespace Velmora
