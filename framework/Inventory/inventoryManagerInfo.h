#pragma once

#include "framework/Framework.h"
#include "framework/Inventory/inventoryInfo.h"

namespace Velmora {

/// What the savers and other components know of any inventory: its slots, its slot limit and its initial list.
class inventoryManagerInfo : public engine::Component {
public:
    bool saveCurrentPlayerInventoryToSaveFile = true;
    bool loadCurrentPlayerInventoryFromSaveFile = true;
    bool setInfiniteSlotValuesOnSaveLoad = true;
    int inventorySlotAmount = 0;  ///< The number of slots when slots are limited.
    bool infiniteSlots = false;  ///< No slot limit.
    /// The slots. Shared, since the quick-access bar and the menu point at the same records.
    List<Shared<inventoryInfo>> inventoryList;
    bool isLoadingGame = false;  ///< A saved game is being restored; only the savers clear it.

    /// Gives each slot's use sound to its audio element.
    virtual void InitializeAudioElements();
    virtual bool isSaveCurrentPlayerInventoryToSaveFileActive();
    virtual bool isLoadCurrentPlayerInventoryFromSaveFileActive();
    virtual void setInventorySlotAmountValue(int newValue);
    virtual int getInventorySlotAmount();
    virtual void setInfiniteSlotsState(bool state);
    virtual bool isSetInfiniteSlotValuesOnSaveLoadActive();
    virtual bool isInfiniteSlotsActive();
    /// Called by the savers on a new game and on a load, before the inventory starts.
    virtual void initializeInventoryValues();
    virtual List<Shared<inventoryInfo>>& getInventoryList();
    /// The initial or saved list of entries; null when this inventory keeps none.
    virtual List<inventoryListElement>* getCurrentInventoryListManagerList();
    virtual void setNewInventoryListManagerList(List<inventoryListElement> newList);
    /// Asks the owners of weapons and pieces to write their durability back into the slots.
    virtual void updateDurabilityAmountStateOnAllInventoryObjects();

    void setIsLoadingGameState(bool state);
    bool isLoadingGameState();
};

}  // namespace Velmora
