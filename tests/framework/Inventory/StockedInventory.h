#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RawPicture.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryMenuIconElement.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/Inventory/objectOnInventory.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {

/// An inventory behaviour for tests: it spends what it is told to and reports that back to the user's inventory,
/// or fails with its own message.
class spendingObjectOnInventory : public objectOnInventory {
public:
    int unitsToSpend = -1;  ///< -1: as many as it was asked for.
    std::string failureMessage;  ///< Not empty: the use fails with this message.
    int timesUsed = 0;
    int unitsAsked = 0;

    void activateUseObjectActionOnInventory(Ref<SceneObject> currentPlayer, int amountToUse) override {
        ++timesUsed;
        unitsAsked = amountToUse;
        inventoryManager& inventory = *currentPlayer->getComponent<inventoryManager>();
        if (!failureMessage.empty()) {
            inventory.setCustomMessageOnConditionFailedOnUseObjectWithNewBehavior(failureMessage, true);
            inventory.setUseObjectWithNewBehaviorResult(0);
            return;
        }
        inventory.setUseObjectWithNewBehaviorResult(unitsToSpend < 0 ? amountToUse : unitsToSpend);
    }
};

namespace testing {

/// A character's inventory of four slots of ten, each shown by a view of the menu, beside a catalogue of arrows,
/// gems (five to a slot), boxes of 30 rounds and medkits, which a behaviour on their template spends.
class StockedInventory : public engine::EngineTest {
protected:
    engine::SceneObject& catalogueObject = engine::SceneObject::create("Main Inventory Manager");
    inventoryListManager& catalogue = catalogueObject.addComponent<inventoryListManager>();
    engine::SceneObject& hero = engine::SceneObject::create("Hero");
    inventoryManager& inventory = hero.addComponent<inventoryManager>([this](inventoryManager& it) {
        it.mainInventoryListManager = Ref(catalogue);
        it.amountPerSlot = 10;
        it.inventorySlotAmount = 4;
        // The durability display of a view is the menu's.
        it.checkDurabilityOnObjectEnabled = false;
    });

    Shared<inventoryInfo> arrows = kind("Arrows");
    Shared<inventoryInfo> gems = kind("Gem", [](inventoryInfo& it) {
        it.setMaximumAmountPerSlot = true;
        it.maximumAmountPerSlot = 5;
    });
    Shared<inventoryInfo> rounds = kind("Rounds", [](inventoryInfo& it) { it.amountPerUnit = 30; });
    Shared<inventoryInfo> medkits = kind("Medkit", [](inventoryInfo& it) {
        it.canBeUsed = true;
        it.useNewBehaviorOnUse = true;
    });
    spendingObjectOnInventory& medkitBehaviour = templateWithBehaviour(*medkits);

    StockedInventory() {
        inventory.checkRemainigEmptyInventorySlots();
        addViews(inventory.inventorySlotAmount);
        inventory.updateFullInventorySlots();
    }

    /// A catalogue record with its own model.
    Shared<inventoryInfo> kind(const std::string& name, const std::function<void(inventoryInfo&)>& setUp = {}) {
        const Shared<inventoryInfo> record = engine::makeShared<inventoryInfo>();
        record->Name = name;
        record->inventoryGameObject = Ref(engine::SceneObject::create(name + " Model"));
        if (setUp) setUp(*record);
        catalogue.inventoryList.add(record);
        return record;
    }
    /// The record's template in the world, with its inventory object and a behaviour that spends it.
    static spendingObjectOnInventory& templateWithBehaviour(inventoryInfo& record) {
        engine::SceneObject& pickup = engine::SceneObject::create(record.Name + " Pickup");
        inventoryObject& object = pickup.addComponent<inventoryObject>();
        spendingObjectOnInventory& behaviour = pickup.addComponent<spendingObjectOnInventory>();
        object.mainObjectOnInventory = Ref(behaviour);
        record.inventoryObjectPrefab = Ref(pickup);
        return behaviour;
    }

    /// More views in the menu, as many as the slots it can show.
    void addViews(int count) {
        for (int added = 0; added < count; ++added) {
            const int number = inventory.menuIconElementList.count() + 1;
            engine::SceneObject& slot = engine::SceneObject::create("Inventory Object-" + std::to_string(number));
            const Ref<engine::Transform> parent(slot.transform());
            inventoryMenuIconElement& view = slot.addComponent<inventoryMenuIconElement>();
            view.button = Ref(slot.addComponent<engine::Button>());
            view.iconName = Ref(engine::SceneObject::create("Name", parent).addComponent<engine::Label>());
            view.amount = Ref(engine::SceneObject::create("Amount", parent).addComponent<engine::Label>());
            view.icon = Ref(engine::SceneObject::create("Icon", parent).addComponent<engine::RawPicture>());
            view.equipedIcon = Ref(engine::SceneObject::create("Equipped", parent));
            view.activeSlotContent = Ref(engine::SceneObject::create("Active", parent));
            view.emptySlotContent = Ref(engine::SceneObject::create("Empty", parent));
            view.amountPerUnitPanel = Ref(engine::SceneObject::create("Per Unit", parent));
            view.amountPerUnitText =
                Ref(engine::SceneObject::create("Per Unit Text", parent).addComponent<engine::Label>());
            view.infiniteAmountIcon = Ref(engine::SceneObject::create("Infinite", parent));
            inventory.menuIconElementList.add(Ref(view));
        }
    }

    /// Stores the units in slot `index`, as a pickup would.
    void put(int index, const inventoryInfo& record, int amount) {
        inventory.addObjectToInventory(record, amount, index);
    }
    /// The amount of every slot, in order.
    std::vector<int> amounts() const {
        std::vector<int> found;
        for (const Shared<inventoryInfo>& slot : inventory.inventoryList) found.push_back(slot->amount);
        return found;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const Shared<inventoryInfo>& slot : inventory.inventoryList) found.push_back(slot->Name);
        return found;
    }
    inventoryInfo& slot(int index) const { return *inventory.inventoryList[index]; }
};

}  // namespace testing
}  // namespace Velmora
