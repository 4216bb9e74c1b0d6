/*
 * Checks the whole way from a quick-access slot to the behaviour of the object in it, with
 * character, catalogue, templates and bar loaded from text. Choosing a slot makes the inventory
 * use or equip the entry; the behaviour on that object's template records the use, and the entry's
 * amount and the slot's text must agree with what it spent. The slots have to be created and
 * filled before one is chosen, which the constructor does.
 */
#include "engine/Content/Content.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Inventory/inventoryQuickAccessSlotsSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Inventory/StockedInventory.h"

namespace Velmora {
namespace {

using namespace engine;

// A character with three medkits and a lamp on its quick-access bar; each is used by a behaviour on its template.
class InventoryQuickUseTest : public EngineTest {
protected:
    // Has to stay ahead of the two references below: members are built in the order they are
    // declared, and those are looked up in this scene. The lamp's behaviour is set to spend 0
    // units, while the medkit's keeps its default.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Models: {active: false, children: {Medkit: {}, Lamp: {}}}
  Medkit Template:
    active: false
    inventoryObject: {inventoryObjectInfo: {Name: Medkit, inventoryGameObject: /Models/Medkit}, mainObjectOnInventory: .}
    spendingObjectOnInventory: {}
  Lamp Template:
    active: false
    inventoryObject: {inventoryObjectInfo: {Name: Lamp, inventoryGameObject: /Models/Lamp}, mainObjectOnInventory: .}
    spendingObjectOnInventory: {unitsToSpend: 0}
  Catalogue:
    inventoryListManager:
      inventoryCategoryInfoList:
        - Name: Things
          inventoryList:
            - {Name: Medkit, inventoryGameObject: /Models/Medkit, canBeUsed: true, useNewBehaviorOnUse: true,
               inventoryObjectPrefab: /Medkit Template}
            - {Name: Lamp, inventoryGameObject: /Models/Lamp, canBeEquiped: true, inventoryObjectPrefab: /Lamp Template}
  In Menu: {}
  Over Game:
    children:
      Marker: {active: false}
      Bar:
        children:
          Template:
            Picture: {}
            inventoryQuickAccessSlotElement:
              mainQuickAccessSlotInfo: {slot: ., amountText: Amount, slotIcon: Icon, iconNumberKeyText: Key,
                                        slotSelectedIconPosition: ., currentlySelectedIcon: Selected,
                                        backgroundImage: ., slotMainSingleContent: ., amountTextContent: Amount}
            children:
              Key: {Label: {}}
              Selected: {active: false}
              Icon: {RawPicture: {}}
              Amount: {Label: {}}
  Hero:
    inventoryManager:
      mainInventoryListManager: /Catalogue
      mainInventoryQuickAccessSlotsSystem: .
      checkDurabilityOnObjectEnabled: false
      inventoryList:
        - {Name: Medkit, inventoryGameObject: /Models/Medkit, amount: 3, canBeUsed: true, useNewBehaviorOnUse: true}
        - {Name: Lamp, inventoryGameObject: /Models/Lamp, amount: 1, canBeEquiped: true}
    inventoryQuickAccessSlotsSystem:
      slotPrefab: /Over Game/Bar/Template
      inventoryQuickAccessSlots: /Over Game/Bar
      quickAccessSlotSelectedIcon: /Over Game/Marker
      quickAccessSlotsParentOnInventory: /In Menu
      quickAccessSlotsParentOutOfInventory: /Over Game
      mainInventoryManager: .
)");
    inventoryManager& inventory = *findComponent<inventoryManager>();
    inventoryQuickAccessSlotsSystem& bar = *findComponent<inventoryQuickAccessSlotsSystem>();

    InventoryQuickUseTest() {
        // Makes the slots out of the template, so it has to come before the two calls that place
        // entries in slots 0 and 1.
        bar.initializeQuickAccessSlots();
        bar.updateQuickAccessSlotInfo(0, inventory.inventoryList[0], nullptr, nullptr);
        bar.updateQuickAccessSlotInfo(1, inventory.inventoryList[1], nullptr, nullptr);
    }
    /// As a digit does, once the bar takes presses again.
    void select(int slotIndex) {
        run(0.6s);
        bar.checkQuickAccessSlotToSelect(slotIndex);
    }
    static spendingObjectOnInventory& behaviourOf(const std::string& name) {
        // The templates are inactive, so the search has to include inactive objects. The name
        // passed in is the object's own, as the word Template is added here.
        return *findObject(name + " Template", Inactive::Include)->getComponent<spendingObjectOnInventory>();
    }
};

TEST_F(InventoryQuickUseTest, ASlotOfTheBarUsesItsObjectAndShowsWhatIsLeft) {
    select(0);
    // One unit is asked of the behaviour and goes off the stock: 3 becomes 2, both in the entry
    // and on the bar.
    EXPECT_EQ(behaviourOf("Medkit").unitsAsked, 1);
    EXPECT_EQ(inventory.inventoryList[0]->amount, 2);
    EXPECT_EQ(bar.quickAccessSlotInfoList[0]->amountText->text, "2");
    EXPECT_FALSE(inventory.usingCurrentObjectFromQuickAccessSlotsInventory);

    // An object that is equipped rather than used runs its equipped action.
    select(1);
    // The lamp has canBeEquiped but no canBeUsed, so its slot takes the equipping path, and its
    // behaviour still counts one use.
    EXPECT_EQ(behaviourOf("Lamp").timesUsed, 1);
    EXPECT_EQ(inventory.inventoryList[1]->amount, 1) << "its behaviour spent nothing";
}

}  // namespace
}  // namespace Velmora
